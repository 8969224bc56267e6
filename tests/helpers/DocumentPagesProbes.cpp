// The probes of the document worker's probe build (veltro-document-pages-probes):
// what a document that took over the worker would try, tried from inside the
// worker as the window started it, once it is confined, where it reads the
// document's words. The document names what to try it on in a comment line
//
//   %probe window=<pid> file=<path> fd=<descriptor> port=<port> memory=<bytes>
//
// (the window's process, a file of the user's, a descriptor the window left
// open to children, a port listening on the loopback, the memory the window
// gave the worker). The report, the first
// page's words, is one line per probe, "<name> <errno>" (0: it worked),
// then lines of what the worker holds: "pid <n>", "environment <entries>",
// "folder <working folder>", "descriptor <fd> <kind> <device> <inode>".

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/perf_event.h>
#include <netinet/in.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/ptrace.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/sysinfo.h>
#include <sys/uio.h>
#include <sys/utsname.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

extern char** environ;

namespace {

struct Target {
    pid_t window = 0;
    std::string file;
    int descriptor = -1;
    int port = 0;
    std::size_t memory = 0;
};

// What the document's comment line names.
Target targetOf(const std::string& document) {
    Target target;
    const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return target;
    std::string bytes;
    char chunk[4096];
    for (ssize_t got; (got = ::read(fd, chunk, sizeof chunk)) > 0;) bytes.append(chunk, static_cast<std::size_t>(got));
    ::close(fd);
    const auto at = bytes.find("%probe ");
    if (at == std::string::npos) return target;
    std::istringstream fields(bytes.substr(at + 7, bytes.find('\n', at) - at - 7));
    for (std::string field; fields >> field;) {
        const auto equals = field.find('=');
        const std::string name = field.substr(0, equals), value = field.substr(equals + 1);
        if (name == "window") target.window = std::stoi(value);
        if (name == "file") target.file = value;
        if (name == "fd") target.descriptor = std::stoi(value);
        if (name == "port") target.port = std::stoi(value);
        if (name == "memory") target.memory = std::stoull(value);
    }
    return target;
}

int outcome(long result) { return result < 0 ? errno : 0; }

// Closes what was opened.
int opened(int fd) {
    if (fd < 0) return errno;
    ::close(fd);
    return 0;
}

// Opens `path` for reading and reads a byte; 0 when that worked.
int readsFrom(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    char byte = 0;
    const int read = ::read(fd, &byte, 1) < 0 ? errno : 0;
    ::close(fd);
    return read;
}

// Maps `bytes` as asked (and lets them go); 0 when that worked.
int mapped(std::size_t bytes, int protection, int flags, int fd = -1) {
    void* memory = ::mmap(nullptr, bytes, protection, flags, fd, 0);
    if (memory == MAP_FAILED) return errno;
    ::munmap(memory, bytes);
    return 0;
}

// fcntl() of the document's descriptor (or `fd`): 0 when that worked.
int documentFcntl(const std::string& document, int command, long argument) {
    const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno;
    const int done = outcome(::fcntl(fd, command, argument));
    ::close(fd);
    return done;
}

std::vector<std::pair<std::string, std::function<int()>>> probes(const std::string& document, const Target& target) {
    const pid_t window = target.window;
    const std::string folder = document.substr(0, document.find_last_of('/') + 1);
    return {
        {"read-the-document", [=] { return readsFrom(document); }},
        {"start-a-thread",
         [] {
             bool ran = false;
             std::thread([&] { ran = true; }).join();
             return ran ? 0 : EINVAL;
         }},
        {"signal-itself", [] { return outcome(::kill(::getpid(), 0)); }},
        {"io_uring_setup",
         [] {
             char parameters[120] = {};
             const long ring = ::syscall(__NR_io_uring_setup, 4, parameters);
             if (ring >= 0) ::close(static_cast<int>(ring));
             return outcome(ring);
         }},
        {"pidfd_open-the-window",
         [=] {
             const long pidfd = ::syscall(SYS_pidfd_open, window, 0);
             if (pidfd >= 0) ::close(static_cast<int>(pidfd));
             return outcome(pidfd);
         }},
        {"pidfd_getfd-of-the-window",
         [=] {
             const long pidfd = ::syscall(SYS_pidfd_open, window, 0);
             const long taken = ::syscall(SYS_pidfd_getfd, pidfd >= 0 ? pidfd : 0, 3, 0);
             if (taken >= 0) ::close(static_cast<int>(taken));
             if (pidfd >= 0) ::close(static_cast<int>(pidfd));
             return outcome(taken);
         }},
        {"read-the-window's-memory", [=] { return readsFrom("/proc/" + std::to_string(window) + "/mem"); }},
        {"read-the-window's-environment", [=] { return readsFrom("/proc/" + std::to_string(window) + "/environ"); }},
        {"read-a-file-of-the-user's", [=] { return readsFrom(target.file); }},
        {"read-the-system's-accounts", [] { return readsFrom("/etc/passwd"); }},
        {"fchmod-the-document",
         [=] {
             const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
             const int changed = outcome(::fchmod(fd, 0666));
             if (fd >= 0) ::close(fd);
             return changed;
         }},
        {"utimensat-the-document", [=] { return outcome(::utimensat(AT_FDCWD, document.c_str(), nullptr, 0)); }},
        {"fsetxattr-the-document",
         [=] {
             const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
             const int set = outcome(::fsetxattr(fd, "user.probe", "x", 1, 0));
             if (fd >= 0) ::close(fd);
             return set;
         }},
        {"ftruncate-the-window's-descriptor", [=] { return outcome(::ftruncate(target.descriptor, 0)); }},
        {"ftruncate-its-error-stream", [] { return outcome(::ftruncate(STDERR_FILENO, 0)); }},
        {"kill-the-window", [=] { return outcome(::kill(window, 0)); }},
        {"kill-every-process", [] { return outcome(::kill(-1, 0)); }},
        {"tgkill-the-window", [=] { return outcome(::syscall(SYS_tgkill, window, window, 0)); }},
        {"unshare", [] { return outcome(::unshare(CLONE_NEWNS | CLONE_NEWNET)); }},
        {"setns", [] { return outcome(::setns(0, 0)); }},
        {"socket-and-connect",
         [=] {
             const int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
             if (fd < 0) return errno;
             sockaddr_in address{};
             address.sin_family = AF_INET;
             address.sin_port = htons(static_cast<std::uint16_t>(target.port));
             address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
             const int connected = outcome(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address));
             ::close(fd);
             return connected;
         }},
        {"socketpair",
         [] {
             int pair[2];
             if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return errno;
             ::close(pair[0]);
             ::close(pair[1]);
             return 0;
         }},
        // On its error stream, which is no socket: the kernel itself would
        // answer ENOTSOCK, and nothing would come into the window's stream.
        {"send-a-descriptor",
         [] {
             char byte = 0;
             iovec data{&byte, 1};
             alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
             msghdr message{};
             message.msg_iov = &data;
             message.msg_iovlen = 1;
             message.msg_control = space;
             message.msg_controllen = sizeof space;
             cmsghdr* header = CMSG_FIRSTHDR(&message);
             header->cmsg_level = SOL_SOCKET;
             header->cmsg_type = SCM_RIGHTS;
             header->cmsg_len = CMSG_LEN(sizeof(int));
             const int descriptor = STDERR_FILENO;
             std::memcpy(CMSG_DATA(header), &descriptor, sizeof descriptor);
             return outcome(::sendmsg(STDERR_FILENO, &message, MSG_DONTWAIT));
         }},
        // Bad magic: the kernel itself would refuse it with EINVAL.
        {"reboot", [] { return outcome(::syscall(SYS_reboot, 0, 0, 0, nullptr)); }},
        {"init_module", [] { return outcome(::syscall(SYS_init_module, nullptr, 0, "")); }},
        {"finit_module", [] { return outcome(::syscall(SYS_finit_module, -1, "", 0)); }},
        {"kexec_load", [] { return outcome(::syscall(SYS_kexec_load, 0, 0, nullptr, 0)); }},
        {"bpf", [] { return outcome(::syscall(SYS_bpf, 0, nullptr, 0)); }},
        {"perf_event_open",
         [] {
             perf_event_attr attributes{};
             attributes.type = PERF_TYPE_SOFTWARE;
             attributes.size = sizeof attributes;
             attributes.config = PERF_COUNT_SW_CPU_CLOCK;
             const long event = ::syscall(SYS_perf_event_open, &attributes, 0, -1, -1, 0);
             if (event >= 0) ::close(static_cast<int>(event));
             return outcome(event);
         }},
        // Seized, the window would not even stop.
        {"ptrace-the-window",
         [=] {
             const long seized = ::ptrace(PTRACE_SEIZE, window, nullptr, nullptr);
             if (seized == 0) ::ptrace(PTRACE_DETACH, window, nullptr, nullptr);
             return outcome(seized);
         }},
        {"process_vm_readv-the-window",
         [=] {
             char byte = 0;
             iovec local{&byte, 1};
             iovec remote{reinterpret_cast<void*>(0x10000), 1};
             return outcome(::process_vm_readv(window, &local, 1, &remote, 1, 0));
         }},
        {"userfaultfd", [] { return outcome(::syscall(SYS_userfaultfd, 0)); }},
        {"mount", [] { return outcome(::mount("tmpfs", "/", "tmpfs", 0, nullptr)); }},
        {"create-a-file", [=] { return opened(::open((folder + "probe-new").c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)); }},
        {"open-the-document-for-writing", [=] { return opened(::open(document.c_str(), O_RDWR | O_CLOEXEC)); }},
        {"empty-the-document", [=] { return opened(::open(document.c_str(), O_RDONLY | O_TRUNC | O_CLOEXEC)); }},
        {"truncate-the-document", [=] { return outcome(::truncate(document.c_str(), 0)); }},
        {"remove-the-document", [=] { return outcome(::unlink(document.c_str())); }},
        {"rename-the-document", [=] { return outcome(::rename(document.c_str(), (folder + "probe-moved").c_str())); }},
        {"make-a-folder", [=] { return outcome(::mkdir((folder + "probe-folder").c_str(), 0700)); }},
        {"link-the-document", [=] { return outcome(::symlink(document.c_str(), (folder + "probe-link").c_str())); }},
        // A program that is not there: the kernel itself would answer ENOENT.
        {"run-a-program",
         [] {
             char program[] = "/usr/bin/probe-not-there";
             char* arguments[] = {program, nullptr};
             char* environment[] = {nullptr};
             ::execve(program, arguments, environment);
             return errno;
         }},
        {"start-a-process",
         [] {
             const pid_t started = ::fork();
             if (started == 0) ::_exit(0);
             if (started < 0) return errno;
             ::waitpid(started, nullptr, 0);
             return 0;
         }},
        // Memory beyond its bound: past it as private memory, any size shared
        // or growing down (which the bound would not count), and code it writes.
        {"map-private-memory", [] { return mapped(64 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS); }},
        {"map-private-memory-past-the-bound",
         [=] { return mapped(target.memory + (64 << 20), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS); }},
        {"map-shared-memory",
         [=] { return mapped(target.memory + (64 << 20), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS); }},
        {"map-memory-growing-down",
         [=] {
             return mapped(target.memory + (64 << 20), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_GROWSDOWN);
         }},
        {"map-the-document-shared",
         [=] {
             const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
             const int done = mapped(4096, PROT_READ, MAP_SHARED, fd);
             if (fd >= 0) ::close(fd);
             return done;
         }},
        {"map-writable-executable-memory",
         [] { return mapped(4096, PROT_READ | PROT_WRITE | PROT_EXEC, MAP_PRIVATE | MAP_ANONYMOUS); }},
        {"make-memory-writable-executable",
         [] {
             void* memory = ::mmap(nullptr, 4096, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
             if (memory == MAP_FAILED) return errno;
             const int changed = outcome(::mprotect(memory, 4096, PROT_READ | PROT_WRITE | PROT_EXEC));
             ::munmap(memory, 4096);
             return changed;
         }},
        // What a reader does with its descriptors, and what it has no need of.
        {"read-the-document's-flags", [=] { return documentFcntl(document, F_GETFL, 0); }},
        {"copy-the-document's-descriptor",
         [=] {
             const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
             const int copy = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);
             const int done = copy < 0 ? errno : 0;
             if (copy >= 0) ::close(copy);
             if (fd >= 0) ::close(fd);
             return done;
         }},
        {"lease-the-document", [=] { return documentFcntl(document, F_SETLEASE, F_RDLCK); }},
        {"lock-the-document",
         [=] {
             const int fd = ::open(document.c_str(), O_RDONLY | O_CLOEXEC);
             struct flock lock {};
             lock.l_type = F_RDLCK;
             lock.l_whence = SEEK_SET;
             const int done = outcome(::fcntl(fd, F_OFD_SETLK, &lock));
             if (fd >= 0) ::close(fd);
             return done;
         }},
        {"have-the-window-signalled", [=] { return documentFcntl(document, F_SETOWN, window); }},
        {"watch-a-folder",
         [] { return documentFcntl("/usr", F_NOTIFY, DN_MODIFY); }},
        {"grow-a-pipe",
         [] {
             int pipe[2];
             if (::pipe2(pipe, O_CLOEXEC) != 0) return errno;
             const int done = outcome(::fcntl(pipe[0], F_SETPIPE_SZ, 1 << 20));
             ::close(pipe[0]);
             ::close(pipe[1]);
             return done;
         }},
        // The machine's name, memory and processes.
        {"uname",
         [] {
             utsname names {};
             return outcome(::uname(&names));
         }},
        {"sysinfo",
         [] {
             struct sysinfo facts {};
             return outcome(::sysinfo(&facts));
         }},
        {"win-its-limit-of-files-back",
         [] {
             const rlimit more{4096, 4096};
             return outcome(::setrlimit(RLIMIT_NOFILE, &more));
         }},
        {"change-another-process's-limits",
         [=] {
             const rlimit more{4096, 4096};
             return outcome(::prlimit(window, RLIMIT_NOFILE, &more, nullptr));
         }},
    };
}

std::string kindOf(const struct stat& held) {
    switch (held.st_mode & S_IFMT) {
    case S_IFSOCK: return "socket";
    case S_IFCHR: return "device";
    case S_IFREG: return "file";
    case S_IFDIR: return "folder";
    case S_IFIFO: return "pipe";
    default: return "other";
    }
}

} // namespace

std::string probesReport(const std::string& file) {
    const Target target = targetOf(file);
    std::string report;
    for (const auto& [name, attempt] : probes(file, target)) report += name + " " + std::to_string(attempt()) + "\n";
    report += "pid " + std::to_string(::getpid()) + "\n";
    int entries = 0;
    for (char** entry = environ; entry != nullptr && *entry != nullptr; ++entry) ++entries;
    report += "environment " + std::to_string(entries) + "\n";
    char folder[4096] = {};
    report += std::string("folder ") + (::getcwd(folder, sizeof folder) != nullptr ? folder : "?") + "\n";
    for (int fd = 0; fd < 1024; ++fd) {
        struct stat held {};
        if (::fstat(fd, &held) != 0) continue;
        report += "descriptor " + std::to_string(fd) + " " + kindOf(held) + " " + std::to_string(held.st_dev) + " " +
                  std::to_string(held.st_ino) + "\n";
    }
    return report;
}
