// The system's font configuration library keeps a cache it never frees; the
// leak checker is told to leave it alone in this program.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/common_interface_defs.h>

#include <cstdlib>

namespace {
// To match a leak against the suppression, the leak checker symbolizes the
// frames above the library's, and its symbolizer first reads the symbols and
// line tables of every loaded module. Done here once, in the runner, every
// test's process inherits them instead of reading them again at its exit.
const bool symbolizerRead = [] {
    char line[256];
    __sanitizer_symbolize_pc(reinterpret_cast<void*>(&std::malloc), "%p %F %L", line, sizeof line);
    return true;
}();
} // namespace
#endif
