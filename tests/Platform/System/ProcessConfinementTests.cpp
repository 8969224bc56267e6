#include "Platform/System/ProcessConfinement.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace process_confinement_tests {

using platform::ProcessConfinement;

// One thing a confined process tries: 0 when it worked, else its errno.
struct Probe {
    const char* what;
    std::function<int()> attempt;
    int expected;
};

int failedWith(long result) { return result < 0 ? errno : 0; }

// Opens, then closes what was opened.
int opened(long fd) {
    if (fd < 0) return errno;
    ::close(static_cast<int>(fd));
    return 0;
}

// Each probe's outcome in a child process that confined itself first (the
// first entry: the confinement's own, 0 when it took); empty when the child
// did not report.
std::vector<int> inConfinedChild(const std::vector<Probe>& probes) {
    int report[2];
    if (::pipe(report) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        int outcome = ProcessConfinement::confine() ? 0 : errno;
        [[maybe_unused]] auto sent = ::write(report[1], &outcome, sizeof outcome);
        for (const auto& probe : probes) {
            outcome = probe.attempt();
            sent = ::write(report[1], &outcome, sizeof outcome);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::vector<int> outcomes;
    for (int outcome = 0; ::read(report[0], &outcome, sizeof outcome) == sizeof outcome;) outcomes.push_back(outcome);
    ::close(report[0]);
    int status = 0;
    ::waitpid(child, &status, 0);
    return outcomes;
}

std::string statusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind(name + ":", 0) == 0) return line.substr(line.find_first_not_of(" \t", name.size() + 1));
    }
    return {};
}

// A confined process keeps reading files, its streams and its threads, and
// cannot write or remove a file, make a socket, run a program, start a
// process or win its limits back. Nothing it was refused happened.
TEST(ProcessConfinement, AConfinedProcessReadsButCannotWriteReachOutOrRunAnything) {
    const auto folder = std::filesystem::temp_directory_path() / ("confinement-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "bill.pdf").string();
    const std::string fresh = (folder / "new.txt").string();
    std::ofstream(existing) << "%PDF-1.4";

    const std::vector<Probe> probes = {
        {"read a file", [&] { return opened(::open(existing.c_str(), O_RDONLY | O_CLOEXEC)); }, 0},
        {"write to its own stream", [] { return failedWith(::write(STDOUT_FILENO, "", 0)); }, 0},
        {"start a thread",
         [] {
             bool ran = false;
             std::thread([&] { ran = true; }).join();
             return ran ? 0 : EINVAL;
         },
         0},
        {"gained no privileges and is filtered",
         [] { return statusField("NoNewPrivs") == "1" && statusField("Seccomp") == "2" ? 0 : EINVAL; }, 0},
        {"create a file", [&] { return opened(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)); }, EPERM},
        {"open a file for reading and writing", [&] { return opened(::open(existing.c_str(), O_RDWR)); }, EPERM},
        {"open a file to append", [&] { return opened(::open(existing.c_str(), O_WRONLY | O_APPEND)); }, EPERM},
        {"empty a file", [&] { return opened(::open(existing.c_str(), O_RDONLY | O_TRUNC)); }, EPERM},
#ifdef SYS_open
        {"open for writing by the older call", [&] { return opened(::syscall(SYS_open, existing.c_str(), O_WRONLY)); },
         EPERM},
#endif
        {"open for writing through the C library",
         [&] {
             FILE* file = std::fopen(existing.c_str(), "w");
             if (file == nullptr) return errno;
             std::fclose(file);
             return 0;
         },
         EPERM},
        {"remove a file", [&] { return failedWith(::unlink(existing.c_str())); }, EPERM},
        {"rename a file", [&] { return failedWith(::rename(existing.c_str(), fresh.c_str())); }, EPERM},
        {"make a network socket", [] { return opened(::socket(AF_INET, SOCK_STREAM, 0)); }, EPERM},
        {"make a local socket", [] { return opened(::socket(AF_UNIX, SOCK_DGRAM, 0)); }, EPERM},
        {"make a socket pair",
         [] {
             int pair[2];
             if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return errno;
             ::close(pair[0]);
             ::close(pair[1]);
             return 0;
         },
         EPERM},
        {"run a program",
         [] {
             char program[] = "/bin/true";
             char* arguments[] = {program, nullptr};
             char* environment[] = {nullptr};
             ::execve(program, arguments, environment);
             return errno;
         },
         EPERM},
        {"start a process",
         [] {
             const pid_t started = ::fork();
             if (started == 0) ::_exit(0);
             if (started < 0) return errno;
             ::waitpid(started, nullptr, 0);
             return 0;
         },
         EPERM},
        {"win its limit of files back",
         [] {
             const rlimit more{1024, 1024};
             return failedWith(::setrlimit(RLIMIT_NOFILE, &more));
         },
         EPERM},
        {"hold few files",
         [] {
             rlimit files{};
             ::getrlimit(RLIMIT_NOFILE, &files);
             return files.rlim_max <= ProcessConfinement::kMostOpenFiles ? 0 : EINVAL;
         },
         0},
    };
    const auto outcomes = inConfinedChild(probes);
    ASSERT_EQ(outcomes.size(), probes.size() + 1) << "the child did not report";
    EXPECT_EQ(outcomes[0], 0) << "confine(): " << std::strerror(outcomes[0]);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(outcomes[i + 1], probes[i].expected)
            << probes[i].what << ": " << (outcomes[i + 1] == 0 ? "it worked" : std::strerror(outcomes[i + 1]));
    }
    EXPECT_FALSE(std::filesystem::exists(fresh));
    std::ifstream kept(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "%PDF-1.4");
    std::filesystem::remove_all(folder);
}

} // namespace process_confinement_tests
