#include "Platform/System/SystemLog.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>

#include <sched.h>
#include <poll.h>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace {

// Conversion specifiers that would read or write through missing arguments if
// a message were ever used as a format.
const std::string kHostile = "100%s done %n%n %x %p%%";

TEST(SystemLogOutput, SinksReceiveMessagesVerbatimUntilRestored) {
    std::vector<std::string> logged;
    std::vector<std::string> printed;
    SystemLog::setSink([&](std::string_view m) { logged.emplace_back(m); });
    Console::setSink([&](std::string_view m) { printed.emplace_back(m); });

    SystemLog::write(kHostile);
    SystemLog::write("");
    Console::writeLine(kHostile);
    SystemLog::setSink(nullptr);
    Console::setSink(nullptr);

    testing::internal::CaptureStdout();
    Console::writeLine("to stdout");
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to stdout\n");
    EXPECT_EQ(logged, (std::vector<std::string>{kHostile, ""}));
    EXPECT_EQ(printed, (std::vector<std::string>{kHostile}));
}

TEST(SystemLogOutput, StandardErrorModeWritesOneVerbatimLinePerEntry) {
    test::ScopedEnvironment env;
    env.set("VELTRO_LOG_STDERR", "1");
    testing::internal::CaptureStderr();
    SystemLog::write(kHostile);
    SystemLog::write("second");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), kHostile + "\nsecond\n");
}

// The entries that reach the system log, read from a /dev/log socket of our
// own: the process moves into a mount namespace of its own with an empty /dev.
// Runs in a death-test child, so nothing of it reaches the test process.
[[noreturn]] void writeToPrivateSystemLog(const std::vector<std::string>& messages) {
    const auto fail = [](const std::string& what) {
        std::fprintf(stderr, "%s\n", what.c_str());
        std::fflush(stderr);
        std::_Exit(1);
    };
    if (::unshare(CLONE_NEWNS) != 0 && ::unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) fail("unshare failed");
    if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", "/dev", "tmpfs", 0, "mode=0755") != 0) {
        fail(std::string("mount failed: ") + std::strerror(errno));
    }
    const int log = ::socket(AF_UNIX, SOCK_DGRAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strcpy(address.sun_path, "/dev/log");
    if (log < 0 || ::bind(log, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        fail(std::string("cannot listen on /dev/log: ") + std::strerror(errno));
    }
    for (const auto& message : messages) {
        SystemLog::write(message);
        pollfd ready{log, POLLIN, 0};
        if (::poll(&ready, 1, 10000) != 1) fail("no entry for: " + message);
        std::string entry(256 * 1024, '\0');
        const ssize_t length = ::recv(log, entry.data(), entry.size(), 0);
        entry.resize(length > 0 ? static_cast<std::size_t>(length) : 0);
        // "<priority>timestamp tag: message"; info is severity 6.
        const bool info = entry.size() > 2 && entry[0] == '<' && (std::atoi(entry.c_str() + 1) & 7) == 6;
        const bool verbatim = entry.size() >= message.size() + 2 &&
                              entry.compare(entry.size() - message.size() - 2, std::string::npos, ": " + message) == 0;
        if (!info || !verbatim) fail("sent: " + message + "\nlogged: " + entry);
    }
    std::_Exit(0);
}

// Whether this process may make a mount namespace (root, or user namespaces).
bool canMakeMountNamespace() {
    const pid_t child = ::fork();
    if (child == 0) {
        std::_Exit(::unshare(CLONE_NEWNS) == 0 || ::unshare(CLONE_NEWUSER | CLONE_NEWNS) == 0 ? 0 : 1);
    }
    int status = 0;
    return child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(SystemLogOutput, SystemLogReceivesHostileTextVerbatimAtInfoLevel) {
    if (!canMakeMountNamespace()) GTEST_SKIP() << "needs a mount namespace for a private /dev/log";
    test::ScopedEnvironment env;
    env.set("VELTRO_LOG_STDERR", std::nullopt);
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Formatted, "%n" would write through a bad pointer and "%s" read garbage.
    EXPECT_EXIT(writeToPrivateSystemLog({kHostile, std::string(5000, '%'), "plain entry"}),
                ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace platform
