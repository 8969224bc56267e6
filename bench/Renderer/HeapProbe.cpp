// Loaded into the shipped program by the rounds benchmark (LD_PRELOAD), so
// that the benchmark can read the program's live heap as its allocator
// counts it: a thread of its own answers each byte the benchmark writes on
// the socket named by VELTRO_HEAP_PROBE_FD with the bytes in use (every
// arena and every mapping of the allocator's own), eight bytes. The thread
// takes the allocator's locks as any thread of the program does; nothing is
// read in a signal handler or from a stopped program. Only the program named
// in VELTRO_HEAP_PROBE_PROGRAM answers; the variables are taken out of the
// environment as it loads, so the programs it starts do not load it again.

#include <errno.h>
#include <fcntl.h>
#include <malloc.h>
#include <pthread.h>
#include <stdlib.h>
#include <string.h>
#include <unistd.h>

#include <cstdint>

namespace {

void* answer(void* socket) {
    const int fd = static_cast<int>(reinterpret_cast<std::intptr_t>(socket));
    for (;;) {
        char asked = 0;
        const ssize_t got = ::read(fd, &asked, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        const struct mallinfo2 info = ::mallinfo2();
        const std::uint64_t inUse = info.uordblks + info.hblkhd;
        if (::write(fd, &inUse, sizeof(inUse)) != static_cast<ssize_t>(sizeof(inUse))) break;
    }
    ::close(fd);
    return nullptr;
}

__attribute__((constructor)) void startHeapProbe() {
    const char* fdText = ::getenv("VELTRO_HEAP_PROBE_FD");
    const char* program = ::getenv("VELTRO_HEAP_PROBE_PROGRAM");
    const bool wanted = fdText && program && ::strcmp(program, program_invocation_short_name) == 0;
    const int fd = fdText ? ::atoi(fdText) : -1;
    ::unsetenv("LD_PRELOAD");
    ::unsetenv("VELTRO_HEAP_PROBE_FD");
    ::unsetenv("VELTRO_HEAP_PROBE_PROGRAM");
    if (fd < 0) return;
    if (!wanted) {
        ::close(fd);
        return;
    }
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, answer, reinterpret_cast<void*>(static_cast<std::intptr_t>(fd))) == 0) {
        ::pthread_detach(thread);
    }
}

} // namespace
