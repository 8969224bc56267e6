#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/InstanceChannel.hpp"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <cstring>
#include <fstream>

using namespace platform;

namespace instance_channel_tests {

class InstanceChannelTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        path = AppContainer::root() / "instance.sock";
    }
    std::shared_ptr<TestRunLoop> loop;
    std::filesystem::path path;
};

TEST_F(InstanceChannelTest, ALaterStartHandsItsMessagesToTheRunningInstanceInOrder) {
    std::vector<std::string> received;
    auto running = InstanceChannel::listen(path, [&](const std::string& message) { received.push_back(message); });
    ASSERT_TRUE(running);
    struct stat info{};
    ASSERT_EQ(::stat(path.c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 0077, 0u) << "only this user reaches the socket";

    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/billing"));
    EXPECT_TRUE(InstanceChannel::send(path, "https://www.veltro.example/support?ecid=1"));
    EXPECT_TRUE(InstanceChannel::send(path, ""));
    ASSERT_TRUE(loop->runUntil([&] { return received.size() == 3; }, 10));
    EXPECT_EQ(received,
              (std::vector<std::string>{"veltro://app/billing", "https://www.veltro.example/support?ecid=1", ""}));

    std::string why;
    EXPECT_FALSE(InstanceChannel::listen(path, {}, &why)) << "one instance at a time";
    EXPECT_NE(why.find("another instance"), std::string::npos);
}

TEST_F(InstanceChannelTest, ATooLongMessageIsRefusedWholeAndTheChannelGoesOn) {
    std::vector<std::string> received;
    auto running = InstanceChannel::listen(path, [&](const std::string& message) { received.push_back(message); });
    ASSERT_TRUE(running);
    EXPECT_FALSE(InstanceChannel::send(path, std::string(InstanceChannel::kMaxMessageBytes + 1, 'x')));
    // A sender that writes more than the limit without the sender-side check.
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
    ASSERT_EQ(::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
    const std::string flood(InstanceChannel::kMaxMessageBytes + 10, 'y');
    [[maybe_unused]] auto sent = ::send(fd, flood.data(), flood.size(), MSG_NOSIGNAL);
    ::shutdown(fd, SHUT_WR);
    char answer = 0;
    EXPECT_EQ(::recv(fd, &answer, 1, 0), 1);
    EXPECT_EQ(answer, '-');
    ::close(fd);

    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/usage"));
    ASSERT_TRUE(loop->runUntil([&] { return !received.empty(); }, 10));
    EXPECT_EQ(received, (std::vector<std::string>{"veltro://app/usage"}));
}

TEST_F(InstanceChannelTest, NobodyListeningOrAStaleSocketFileMeansThisStartRuns) {
    EXPECT_FALSE(InstanceChannel::send(path, "veltro://app/shop")) << "no instance runs";
    {
        auto ended = InstanceChannel::listen(path, {});
        ASSERT_TRUE(ended);
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << "an instance that ends removes its socket";
    // A socket file left by an instance that crashed.
    {
        const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::strncpy(address.sun_path, path.c_str(), sizeof(address.sun_path) - 1);
        ASSERT_EQ(::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)), 0);
        ::close(fd);
    }
    ASSERT_TRUE(std::filesystem::exists(path));
    EXPECT_FALSE(InstanceChannel::send(path, "veltro://app/shop"));
    std::vector<std::string> received;
    auto next = InstanceChannel::listen(path, [&](const std::string& message) { received.push_back(message); });
    ASSERT_TRUE(next);
    EXPECT_TRUE(InstanceChannel::send(path, "veltro://app/shop"));
    ASSERT_TRUE(loop->runUntil([&] { return !received.empty(); }, 10));

    std::string why;
    EXPECT_FALSE(InstanceChannel::listen(std::filesystem::path("/tmp") / std::string(200, 'p'), {}, &why));
    EXPECT_FALSE(why.empty());
}

} // namespace instance_channel_tests
