/*
 * Exercises the local socket through which a later start hands its messages to the instance
 * already running. listen() binds a socket file and passes messages to a handler through the run
 * loop; a sender writes one message, ends its side and gets one byte back, '+' for accepted or '-'
 * for refused. Both ends turn down an unfit folder or a peer of another user. Raw sockets and
 * forked children play the peers that InstanceChannel would not produce itself.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/InstanceChannel.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

using namespace platform;

namespace instance_channel_tests {

// User and group id taken on by the child processes that play another user; it has to differ from
// the one the tests run under.
constexpr uid_t kOtherUser = 65534;

// The structure starts zeroed and the copy stops one byte short of the field, so the path stays
// NUL-terminated. A longer path would be cut, so callers keep to short ones.
sockaddr_un addressOf(const std::filesystem::path& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    return address;
}

// A sender that connects and then writes nothing; its reads give up after ten seconds.
int connectSilently(const std::filesystem::path& path) {
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    const auto address = addressOf(path);
    if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        // Callers assert on this value; any other result is a descriptor that they own and close.
        return -1;
    }
    // Has to outlast the listener's own deadline for silent senders, or recv() would give up
    // before the refusal byte arrives.
    timeval limit{10, 0};
    ::setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof(limit));
    return fd;
}

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        path = AppContainer::root() / "instance.sock";
    }
    // The handler appends through this, so the channel must not outlive the fixture; the tests
    // keep it in a local variable.
    std::shared_ptr<InstanceChannel> listenRecording(const std::filesystem::path& at, std::string* why = nullptr) {
        return InstanceChannel::listen(at, [this](const std::string& message) { received.push_back(message); }, why);
    }
    std::shared_ptr<TestRunLoop> loop;
    std::filesystem::path path;
    std::vector<std::string> received;
};

TEST_F(InstanceChannelTest, ALaterStartHandsItsMessagesToTheRunningInstanceInOrder) {
    auto running = listenRecording(path);
    ASSERT_TRUE(running);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "only this user reaches the socket";

    // These calls succeed before the loop is run, so the listener takes and answers messages
    // without it. Only the delivery to the handler is waited for on the loop.
    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/billing"));
    EXPECT_TRUE(InstanceChannel::send(path, "https://www.veltro.example/support?ecid=1"));
    // An empty message counts as a message and arrives as an empty string.
    EXPECT_TRUE(InstanceChannel::send(path, ""));
    ASSERT_TRUE(loop->runUntil([&] { return received.size() == 3; }, 10));
    EXPECT_EQ(received,
              (std::vector<std::string>{"veltro://app/billing", "https://www.veltro.example/support?ecid=1", ""}));

    std::string why;
    EXPECT_FALSE(InstanceChannel::listen(path, {}, &why)) << "one instance at a time";
    EXPECT_NE(why.find("another instance"), std::string::npos);
}

TEST_F(InstanceChannelTest, ATooLongMessageIsRefusedWholeAndTheChannelGoesOn) {
    auto running = listenRecording(path);
    ASSERT_TRUE(running);
    std::string why;
    EXPECT_FALSE(InstanceChannel::send(path, std::string(InstanceChannel::kMaxMessageBytes + 1, 'x'), &why));
    EXPECT_NE(why.find("64 KiB"), std::string::npos) << why;
    // A sender that writes more than the limit without the sender-side check.
    const int fd = connectSilently(path);
    ASSERT_GE(fd, 0);
    const std::string flood(InstanceChannel::kMaxMessageBytes + 10, 'y');
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a SIGPIPE, which
    // would end the test process.
    [[maybe_unused]] auto sent = ::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char answer = 0;
    // Shutting down the write side marks the end of the message and keeps the read side open for
    // this answer.
    EXPECT_EQ(::recv(fd, &answer, 1, 0), 1);
    EXPECT_EQ(answer, '-');
    ::close(fd);

    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/usage"));
    ASSERT_TRUE(loop->runUntil([&] { return !received.empty(); }, 10));
    // Nothing of the flood reached the handler, not even a shortened message.
    EXPECT_EQ(received, (std::vector<std::string>{"veltro://app/usage"}));
}

TEST_F(InstanceChannelTest, NobodyListeningOrAStaleSocketFileMeansThisStartRuns) {
    std::string why;
    EXPECT_FALSE(InstanceChannel::send(path, "veltro://app/shop", &why)) << "no instance runs";
    EXPECT_NE(why.find("no instance listens"), std::string::npos) << why;
    {
        auto ended = InstanceChannel::listen(path, {});
        ASSERT_TRUE(ended);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "an instance that ends removes its socket";
    // A socket file left by an instance that crashed.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        const auto address = addressOf(path);
        // bind() creates the file and closing the descriptor does not remove it, so the path is
        // left with nobody behind it.
        ASSERT_EQ(::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(InstanceChannel::send(path, "veltro://app/shop"));
    // The dead socket file has to be cleared first, as bind() fails on a path that already exists.
    auto next = listenRecording(path);
    ASSERT_TRUE(next);
    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/shop"));
    ASSERT_TRUE(loop->runUntil([&] { return !received.empty(); }, 10));

    // More than 200 characters do not fit into sun_path, so listen() has to refuse the path rather
    // than cut it and bind somewhere else.
    EXPECT_FALSE(InstanceChannel::listen(std::filesystem::path("/tmp") / std::string(200, 'p'), {}, &why));
    EXPECT_FALSE(why.empty());
}

TEST_F(InstanceChannelTest, TheDefaultSocketLiesInAFolderOfTheUsersOwn) {
    ::unsetenv("VELTRO_INSTANCE_SOCKET");
    ::unsetenv("XDG_RUNTIME_DIR");
    // With both variables unset, the user id in the folder name keeps two users apart in /tmp.
    const auto fallback = InstanceChannel::defaultPath();
    EXPECT_EQ(fallback.parent_path(), std::filesystem::path("/tmp") / ("veltro-beta-" + std::to_string(::getuid())))
        << fallback << ": not a name of its own in the shared /tmp";
    ::setenv("XDG_RUNTIME_DIR", "/run/user/4242", 1);
    EXPECT_EQ(InstanceChannel::defaultPath(), std::filesystem::path("/run/user/4242/veltro-beta.sock"));
    ::setenv("VELTRO_INSTANCE_SOCKET", "/run/user/4242/other.sock", 1);
    // The variable for the socket wins over XDG_RUNTIME_DIR, which is still set, and is taken as
    // the full path.
    EXPECT_EQ(InstanceChannel::defaultPath(), std::filesystem::path("/run/user/4242/other.sock"));

    // The folder is made for the user when it is missing.
    const auto folder = AppContainer::root() / "made";
    auto running = InstanceChannel::listen(folder / "instance.sock", {});
    ASSERT_TRUE(running);
    struct stat info{};
    // lstat() does not follow links, so a link to a folder would fail the next check.
    ASSERT_EQ(::lstat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
}

// Another local user could listen there first, or read what is sent.
TEST_F(InstanceChannelTest, AnUnsafeFolderOrPathIsRefusedByBothEndsWithTheReason) {
    // Serves as the target of the symbolic link and, further down, as a folder that becomes unfit
    // while a listener runs in it.
    const auto safe = AppContainer::root() / "safe";
    ASSERT_EQ(::mkdir(safe.c_str(), 0700), 0);
    struct Case {
        std::string name;
        std::filesystem::path folder;
        // Text that the reasons from listen() and send() must both contain.
        std::string reason;
    };
    std::vector<Case> cases{{"open to others", AppContainer::root() / "open", "mode 0700"},
                            {"a symbolic link", AppContainer::root() / "link", "symbolic link"},
                            {"a plain file", AppContainer::root() / "file", "not a folder"}};
    ASSERT_EQ(::mkdir(cases[0].folder.c_str(), 0700), 0);
    // The wider mode comes from chmod because the umask, which trims the mode given to mkdir, does
    // not apply to it.
    ASSERT_EQ(::chmod(cases[0].folder.c_str(), 0755), 0);
    // The target would pass by itself, so the refusal has to come from the link.
    std::filesystem::create_directory_symlink(safe, cases[1].folder);
    std::ofstream(cases[2].folder) << "x";
    // Giving a folder away takes root, so this case is added only then. Its mode is 0700, which
    // leaves the owner as the only thing wrong with it.
    if (::geteuid() == 0) {
        cases.push_back({"another user's", AppContainer::root() / "theirs", "another user"});
        ASSERT_EQ(::mkdir(cases.back().folder.c_str(), 0700), 0);
        ASSERT_EQ(::chown(cases.back().folder.c_str(), kOtherUser, kOtherUser), 0);
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::string why;
        EXPECT_FALSE(InstanceChannel::listen(c.folder / "instance.sock", {}, &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        // Emptied so that the reason left by listen() cannot pass for that of send().
        why.clear();
        EXPECT_FALSE(InstanceChannel::send(c.folder / "instance.sock", "veltro://app/usage", &why));
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
    }

    // A listener whose folder was opened to others afterwards gets nothing.
    auto running = listenRecording(safe / "instance.sock");
    ASSERT_TRUE(running);
    // The folder was fit when listen() checked it, so send() has to check the mode again for
    // itself.
    ASSERT_EQ(::chmod(safe.c_str(), 0755), 0);
    std::string why;
    EXPECT_FALSE(InstanceChannel::send(safe / "instance.sock", "veltro://app/usage", &why));
    EXPECT_NE(why.find("mode 0700"), std::string::npos) << why;
    loop->runUntilIdle();
    EXPECT_TRUE(received.empty());

    // Something other than a socket at the path is left alone and named.
    const auto blocked = AppContainer::root() / "blocked";
    ASSERT_EQ(::mkdir(blocked.c_str(), 0700), 0);
    std::ofstream(blocked / "instance.sock") << "not a socket";
    EXPECT_FALSE(InstanceChannel::listen(blocked / "instance.sock", {}, &why));
    EXPECT_NE(why.find("not a socket"), std::string::npos) << why;
    // Only a stale socket may be removed to make room; a file of another kind has to survive the
    // attempt.
    EXPECT_TRUE(std::filesystem::is_regular_file(blocked / "instance.sock"));
}

TEST_F(InstanceChannelTest, SilentSendersDoNotHoldUpOthersAndAreRefusedAfterTheDeadline) {
    auto running = listenRecording(path);
    ASSERT_TRUE(running);
    // Each of these holds a connection open without sending a byte, until the listener's deadline
    // ends it.
    const int first = connectSilently(path);
    const int second = connectSilently(path);
    ASSERT_GE(first, 0);
    ASSERT_GE(second, 0);
    // Served beside the silent ones, not after them.
    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/usage"));
    ASSERT_TRUE(loop->runUntil([&] { return !received.empty(); }, 10));
    EXPECT_EQ(received, (std::vector<std::string>{"veltro://app/usage"}));
    for (const int silent : {first, second}) {
        char answer = 0;
        EXPECT_EQ(::recv(silent, &answer, 1, 0), 1);
        EXPECT_EQ(answer, '-');
        ::close(silent);
    }
    // Still one: a connection ended by the deadline does not deliver an empty message, although an
    // empty message is valid when the sender finishes it.
    EXPECT_EQ(received.size(), 1u);
}

// Runs `work` in a child process as another user; its exit status.
template <typename Work>
int asOtherUser(Work work) {
    // Done in a child because root, once given up through setuid(), cannot be taken back in the
    // test process.
    const pid_t child = ::fork();
    if (child == 0) {
        ::alarm(20);
        // The group goes first, as setgid() would be refused once root is given up. Status 3 marks
        // a failed switch, apart from what work() returns.
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(3);
        ::_exit(work());
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    // -1 marks a child ended by a signal, such as the alarm after twenty seconds.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Even where another user can reach the socket, neither end deals with them.
TEST_F(InstanceChannelTest, EachEndRefusesAPeerRunningAsAnotherUser) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs a second user, made by root";
    // A sender of another user, let through the folder on purpose.
    const auto folder = AppContainer::root() / "reachable";
    // The folder is missing, so listen() makes it with mode 0700; it is opened up only afterwards,
    // once the listener is running.
    auto running = listenRecording(folder / "instance.sock");
    ASSERT_TRUE(running);
    // 0711 lets others pass through to a name they know without listing the folder. Container,
    // folder and socket all have to be opened, or the child would stop at connect() with status 4
    // and never reach the listener.
    ASSERT_EQ(::chmod(AppContainer::root().c_str(), 0711), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0711), 0);
    ASSERT_EQ(::chmod((folder / "instance.sock").c_str(), 0777), 0);
    const auto address = addressOf(folder / "instance.sock");
    const int sent = asOtherUser([&address] {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) != 0) return 4;
        const char message[] = "veltro://app/usage";
        // A listener that refused the peer at once has closed before the entry went.
        if (::send(fd, message, sizeof(message) - 1, MSG_NOSIGNAL) < 0) return 1;
        ::shutdown(fd, SHUT_WR);
        char answer = 0;
        // Only '+' counts as accepted. A '-' and a connection closed without an answer both give
        // 1.
        return ::recv(fd, &answer, 1, 0) == 1 && answer == '+' ? 0 : 1;
    });
    // Exactly 1 is required, since 3 or 4 would mean that the child failed before the listener
    // could judge it.
    EXPECT_EQ(sent, 1) << "the listener refused the other user's entry";
    loop->runUntilIdle();
    EXPECT_TRUE(received.empty());

    // A listener of another user, in this user's folder.
    const auto theirs = AppContainer::root() / "taken";
    ASSERT_EQ(::mkdir(theirs.c_str(), 0777), 0);
    // Open to everyone for a moment, so that the other user can create a socket here; mkdir's mode
    // alone would be trimmed by the umask.
    ASSERT_EQ(::chmod(theirs.c_str(), 0777), 0);
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const auto theirAddress = addressOf(theirs / "instance.sock");
    const pid_t listener = ::fork();
    if (listener == 0) {
        ::alarm(20);
        if (::setgid(kOtherUser) != 0 || ::setuid(kOtherUser) != 0) ::_exit(3);
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        if (::bind(fd, reinterpret_cast<const sockaddr*>(&theirAddress), sizeof(theirAddress)) != 0 ||
            ::listen(fd, 1) != 0) {
            ::_exit(4);
        }
        // Sent after listen(), so the parent does not try to connect too early.
        [[maybe_unused]] auto told = ::write(ready[1], "r", 1);
        const int client = ::accept(fd, nullptr, nullptr);
        char buffer[256];
        // Reads until the sender is done and then answers '+', so a refusal by send() cannot be
        // put down to a missing or negative answer.
        while (::recv(client, buffer, sizeof(buffer), 0) > 0) {
        }
        [[maybe_unused]] auto answered = ::send(client, "+", 1, MSG_NOSIGNAL);
        ::_exit(0);
    }
    char signal = 0;
    ASSERT_EQ(::read(ready[0], &signal, 1), 1);
    // The folder belongs to this user and is private again, so it passes the folder check and only
    // the peer's user is left as a ground for refusal.
    ASSERT_EQ(::chmod(theirs.c_str(), 0700), 0);
    std::string why;
    EXPECT_FALSE(InstanceChannel::send(theirs / "instance.sock", "veltro://app/usage", &why));
    EXPECT_NE(why.find("another user"), std::string::npos) << why;
    int status = 0;
    ::waitpid(listener, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
}

} // namespace instance_channel_tests
