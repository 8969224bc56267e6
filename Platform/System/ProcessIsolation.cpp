#include "Platform/System/ProcessIsolation.hpp"

#include "Platform/System/ProcessConfinement.hpp"

#include <cerrno>
#include <cstring>
#include <string>

#include <fcntl.h>
#include <poll.h>
#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace platform {

namespace process_isolation {
namespace {

// Where the new root is put together before it becomes the root (in the
// process's own mount namespace: nobody else sees it there).
constexpr const char* kAssembly = "/tmp";

std::string failure(const char* what) { return std::string(what) + " (" + std::strerror(errno) + ")"; }

bool writeFile(const char* path, const std::string& text) {
    const int fd = ::open(path, O_WRONLY | O_CLOEXEC);
    if (fd < 0) return false;
    const bool written = ::write(fd, text.data(), text.size()) == static_cast<ssize_t>(text.size());
    ::close(fd);
    return written;
}

// `source` at `target` (made first, a folder or a file as the source is),
// read-only; the flags the source's mount has are kept, as a mount of
// another user namespace's must.
bool bindReadOnly(const std::string& source, const std::string& target) {
    struct stat kind {};
    if (::stat(source.c_str(), &kind) != 0) return false;
    if (S_ISDIR(kind.st_mode)) {
        if (::mkdir(target.c_str(), 0755) != 0 && errno != EEXIST) return false;
    } else {
        const int made = ::open(target.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0400);
        if (made < 0) return false;
        ::close(made);
    }
    if (::mount(source.c_str(), target.c_str(), nullptr, MS_BIND | MS_REC, nullptr) != 0) return false;
    struct statvfs flags {};
    if (::statvfs(target.c_str(), &flags) != 0) return false;
    unsigned long kept = 0;
    for (const auto& [has, mountFlag] : {std::pair{ST_NOSUID, MS_NOSUID}, std::pair{ST_NODEV, MS_NODEV},
                                         std::pair{ST_NOEXEC, MS_NOEXEC}, std::pair{ST_NOATIME, MS_NOATIME},
                                         std::pair{ST_NODIRATIME, MS_NODIRATIME}, std::pair{ST_RELATIME, MS_RELATIME}}) {
        if ((flags.f_flag & has) != 0) kept |= mountFlag;
    }
    return ::mount(nullptr, target.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY | kept, nullptr) == 0;
}

// The system's programs and libraries and the file, read-only, as the whole
// of the file system; an empty string when done, else what failed.
std::string enterOwnRoot(const std::string& file) {
    const std::string top = kAssembly;
    // Held before the new root covers where it may lie. A file that is not
    // there is not there either: reading it fails as it would.
    const int document = ::open(file.c_str(), O_PATH | O_CLOEXEC);
    if (document < 0 && errno != ENOENT) return failure("the document");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return failure("private mounts");
    if (::mount("tmpfs", top.c_str(), "tmpfs", MS_NOSUID | MS_NODEV | MS_NOEXEC, "size=64k,mode=0755") != 0) {
        return failure("an empty root");
    }
    // /usr, and the folders of programs and libraries beside it: links into
    // it on most systems, folders of their own on some.
    for (const std::string& path : ProcessIsolation::systemFolders()) {
        struct stat kind {};
        if (::lstat(path.c_str(), &kind) != 0) continue;
        if (S_ISLNK(kind.st_mode)) {
            char target[4096];
            const ssize_t length = ::readlink(path.c_str(), target, sizeof target - 1);
            if (length <= 0) return failure("the system's links");
            target[length] = '\0';
            if (::symlink(target, (top + path).c_str()) != 0) return failure("the system's links");
        } else if (S_ISDIR(kind.st_mode) && !bindReadOnly(path, top + path)) {
            return failure("the system's libraries");
        }
    }
    if (document >= 0) {
        const bool bound = bindReadOnly("/proc/self/fd/" + std::to_string(document), top + ProcessIsolation::kDocument);
        ::close(document);
        if (!bound) return failure("the document");
    }
    if (::mount(nullptr, top.c_str(), nullptr, MS_REMOUNT | MS_RDONLY | MS_NOSUID | MS_NODEV | MS_NOEXEC, nullptr) != 0) {
        return failure("a read-only root");
    }
    if (::chdir(top.c_str()) != 0 || ::syscall(SYS_pivot_root, ".", ".") != 0) return failure("the new root");
    // The old root, under the new one, goes.
    if (::umount2(".", MNT_DETACH) != 0 || ::chdir("/") != 0) ::_exit(4);
    return {};
}

// The process outside the PID namespace: it holds nothing of the child's
// stream, waits for the child and ends as it ended.
[[noreturn]] void waitFor(pid_t child) {
    ::dup2(STDERR_FILENO, STDIN_FILENO);
    ::dup2(STDERR_FILENO, STDOUT_FILENO);
    if (!ProcessConfinement::confineToWaiting()) {
        ::kill(child, SIGKILL);
    }
    // Straight to the kernel: what the C library or a sanitizer's runtime
    // would do around the calls is not allowed here.
    for (;;) {
        int status = 0;
        const long ended = ::syscall(SYS_wait4, child, &status, 0, nullptr);
        if (ended == child) {
            ::syscall(SYS_exit_group,
                      WIFEXITED(status) ? WEXITSTATUS(status) : 128 + (WIFSIGNALED(status) ? WTERMSIG(status) : 0));
        }
        if (ended < 0 && errno != EINTR) ::syscall(SYS_exit_group, 1);
    }
}

} // namespace
} // namespace process_isolation

const std::vector<std::string>& ProcessIsolation::systemFolders() {
    static const std::vector<std::string> folders{"/usr", "/bin", "/sbin", "/lib", "/lib32", "/lib64", "/libx32"};
    return folders;
}

ProcessIsolation::Result ProcessIsolation::isolate(const std::string& file) {
    using namespace process_isolation;
    Result result;
    result.file = file;
    const uid_t uid = ::getuid();
    const gid_t gid = ::getgid();
    if (::unshare(CLONE_NEWUSER | CLONE_NEWPID | CLONE_NEWNET | CLONE_NEWNS | CLONE_NEWIPC | CLONE_NEWUTS |
                  CLONE_NEWCGROUP) != 0) {
        result.refused = failure("no namespaces of its own");
        ProcessConfinement::hideFromOtherProcesses();
        return result;
    }
    // Itself inside (the maps are written while the process is still its
    // user's to write: hidden, its files are root's).
    const bool mapped = writeFile("/proc/self/setgroups", "deny") &&
                        writeFile("/proc/self/uid_map", std::to_string(uid) + " " + std::to_string(uid) + " 1") &&
                        writeFile("/proc/self/gid_map", std::to_string(gid) + " " + std::to_string(gid) + " 1");
    const std::string unmapped = mapped ? std::string() : failure("no identity in its namespace");
    ProcessConfinement::hideFromOtherProcesses();

    // The child learns of a waiting process that is gone before it could
    // ask to die with it: the pipe's other end is closed then.
    int waiting[2];
    if (::pipe2(waiting, O_CLOEXEC) != 0) {
        result.failed = true;
        return result;
    }
    const pid_t child = ::fork();
    if (child < 0) {
        result.failed = true;
        return result;
    }
    if (child > 0) {
        ::close(waiting[0]);
        waitFor(child);
    }
    ::close(waiting[1]);
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    pollfd gone{waiting[0], POLLIN, 0};
    if (::poll(&gone, 1, 0) == 1) ::_exit(0);
    ::close(waiting[0]);

    result.ownNamespaces = true;
    if (!mapped) {
        result.refused = unmapped;
        return result;
    }
    result.refused = enterOwnRoot(file);
    if (result.refused.empty()) {
        result.ownRoot = true;
        result.file = kDocument;
    }
    return result;
}

} // namespace platform
