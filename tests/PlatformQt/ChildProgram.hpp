#pragma once

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

extern char** environ;

namespace qttest {

// How a second program ended and what it printed.
struct ChildRun {
    bool ended = false;  // on its own, before the deadline
    bool signalled = false;
    int status = -1;
    std::string out;
    std::string err;
};

// This process's environment changed as told (a value of nothing unsets the name).
inline std::vector<std::string> childEnvironment(const std::map<std::string, std::optional<std::string>>& changes) {
    std::map<std::string, std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const auto eq = entry.find('=');
        if (eq != std::string::npos) env[entry.substr(0, eq)] = entry.substr(eq + 1);
    }
    for (const auto& [name, value] : changes) {
        if (value) env[name] = *value;
        else env.erase(name);
    }
    std::vector<std::string> entries;
    for (const auto& [name, value] : env) entries.push_back(name + "=" + value);
    return entries;
}

inline std::vector<char*> childPointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (auto& text : texts) pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

// How a dialog's program is connected: a pipe for each standard stream, or
// one terminal (a pseudo-terminal) for all three, as a shell starts it.
enum class Streams { pipes, terminal };

// What a dialog types once the program has printed `since` (everything since
// the last reply): text, the end of the input (Ctrl-D on a terminal, a closed
// pipe), or nothing yet; or a signal sent to the program instead (SIGINT, the
// Ctrl-C of a terminal whose program the test started).
struct Reply {
    std::string typed;
    bool endInput = false;
    int signal = 0;
};
using Replier = std::function<std::optional<Reply>(const std::string& since)>;

// Runs the program (with `arguments`) with this process's environment changed
// as told (a value of nothing unsets the name); `reply` answers on its standard
// input (without one the input is empty). On a terminal, standard output and
// error both arrive in `out` (the terminal is its standard streams, not its
// controlling terminal: it stays in the test's session). A program still
// running after `deadline` is killed and reported as not ended. Once
// `terminateWhen` holds (asked every tenth of a second), the program is sent
// SIGTERM, as a person's desktop ends it. `reply` is asked after each piece of
// output and every tenth of a second meanwhile, with all that came since its
// last answer. It runs in the test's process group,
// which the test runner ends with the test however the test ends (its time
// limit included): nothing it starts outlives the test.
inline ChildRun runDialog(const std::string& program, const std::map<std::string, std::optional<std::string>>& changes,
                          std::vector<std::string> arguments, Streams streams, const Replier& reply,
                          std::chrono::seconds deadline = std::chrono::seconds(60),
                          const std::function<bool()>& terminateWhen = {}) {
    auto entries = childEnvironment(changes);
    auto envp = childPointers(entries);
    arguments.insert(arguments.begin(), program);
    auto argv = childPointers(arguments);

    ChildRun run;
    int in[2] = {-1, -1};
    int out[2] = {-1, -1};
    int err[2] = {-1, -1};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    // The program starts as from a shell at a terminal, Ctrl-C at its default:
    // a test runner started in the background of a shell ignores SIGINT, and
    // that would pass on to the program and leave a dialog's Ctrl-C unheard.
    sigset_t interrupt;
    sigemptyset(&interrupt);
    sigaddset(&interrupt, SIGINT);
    posix_spawnattr_setsigdefault(&attributes, &interrupt);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    if (streams == Streams::terminal) {
        // out[0]: the terminal's side the test reads and types on; out[1]: the program's.
        if (::openpty(&out[0], &out[1], nullptr, nullptr, nullptr) != 0) return run;
        for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
            posix_spawn_file_actions_adddup2(&actions, out[1], stream);
        }
        in[1] = ::dup(out[0]);
    } else {
        if (::pipe(out) != 0 || ::pipe(err) != 0) return run;
        if (reply) {
            if (::pipe(in) != 0) return run;
            posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
            posix_spawn_file_actions_addclose(&actions, in[1]);
        } else {
            posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
        }
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addclose(&actions, err[0]);
    }
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, &attributes, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    posix_spawnattr_destroy(&attributes);
    for (int fd : {in[0], out[1], err[1]}) {
        if (fd >= 0) ::close(fd);
    }
    auto closeInput = [&] {
        if (in[1] >= 0) ::close(in[1]);
        in[1] = -1;
    };
    if (spawned != 0) {
        closeInput();
        for (int fd : {out[0], err[0]}) {
            if (fd >= 0) ::close(fd);
        }
        return run;
    }
    const auto end = std::chrono::steady_clock::now() + deadline;
    pollfd fds[2] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}};
    std::string* sinks[2] = {&run.out, &run.err};
    int open = err[0] >= 0 ? 2 : 1;
    std::size_t replied = 0;
    bool killed = false;
    bool terminated = false;
    while (open > 0) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
        if (left.count() <= 0) {
            ::kill(pid, SIGKILL);
            killed = true;
            break;
        }
        if (terminateWhen && !terminated && terminateWhen()) {
            ::kill(pid, SIGTERM);
            terminated = true;
        }
        // A dialog is asked again every tenth of a second, also when nothing
        // came: what it waits for may be time (an effect that has not come).
        const bool ticking = (terminateWhen && !terminated) || (reply && in[1] >= 0);
        const long wait = ticking ? std::min<long>(left.count(), 100) : left.count();
        const int ready = ::poll(fds, 2, static_cast<int>(wait));
        if (ready < 0) continue;
        for (int i = 0; i < 2 && ready > 0; ++i) {
            if (fds[i].fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
            char buffer[4096];
            const ssize_t n = ::read(fds[i].fd, buffer, sizeof buffer);
            if (n > 0) {
                sinks[i]->append(buffer, static_cast<std::size_t>(n));
            } else {
                // A terminal whose program has gone answers EIO.
                ::close(fds[i].fd);
                fds[i].fd = -1;
                --open;
            }
        }
        if (!reply || in[1] < 0) continue;
        if (auto answer = reply(run.out.substr(replied))) {
            replied = run.out.size();
            if (answer->signal != 0) {
                ::kill(pid, answer->signal);
                continue;
            }
            std::string typed = answer->typed;
            if (answer->endInput && streams == Streams::terminal) typed += "\x04";  // Ctrl-D at the start of a line
            for (std::size_t sent = 0; sent < typed.size();) {
                const ssize_t n = ::write(in[1], typed.data() + sent, typed.size() - sent);
                if (n <= 0) break;
                sent += static_cast<std::size_t>(n);
            }
            if (answer->endInput) closeInput();
        }
    }
    closeInput();
    for (auto& fd : fds) {
        if (fd.fd >= 0) ::close(fd.fd);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    run.ended = !killed;
    run.signalled = WIFSIGNALED(status);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// runDialog with pipes and nothing on the program's standard input.
inline ChildRun runProgram(const std::string& program, const std::map<std::string, std::optional<std::string>>& changes,
                           std::chrono::seconds deadline = std::chrono::seconds(60),
                           std::vector<std::string> arguments = {}) {
    return runDialog(program, changes, std::move(arguments), Streams::pipes, {}, deadline);
}

} // namespace qttest
