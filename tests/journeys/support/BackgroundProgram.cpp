#include "tests/journeys/support/BackgroundProgram.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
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
    const int errorFile = ::open(errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    std::vector<std::string> copies = arguments;
    std::vector<char*> argv;
    for (auto& a : copies) argv.push_back(a.data());
    argv.push_back(nullptr);
    const pid_t parent = ::getpid();
    const pid_t pid = ::fork();
    if (pid == 0) {
        // Only calls that are safe between fork and exec.
        ::prctl(PR_SET_PDEATHSIG, SIGTERM);
        if (::getppid() != parent) ::_exit(127);
        ::dup2(out[1], STDOUT_FILENO);
        if (errorFile >= 0) ::dup2(errorFile, STDERR_FILENO);
        const int devNull = ::open("/dev/null", O_RDONLY);
        if (devNull >= 0) ::dup2(devNull, STDIN_FILENO);
        ::setpgid(0, 0);
        ::execvp(argv[0], argv.data());
        ::_exit(127);
    }
    ::close(out[1]);
    if (errorFile >= 0) ::close(errorFile);
    if (pid < 0) {
        ::close(out[0]);
        why = std::string("fork: ") + std::strerror(errno);
        return false;
    }
    pid_ = pid;
    output_ = out[0];
    return true;
}

std::optional<std::string> BackgroundProgram::awaitLine(const std::function<bool(const std::string&)>& wanted,
                                                        double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    for (;;) {
        for (auto end = pending_.find('\n'); end != std::string::npos; end = pending_.find('\n')) {
            std::string line = pending_.substr(0, end);
            pending_.erase(0, end + 1);
            if (wanted(line)) return line;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0 || output_ < 0) return std::nullopt;
        pollfd ready{output_, POLLIN, 0};
        if (::poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char buffer[4096];
        const ssize_t got = ::read(output_, buffer, sizeof(buffer));
        if (got <= 0) {
            ::close(output_);
            output_ = -1;
            return std::nullopt;
        }
        pending_.append(buffer, static_cast<std::size_t>(got));
    }
}

bool BackgroundProgram::running() {
    if (pid_ <= 0) return false;
    int status = 0;
    if (::waitpid(pid_, &status, WNOHANG) == pid_) {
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
        if (ended < 0 || ::poll(&watch, 1, 5000) <= 0) ::kill(pid_, SIGKILL);
        if (ended >= 0) ::close(ended);
        int status = 0;
        ::waitpid(pid_, &status, 0);
        pid_ = -1;
    }
    if (output_ >= 0) ::close(output_);
    output_ = -1;
}

} // namespace journeys
