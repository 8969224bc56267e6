// The application program veltro-beta (VeltroProgram says what it does).
#include "VeltroBeta/VeltroProgram.hpp"

#ifdef VELTRO_PACKED_RELATIVE_RELOCATIONS
// The program's relative relocations are packed, which only a C library of
// version 2.36 or later applies. A reference to the version's own symbol
// makes the program need that version (this linker does not add the need by
// itself): an older C library refuses to start the program instead of
// leaving its relocations undone.
extern "C" const char GLIBC_ABI_DT_RELR[] __attribute__((weak));
[[gnu::used]] static const void* const kNeedsPackedRelocations = GLIBC_ABI_DT_RELR;
#endif

int main(int argc, char** argv) { return veltro::VeltroProgram::run(argc, argv); }
