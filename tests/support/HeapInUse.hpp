#pragma once

#include <cstddef>

#include <malloc.h>

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer's runtime keeps its own heap; its count of the bytes in
// use (declared here: not every tool chain ships the runtime's headers).
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace testsupport {

// The bytes the process holds from the allocator now (the sanitizer's
// allocator counts them itself in a sanitizer build).
inline std::size_t heapInUse() {
#if defined(__SANITIZE_ADDRESS__)
    return __sanitizer_get_current_allocated_bytes();
#else
    const auto info = mallinfo2();
    return info.uordblks + info.hblkhd;
#endif
}

} // namespace testsupport
