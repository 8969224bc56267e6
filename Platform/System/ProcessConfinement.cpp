#include "Platform/System/ProcessConfinement.hpp"

#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/stat.h>
#include <linux/audit.h>
#include <linux/capability.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <termios.h>
#include <unistd.h>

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
// Calls whose older form the C library falls back to when told they do not exist.
constexpr std::uint32_t kUnknown = SECCOMP_RET_ERRNO | (ENOSYS & SECCOMP_RET_DATA);
constexpr std::uint32_t kOpenForWriting = O_WRONLY | O_RDWR | O_CREAT | O_TRUNC | O_APPEND;

// The calls allowed whatever their arguments: memory it already holds,
// threads' own bookkeeping, the descriptors the process holds, reading files
// and folders and what they are, the time, waiting, and facts about the
// process itself (not about the machine).
constexpr long kAllowed[] = {
    // Memory it holds (what it maps, and in which ways, is looked at below).
    __NR_brk, __NR_munmap, __NR_mremap, __NR_madvise, __NR_mincore,
    // Threads and waiting.
    __NR_futex, __NR_set_robust_list, __NR_rseq, __NR_set_tid_address, __NR_sched_yield,
    __NR_sched_getaffinity, __NR_getcpu, __NR_nanosleep, __NR_clock_nanosleep, __NR_restart_syscall,
    __NR_exit, __NR_exit_group,
    // Signals of its own.
    __NR_rt_sigaction, __NR_rt_sigprocmask, __NR_rt_sigreturn, __NR_sigaltstack,
    // The descriptors it holds.
    __NR_read, __NR_readv, __NR_pread64, __NR_preadv, __NR_write, __NR_writev, __NR_lseek, __NR_close,
    __NR_close_range, __NR_dup, __NR_dup3, __NR_fstat, __NR_fstatfs,
    __NR_ppoll, __NR_pselect6, __NR_epoll_ctl, __NR_epoll_pwait, __NR_epoll_create1, __NR_eventfd2, __NR_pipe2,
    // Files and folders, read.
    __NR_getdents64, __NR_newfstatat, __NR_statx, __NR_statfs, __NR_faccessat, __NR_faccessat2, __NR_readlinkat,
    __NR_getcwd,
    // The time and facts about itself.
    __NR_clock_gettime, __NR_clock_getres, __NR_gettimeofday, __NR_getrandom, __NR_getpid, __NR_gettid,
    __NR_getppid, __NR_getuid, __NR_geteuid, __NR_getgid, __NR_getegid, __NR_getresuid, __NR_getresgid,
    __NR_getgroups, __NR_getrusage, __NR_times,
#if defined(__x86_64__)
    // The same on this machine kind's older numbers.
    __NR_stat, __NR_lstat, __NR_access, __NR_readlink, __NR_poll, __NR_select, __NR_epoll_wait, __NR_dup2,
    __NR_pipe, __NR_time, __NR_getrlimit, __NR_arch_prctl,
#endif
};

// The calls the C library answers from older forms when told they do not exist.
constexpr long kUnknownCalls[] = {__NR_clone3, __NR_openat2};

// What prctl() may do: name its threads and read their names.
const std::vector<std::uint32_t> kAllowedPrctl = {PR_SET_NAME, PR_GET_NAME};
// What ioctl() may ask: whether a stream is a terminal (it is not).
const std::vector<std::uint32_t> kAllowedIoctl = {TCGETS};
// What fcntl() may do with a descriptor it holds: copy it and read or set
// its flags. No lease or lock (another process's open or lock would wait on
// it), no signals sent to a process it names, no notices, no larger pipes.
const std::vector<std::uint32_t> kAllowedFcntl = {F_DUPFD, F_DUPFD_CLOEXEC, F_GETFD, F_SETFD, F_GETFL, F_SETFL};
constexpr std::uint32_t kWritableAndExecutable = PROT_WRITE | PROT_EXEC;

class Filter {
public:
    void statement(std::uint16_t code, std::uint32_t k) { program_.push_back(BPF_STMT(code, k)); }
    void jump(std::uint16_t code, std::uint32_t k, std::uint8_t whenTrue, std::uint8_t whenFalse) {
        program_.push_back(BPF_JUMP(code, k, whenTrue, whenFalse));
    }
    void give(std::uint32_t action) { statement(BPF_RET | BPF_K, action); }
    void loadNumber() { statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)); }
    // Both machine kinds keep the low half of an argument first.
    void loadArgument(int index, bool highHalf = false) {
        statement(BPF_LD | BPF_W | BPF_ABS, static_cast<std::uint32_t>(offsetof(seccomp_data, args) +
                                                                       sizeof(std::uint64_t) * index +
                                                                       (highHalf ? sizeof(std::uint32_t) : 0)));
    }

    // Calls of another machine kind's numbering are never allowed; the
    // accumulator holds the call's number afterwards.
    void begin() {
        statement(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch));
        jump(BPF_JMP | BPF_JEQ | BPF_K, kArchitecture, 1, 0);
        give(SECCOMP_RET_KILL_PROCESS);
        loadNumber();
#if defined(__x86_64__)
        // Nor the x32 numbering.
        jump(BPF_JMP | BPF_JGE | BPF_K, 0x40000000u, 0, 1);
        give(kRefuse);
#endif
    }
    void answer(long call, std::uint32_t action) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 1);
        give(action);
    }

    // `call` is looked at further by `body`, which must end every road with
    // an answer (the accumulator no longer holds the call's number).
    template <typename Body>
    void when(long call, Body body) {
        jump(BPF_JMP | BPF_JEQ | BPF_K, static_cast<std::uint32_t>(call), 0, 0);
        const std::size_t test = program_.size() - 1;
        body();
        program_[test].jf = static_cast<std::uint8_t>(program_.size() - test - 1);
    }
    // Allowed when argument `index` (its low 32 bits) has none of `bits`
    // (or, with `needed`, has all of them); else refused.
    void allowByBits(long call, int index, std::uint32_t bits, bool needed) {
        when(call, [&] {
            loadArgument(index);
            jump(BPF_JMP | BPF_JSET | BPF_K, bits, needed ? 0 : 1, needed ? 1 : 0);
            give(kAllow);
            give(kRefuse);
        });
    }
    // Allowed when argument `index` (its low 32 bits) is one of `values`; else refused.
    void allowValues(long call, int index, const std::vector<std::uint32_t>& values) {
        when(call, [&] {
            loadArgument(index);
            for (std::uint32_t value : values) {
                jump(BPF_JMP | BPF_JEQ | BPF_K, value, 0, 1);
                give(kAllow);
            }
            give(kRefuse);
        });
    }
    // Memory that is both writable and executable is refused (the
    // accumulator is free afterwards); else on to what follows.
    void refuseWritableAndExecutable(int protection) {
        loadArgument(protection);
        statement(BPF_ALU | BPF_AND | BPF_K, kWritableAndExecutable);
        jump(BPF_JMP | BPF_JEQ | BPF_K, kWritableAndExecutable, 0, 1);
        give(kRefuse);
    }
    // A change of protection is allowed unless it makes memory writable and executable.
    void allowProtection(long call, int protection) {
        when(call, [&] {
            refuseWritableAndExecutable(protection);
            give(kAllow);
        });
    }
    // A mapping is allowed when it is private, or shared and of a file (one
    // it may only read: a read-only descriptor cannot be mapped writable and
    // shared, so the pages are the file's own), and neither grows down nor
    // is writable and executable. Every private writable page counts against
    // RLIMIT_DATA; shared anonymous memory and a stack that grows down would not.
    void allowMapping(long call, int protection, int flags) {
        when(call, [&] {
            refuseWritableAndExecutable(protection);
            loadArgument(flags);
            jump(BPF_JMP | BPF_JSET | BPF_K, MAP_GROWSDOWN, 0, 1);
            give(kRefuse);
            jump(BPF_JMP | BPF_JSET | BPF_K, MAP_ANONYMOUS, 1, 0);
            give(kAllow);
            statement(BPF_ALU | BPF_AND | BPF_K, MAP_TYPE);
            jump(BPF_JMP | BPF_JEQ | BPF_K, MAP_PRIVATE, 0, 1);
            give(kAllow);
            give(kRefuse);
        });
    }
    // Allowed when every argument named (its whole 64 bits) is 0; else refused.
    void allowZero(long call, std::initializer_list<int> indices) {
        when(call, [&] {
            for (int index : indices) {
                for (bool high : {false, true}) {
                    loadArgument(index, high);
                    jump(BPF_JMP | BPF_JEQ | BPF_K, 0, 1, 0);
                    give(kRefuse);
                }
            }
            give(kAllow);
        });
    }

    bool install() {
        const sock_fprog program{static_cast<unsigned short>(program_.size()), program_.data()};
        return ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0) == 0;
    }

private:
    std::vector<sock_filter> program_;
};

bool limit(int resource, rlim_t value) {
    const rlimit bound{value, value};
    return ::setrlimit(resource, &bound) == 0;
}

// No capability now or after: the bounding set is emptied where the process
// may (it needs CAP_SETPCAP, which a process without any never has and then
// can never gain: it runs no program and gains no privileges), the ambient
// set cleared, and the effective, permitted and inheritable sets emptied.
bool dropCapabilities() {
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct held[_LINUX_CAPABILITY_U32S_3] = {};
    if (::syscall(SYS_capget, &header, held) != 0) return false;
    const bool maySetBounds = (held[CAP_TO_INDEX(CAP_SETPCAP)].effective & CAP_TO_MASK(CAP_SETPCAP)) != 0;
    if (maySetBounds) {
        for (int capability = 0; ::prctl(PR_CAPBSET_READ, capability, 0, 0, 0) >= 0; ++capability) {
            if (::prctl(PR_CAPBSET_DROP, capability, 0, 0, 0) != 0) return false;
        }
    }
    if (::prctl(PR_CAP_AMBIENT, PR_CAP_AMBIENT_CLEAR_ALL, 0, 0, 0) != 0 && errno != EINVAL) return false;
    __user_cap_data_struct none[_LINUX_CAPABILITY_U32S_3] = {};
    return ::syscall(SYS_capset, &header, none) == 0;
}

// The kernel's file bounds (Landlock), as far as its version knows them.
namespace file_bounds {

constexpr std::uint64_t kEveryFileAccessOfVersion1 = (1ULL << 13) - 1;
constexpr std::uint64_t kRefer = 1ULL << 13;
constexpr std::uint64_t kTruncate = 1ULL << 14;
constexpr std::uint64_t kDeviceControl = 1ULL << 15;
constexpr std::uint64_t kReadFile = 1ULL << 2;
constexpr std::uint64_t kReadFolder = 1ULL << 3;
constexpr std::uint64_t kEveryTcpPort = (1ULL << 0) | (1ULL << 1);  // bind, connect
constexpr std::uint64_t kEveryScope = (1ULL << 0) | (1ULL << 1);    // abstract sockets, signals
constexpr std::uint32_t kAskVersion = 1U << 0;
constexpr int kPathBeneath = 1;

struct Ruleset {
    std::uint64_t handledFileAccess = 0;
    std::uint64_t handledNetAccess = 0;
    std::uint64_t scoped = 0;
};

struct [[gnu::packed]] PathBeneath {
    std::uint64_t allowedAccess = 0;
    std::int32_t parent = -1;
};

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }

private:
    int fd_;
};

// Only `readable` may be opened, and only for reading; false with `why`
// when the kernel has no such bounds (the rest stays in force), false with
// `failed` when it refused them.
bool bound(const std::vector<std::string>& readable, std::string& why, bool& failed) {
    const long version = ::syscall(__NR_landlock_create_ruleset, nullptr, 0, kAskVersion);
    if (version < 1) {
        why = std::string("no file bounds (") + std::strerror(errno) + ")";
        return false;
    }
    Ruleset ruleset;
    ruleset.handledFileAccess = kEveryFileAccessOfVersion1 | (version >= 2 ? kRefer : 0) |
                                (version >= 3 ? kTruncate : 0) | (version >= 5 ? kDeviceControl : 0);
    ruleset.handledNetAccess = version >= 4 ? kEveryTcpPort : 0;
    ruleset.scoped = version >= 6 ? kEveryScope : 0;
    const std::size_t size = version >= 6 ? sizeof ruleset : version >= 4 ? 2 * sizeof(std::uint64_t)
                                                                          : sizeof(std::uint64_t);
    failed = true;
    const Descriptor rules(static_cast<int>(::syscall(__NR_landlock_create_ruleset, &ruleset, size, 0)));
    if (rules.get() < 0) return false;
    for (const std::string& path : readable) {
        const Descriptor place(::open(path.c_str(), O_PATH | O_CLOEXEC));
        if (place.get() < 0) continue;
        struct stat kind {};
        if (::fstat(place.get(), &kind) != 0) return false;
        PathBeneath rule;
        rule.allowedAccess = S_ISDIR(kind.st_mode) ? kReadFile | kReadFolder : kReadFile;
        rule.parent = place.get();
        if (::syscall(__NR_landlock_add_rule, rules.get(), kPathBeneath, &rule, 0) != 0) return false;
    }
    if (::syscall(__NR_landlock_restrict_self, rules.get(), 0) != 0) return false;
    failed = false;
    return true;
}

} // namespace file_bounds

} // namespace
} // namespace process_confinement

bool ProcessConfinement::confine(const Allowance& allowance, std::string* unbounded) {
    using namespace process_confinement;
#if !defined(__x86_64__) && !defined(__aarch64__)
    (void)allowance;
    (void)unbounded;
    errno = ENOSYS;
    return false;
#else
    // The stack grows down without counting as data: it keeps to its own
    // bound, however high the process was given it.
    rlimit stack{};
    if (::getrlimit(RLIMIT_STACK, &stack) != 0) return false;
    if (!limit(RLIMIT_NOFILE, kMostOpenFiles) || !limit(RLIMIT_FSIZE, 0) || !limit(RLIMIT_CORE, 0) ||
        !limit(RLIMIT_MEMLOCK, 0) || !limit(RLIMIT_MSGQUEUE, 0) ||
        !limit(RLIMIT_STACK, std::min<rlim_t>(stack.rlim_cur, kMostStackBytes))) {
        return false;
    }
    // Outside a user namespace of its own the count is that of every process
    // of the user; there starting one is refused by the filter alone.
    if (allowance.ownUserNamespace && !limit(RLIMIT_NPROC, kMostTasks)) return false;
    if (!dropCapabilities()) return false;
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    if (!allowance.readable.empty()) {
        std::string why;
        bool failed = false;
        if (!file_bounds::bound(allowance.readable, why, failed)) {
            if (failed) return false;
            if (unbounded != nullptr) *unbounded = why;
        }
    }

    const auto self = static_cast<std::uint32_t>(::getpid());
    Filter filter;
    filter.begin();
    for (long call : kAllowed) filter.answer(call, kAllow);
    for (long call : kUnknownCalls) filter.answer(call, kUnknown);
#ifdef __NR_open
    filter.allowByBits(__NR_open, 1, kOpenForWriting, false);
#endif
    filter.allowByBits(__NR_openat, 2, kOpenForWriting, false);
    // A thread shares the process; anything else would be a process of its own.
    filter.allowByBits(__NR_clone, 0, CLONE_THREAD, true);
    // Signals to itself only (an abort, a thread's own).
    filter.allowValues(__NR_kill, 0, {self});
    filter.allowValues(__NR_tgkill, 0, {self});
    filter.allowValues(__NR_prctl, 0, kAllowedPrctl);
    filter.allowValues(__NR_ioctl, 1, kAllowedIoctl);
    filter.allowValues(__NR_fcntl, 1, kAllowedFcntl);
    filter.allowMapping(__NR_mmap, 2, 3);
    filter.allowProtection(__NR_mprotect, 2);
    // Its own limits, read.
    filter.allowZero(__NR_prlimit64, {0, 2});
    filter.give(kRefuse);
    return filter.install();
#endif
}

bool ProcessConfinement::confine() { return confine(Allowance{}); }

bool ProcessConfinement::confineToWaiting() {
    using namespace process_confinement;
#if !defined(__x86_64__) && !defined(__aarch64__)
    errno = ENOSYS;
    return false;
#else
    if (!dropCapabilities() || ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return false;
    Filter filter;
    filter.begin();
    for (long call : {__NR_wait4, __NR_waitid, __NR_exit, __NR_exit_group, __NR_rt_sigreturn, __NR_restart_syscall}) {
        filter.answer(call, kAllow);
    }
    filter.give(kRefuse);
    return filter.install();
#endif
}

bool ProcessConfinement::hideFromOtherProcesses() { return ::prctl(PR_SET_DUMPABLE, 0, 0, 0, 0) == 0; }

bool ProcessConfinement::hiddenFromOtherProcesses() { return ::prctl(PR_GET_DUMPABLE, 0, 0, 0, 0) == 0; }

} // namespace platform
