/*
 * Forks a helper that tries four ways into a target process and sends the outcomes back through a
 * pipe, and also forks an idle process that can serve as such a target. Both children ask to drop
 * their capabilities, so that the kernel's rules for processes of one user decide what is
 * reachable. EINVAL in all four fields stands for a helper that could not be forked, could not
 * drop its capabilities or did not report.
 */
#include "tests/support/OtherProcess.hpp"

#include <cerrno>
#include <fstream>

#include <fcntl.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/uio.h>
#include <sys/wait.h>
#include <unistd.h>

namespace testsupport {

namespace {

// In the forked process, which only makes system calls: the parent may
// have threads.
int readsFrom(const char* path) {
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char byte = 0;
    // Only a negative result is a refusal: an empty file gives 0 bytes and still counts as
    // readable.
    const int outcome = ::read(fd, &byte, 1) < 0 ? errno : 0;
    ::close(fd);
    return outcome;
}

void pathOf(char* into, pid_t pid, const char* file) {
    // "/proc/<pid>/<file>" without the C library's formatting.
    char digits[16];
    int count = 0;
    // Digits come out last first, 4071 as 1, 7, 0, 4, and are copied backwards below; the count
    // test lets 0 yield one digit.
    for (unsigned value = static_cast<unsigned>(pid); value > 0 || count == 0; value /= 10) {
        digits[count++] = static_cast<char>('0' + value % 10);
    }
    char* at = into;
    for (const char* part = "/proc/"; *part != '\0';) *at++ = *part++;
    while (count > 0) *at++ = digits[--count];
    *at++ = '/';
    while (*file != '\0') *at++ = *file++;
    *at = '\0';
}

} // namespace

bool dropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
}

Reach reachFromAnotherProcess(pid_t target, const void* address) {
    int report[2];
    if (::pipe2(report, O_CLOEXEC) != 0) return {};
    const pid_t helper = ::fork();
    if (helper == 0) {
        Reach reach;
        if (dropCapabilities()) {
            char path[64];
            pathOf(path, target, "environ");
            reach.environment = readsFrom(path);
            pathOf(path, target, "mem");
            const int memory = ::open(path, O_RDONLY | O_CLOEXEC);
            char byte = 0;
            // An offset in this file is an address in the target. Opening may succeed and the read
            // still fail, so either step can supply the errno.
            reach.memory = memory < 0 ? errno
                                      : ::pread(memory, &byte, 1, reinterpret_cast<off_t>(address)) < 0 ? errno : 0;
            if (memory >= 0) ::close(memory);
            const long pidfd = ::syscall(SYS_pidfd_open, target, 0);
            const long taken = pidfd < 0 ? -1 : ::syscall(SYS_pidfd_getfd, pidfd, 0, 0);
            // Read errno before the closes below, which may overwrite it. When pidfd_open fails,
            // its errno is the one kept.
            reach.descriptor = taken < 0 ? errno : 0;
            if (taken >= 0) ::close(static_cast<int>(taken));
            if (pidfd >= 0) ::close(static_cast<int>(pidfd));
            iovec local{&byte, 1};
            iovec remote{const_cast<void*>(address), 1};
            reach.vmRead = ::process_vm_readv(target, &local, 1, &remote, 1, 0) < 0 ? errno : 0;
        } else {
            reach = Reach{EINVAL, EINVAL, EINVAL, EINVAL};
        }
        [[maybe_unused]] auto sent = ::write(report[1], &reach, sizeof reach);
        ::_exit(0);
    }
    ::close(report[1]);
    Reach reach{EINVAL, EINVAL, EINVAL, EINVAL};
    if (helper > 0) {
        // With the parent's write end closed, a helper that dies unreported gives end of file here
        // instead of blocking.
        if (::read(report[0], &reach, sizeof reach) != sizeof reach) reach = Reach{EINVAL, EINVAL, EINVAL, EINVAL};
        ::waitpid(helper, nullptr, 0);
    }
    ::close(report[0]);
    return reach;
}

bool tracingBetweenProcessesAllowed() {
    std::ifstream scope("/proc/sys/kernel/yama/ptrace_scope");
    int value = 0;
    // Without Yama the file is missing, extraction fails and tracing counts as allowed.
    return !(scope >> value) || value <= 1;
}

pid_t startOpenProcess() {
    const pid_t open = ::fork();
    if (open == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        dropCapabilities();
        for (;;) ::pause();
    }
    return open;
}

} // namespace testsupport
