/*
 * Checks where log entries go and that their text is never treated as a format. Entries are
 * followed to three places: a sink installed by the test, standard error when an environment
 * variable asks for it, and a Unix datagram socket that LogListener opens in a temporary folder.
 * Sinks and the socket path are process-wide state, so the tests set them back when done.
 */
#include "Platform/System/SystemLog.hpp"

#include "ScopedEnvironment.hpp"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

namespace platform {
namespace system_log_tests {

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
    // Both sinks hold references to the local vectors, so they must be removed before the vectors
    // go. The stdout check below also needs the console sink gone.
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

// A datagram socket listening where the system log's socket would be.
class LogListener {
public:
    explicit LogListener(std::string path) : path_(std::move(path)) {
        fd_ = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The address starts zeroed, which supplies the terminator after the copied bytes. The
        // path must therefore be shorter than sun_path.
        std::memcpy(address.sun_path, path_.c_str(), path_.size());
        ::unlink(path_.c_str());
        // The result is kept for the test to assert on, because a fatal gtest assertion cannot be
        // used in a constructor.
        bound_ = ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    }
    ~LogListener() {
        ::close(fd_);
        ::unlink(path_.c_str());
    }
    bool bound() const { return bound_; }
    // Entries received so far, without waiting.
    std::vector<std::string> entries() {
        std::vector<std::string> out;
        char buffer[16384];
        // One recv takes one datagram, so entries stay separate. An empty queue returns -1 and
        // ends the loop, while an empty datagram returns 0 and is still recorded.
        for (ssize_t n; (n = ::recv(fd_, buffer, sizeof buffer, MSG_DONTWAIT)) >= 0;) {
            out.emplace_back(buffer, static_cast<std::size_t>(n));
        }
        return out;
    }

private:
    std::string path_;
    int fd_ = -1;
    bool bound_ = false;
};

class SystemLogSocket : public ::testing::Test {
protected:
    void SetUp() override {
        // With this variable set to "1" entries go to standard error, so it is cleared to let them
        // reach the socket.
        env.set("VELTRO_LOG_STDERR", std::nullopt);
        // mkdtemp writes the final name over the X characters, so this has to be a writable array.
        char folder[] = "/tmp/veltro-syslog-XXXXXX";
        ASSERT_NE(::mkdtemp(folder), nullptr);
        dir = folder;
    }
    void TearDown() override {
        // The listener is local to the test body, so its socket file is already unlinked here and
        // rmdir finds the folder empty.
        SystemLog::setSocketPath("/dev/log");
        ::rmdir(dir.c_str());
    }
    test::ScopedEnvironment env;
    std::string dir;
};

TEST_F(SystemLogSocket, EntriesArriveAsSyslogEntriesWithTheTextAsData) {
    LogListener listener(dir + "/log");
    ASSERT_TRUE(listener.bound());
    SystemLog::setSocketPath(dir + "/log");
    SystemLog::write(kHostile);
    SystemLog::write("second");
    const auto entries = listener.entries();
    ASSERT_EQ(entries.size(), 2u);
    // In syslog, priority 14 is facility 1 (user) times 8 plus severity 6 (informational).
    EXPECT_EQ(entries[0].rfind("<14>", 0), 0u) << entries[0];
    EXPECT_NE(entries[0].find("]: " + kHostile), std::string::npos) << entries[0];
    // The 3 is the length of "]: ". What follows must be exactly as long as the message, so
    // nothing is appended to it.
    EXPECT_EQ(entries[0].size() - entries[0].find("]: ") - 3, kHostile.size());
    EXPECT_NE(entries[1].find("]: second"), std::string::npos);
}

// Without a socket the entries are dropped, and the socket is not looked for
// again for every entry: only after the path is set anew.
TEST_F(SystemLogSocket, MissingSocketIsLookedForOnce) {
    const std::string path = dir + "/late";
    SystemLog::setSocketPath(path);
    SystemLog::write("dropped");
    LogListener listener(path);
    ASSERT_TRUE(listener.bound());
    SystemLog::write("still dropped");
    EXPECT_TRUE(listener.entries().empty());

    // Same path as before: the act of setting it is what allows another lookup.
    SystemLog::setSocketPath(path);
    SystemLog::write("delivered");
    const auto entries = listener.entries();
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_NE(entries[0].find("]: delivered"), std::string::npos);
}

} // namespace system_log_tests
} // namespace platform
