#include "Platform/System/ProcessConfinement.hpp"

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>

namespace platform {

namespace process_confinement {
namespace {

#if defined(__x86_64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_X86_64;
#elif defined(__aarch64__)
constexpr std::uint32_t kArchitecture = AUDIT_ARCH_AARCH64;
#endif

constexpr std::uint32_t kAllow = SECCOMP_RET_ALLOW;
constexpr std::uint32_t kRefuse = SECCOMP_RET_ERRNO | (EPERM & SECCOMP_RET_DATA);
// Calls whose older form libc falls back to when told they do not exist.
constexpr std::uint32_t kUnknown = SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA);
constexpr std::uint32_t kOpenForWriting = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

// The calls refused whatever their arguments.
constexpr long kRefused[] = {
#ifdef __NR_creat
    __NR_creat,
#endif
#ifdef __NR_truncate
    __NR_truncate,
#endif
#ifdef __NR_rename
    __NR_rename,
#endif
#ifdef __NR_renameat
    __NR_renameat,
#endif
    __NR_renameat2,
#ifdef __NR_unlink
    __NR_unlink,
#endif
    __NR_unlinkat,
#ifdef __NR_rmdir
    __NR_rmdir,
#endif
#ifdef __NR_mkdir
    __NR_mkdir,
#endif
    __NR_mkdirat,
#ifdef __NR_mknod
    __NR_mknod,
#endif
    __NR_mknodat,
#ifdef __NR_link
    __NR_link,
#endif
    __NR_linkat,
#ifdef __NR_symlink
    __NR_symlink,
#endif
    __NR_symlinkat,
#ifdef __NR_chmod
    __NR_chmod,
#endif
    __NR_fchmodat,
#ifdef __NR_chown
    __NR_chown,
#endif
#ifdef __NR_lchown
    __NR_lchown,
#endif
    __NR_fchownat,
    __NR_socket,
    __NR_socketpair,
    __NR_execve,
    __NR_execveat,
#ifdef __NR_fork
    __NR_fork,
#endif
#ifdef __NR_vfork
    __NR_vfork,
#endif
    __NR_ptrace,
    __NR_process_vm_readv,
    __NR_process_vm_writev,
    __NR_setrlimit,
    __NR_prlimit64,
    __NR_mount,
    __NR_umount2,
    __NR_chroot,
    __NR_pivot_root,
    __NR_open_by_handle_at,
};

class Filter {
public:
    void statement(std::uint16_t code, std::uint32_t k) { program_.push_back(BPF_STMT(code, k)); }
    void jump(std::uint16_t code, std::uint32_t k, std::uint8_t whenTrue, std::uint8_t whenFalse) {
        program_.push_back(BPF_JUMP(code, k, whenTrue, whenFalse));
    }
    void loadNumber() { statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)); }
    void answer(long call, std::uint32_t action) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1);
        statement(BPF_RET | BPF_K, action);
    }
    // `call` is refused when its argument `index` (its low 32 bits) has any
    // of `bits` (or, with `refuseWithout`, lacks all of them).
    void answerByArgument(long call, int index, std::uint32_t bits, bool refuseWithout = false) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 4);
        // Both machine kinds keep the low half of an argument first.
        statement(BPF_LD | BPF_W | BPF_ABS,
                  static_cast<std::uint32_t>(offsetof(seccomp_data, args) + sizeof(std::uint64_t) * index));
        jump(BPF_JMP | BPF_JSET | BPF_K, bits, refuseWithout ? 1 : 0, refuseWithout ? 0 : 1);
        statement(BPF_RET | BPF_K, kRefuse);
        statement(BPF_RET | BPF_K, kAllow);
    }
    sock_fprog program() { return sock_fprog{static_cast<unsigned short>(program_.size()), program_.data()}; }

private:
    std::vector<sock_filter> program_;
};

bool limit(int resource, rlim_t value) {
    const rlimit bound{value, value};
    return ::setrlimit(resource, &bound) == 0;
}

} // namespace
} // namespace process_confinement

bool ProcessConfinement::confine() {
    using namespace process_confinement;
#if !defined(__x86_64__) && !defined(__aarch64__)
    errno = ENOSYS;
    return false;
#else
    if (!limit(RLIMIT_NOFILE, kMostOpenFiles) || !limit(RLIMIT_FSIZE, 0) || !limit(RLIMIT_CORE, 0) ||
        !limit(RLIMIT_MEMLOCK, 0) || !limit(RLIMIT_MSGQUEUE, 0)) {
        return false;
    }
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;

    Filter filter;
    // Calls of another machine kind's numbering are never allowed.
    filter.statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
    filter.jump(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0);
    filter.statement(BPF_RET | BPF_K, SECCOMP_RET_KILL_PROCESS);
    filter.loadNumber();
#if defined(__x86_64__)
    // Nor the x32 numbering.
    filter.jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1);
    filter.statement(BPF_RET | BPF_K, kRefuse);
#endif
    for (long call : kRefused) filter.answer(call, kRefuse);
    filter.answer(__NR_openat2, kUnknown);
    filter.answer(__NR_clone3, kUnknown);
#ifdef __NR_open
    filter.answerByArgument(__NR_open, 1, kOpenForWriting);
#endif
    filter.answerByArgument(__NR_openat, 2, kOpenForWriting);
    // A thread shares the process; anything else would be a process of its own.
    filter.answerByArgument(__NR_clone, 0, CLONE_THREAD, true);
    filter.statement(BPF_RET | BPF_K, kAllow);
    auto program = filter.program();
    return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
#endif
}

} // namespace platform
