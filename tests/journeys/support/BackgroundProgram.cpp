/*
 * Runs a child program and hands out its standard output line by line. start() forks and launches
 * a reader thread, which moves bytes from the pipe into a mutex-guarded buffer; awaitLine() takes
 * lines from that buffer. stop() ends and reaps the child, then wakes the reader, joins it and
 * closes both descriptors. A second start() needs a stop() before it, because assigning over a
 * joinable std::thread terminates the process.
 */
#include "tests/journeys/support/BackgroundProgram.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/eventfd.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstring>

namespace journeys {

BackgroundProgram::~BackgroundProgram() { stop(); }

bool BackgroundProgram::start(const std::vector<std::string>& arguments, const std::filesystem::path& errors,
                              std::string& why) {
    if (arguments.empty()) {
        why = "no program";
        return false;
    }
    int out[2];
    if (::pipe2(out, O_CLOEXEC) != 0) {
        why = std::string("pipe: ") + std::strerror(errno);
        return false;
    }
    const int wake = ::eventfd(0, EFD_CLOEXEC);
    if (wake < 0) {
        why = std::string("eventfd: ") + std::strerror(errno);
        ::close(out[0]);
        ::close(out[1]);
        return false;
    }
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    // The pointers lead into copies, which must stay unchanged until the exec. The array is built
    // before the fork because allocating in the child of a threaded process is not safe.
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no death signal would come; a changed
        // parent pid shows that case.
        if (::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        if (errorFile >= 0) ::dup2(errorFile, STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        // It stays in the test's process group, which the test runner ends with the test.
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (errorFile >= 0) ::close(errorFile);
    if (pid < 0) {
        ::close(out[0]);
        ::close(wake);
        why = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    pid_ = pid;
    output_ = out[0];
    wake_ = wake;
    {
        // What an earlier run of it said is not this one's.
        std::lock_guard<std::mutex> lock(said_->mutex);
        said_->pending.clear();
        said_->ended = false;
    }
    // The thread holds its own descriptor numbers and a share of the buffer, and nothing of this
    // object.
    reader_ = std::thread([pipe = output_, wake, said = said_] { readOutput(pipe, wake, said); });
    return true;
}

void BackgroundProgram::readOutput(int pipe, int wake, const std::shared_ptr<Output>& output) {
    char buffer[4096];
    for (;;) {
        pollfd ready[2] = {{pipe, POLLIN, 0}, {wake, POLLIN, 0}};
        if (::poll(ready, 2, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (ready[1].revents != 0) break;
        if (ready[0].revents == 0) continue;
        const ssize_t got = ::read(pipe, buffer, sizeof(buffer));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) break;
        std::lock_guard<std::mutex> lock(output->mutex);
        output->pending.append(buffer, static_cast<std::size_t>(got));
        output->grew.notify_all();
    }
    std::lock_guard<std::mutex> lock(output->mutex);
    // Reached from each break of the loop, the wake-up included, so a waiter does not sleep on to
    // its deadline.
    output->ended = true;
    output->grew.notify_all();
}

void BackgroundProgram::stopReading() {
    if (reader_.joinable()) {
        // A child of the program may still hold the pipe open: the reader is told to end.
        const std::uint64_t one = 1;
        [[maybe_unused]] const ssize_t told = ::write(wake_, &one, sizeof(one));
        reader_.join();
    }
    // Closed only after the join, so the reader cannot poll a number already reused for another
    // descriptor.
    if (output_ >= 0) ::close(output_);
    if (wake_ >= 0) ::close(wake_);
    output_ = -1;
    wake_ = -1;
}

std::optional<std::string> BackgroundProgram::awaitLine(const std::function<bool(const std::string&)>& wanted,
                                                        double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    auto& said = *said_;
    std::unique_lock<std::mutex> lock(said.mutex);
    for (;;) {
        // Lines already received are tried before the end or the deadline is checked, so even a
        // wait of 0 seconds can succeed. With "a\nb\nc" pending and "b" wanted, "a" is dropped,
        // "b" returned and "c" kept until its newline arrives. The lock is held while wanted runs,
        // so it must not call awaitLine() on this object.
        for (auto end = said.pending.find('\n'); end != std::string::npos; end = said.pending.find('\n')) {
            std::string line = said.pending.substr(0, end);
            said.pending.erase(0, end + 1);
            if (wanted(line)) return line;
        }
        if (said.ended || !reader_.joinable() || std::chrono::steady_clock::now() >= deadline) return std::nullopt;
        said.grew.wait_until(lock, deadline);
    }
}

bool BackgroundProgram::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
        // waitpid has reaped the child and its pid may be reused: -1 keeps stop() from signalling
        // another process.
        pid_ = -1;
        return false;
    }
    return true;
}

void BackgroundProgram::stop() {
    if (pid_ > 0) {
        // Its end is waited for on a descriptor of the process, five seconds at most.
        const int ended = static_cast<int>(::syscall(SYS_pidfd_open, pid_, 0));
        ::kill(pid_, SIGTERM);
        pollfd watch{ended, POLLIN, 0};
        // With no descriptor SIGKILL follows SIGTERM at once; otherwise it follows a poll that
        // timed out or failed. The child is not reaped yet, so the pid is still its own.
        if (ended < 0 || ::poll(&watch, 1, 5000) <= 0) ::kill(pid_, SIGKILL);
        if (ended >= 0) ::close(ended);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    stopReading();
}

} // namespace journeys
