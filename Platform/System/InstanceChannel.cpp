#include "Platform/System/InstanceChannel.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <thread>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

namespace {

constexpr int kChannelAnswerWaitMs = 3000;
constexpr char kChannelTaken = '+';
constexpr char kChannelRefused = '-';

bool channelSocketAddress(const std::filesystem::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

int channelConnect(const std::filesystem::path& path) {
    sockaddr_un address{};
    if (!channelSocketAddress(path, address)) return -1;
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (fd < 0) return -1;
    if (::connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

bool channelWriteAll(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::send(fd, data, size, MSG_NOSIGNAL);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool channelWaitReadable(int fd, int milliseconds) {
    pollfd entry{fd, POLLIN, 0};
    int ready;
    do {
        ready = ::poll(&entry, 1, milliseconds);
    } while (ready < 0 && errno == EINTR);
    return ready > 0;
}

// Reads one message up to the sender's end of writing; nothing when it is too
// long or the sender stalls.
std::optional<std::string> channelReadMessage(int fd) {
    std::string message;
    char buffer[4096];
    while (true) {
        if (!channelWaitReadable(fd, kChannelAnswerWaitMs)) return std::nullopt;
        const ssize_t got = ::recv(fd, buffer, sizeof(buffer), 0);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return std::nullopt;
        if (got == 0) return message;
        if (message.size() + static_cast<std::size_t>(got) > InstanceChannel::kMaxMessageBytes) return std::nullopt;
        message.append(buffer, static_cast<std::size_t>(got));
    }
}

} // namespace

struct InstanceChannel::Listener {
    int serverFd = -1;
    int wakeFds[2] = {-1, -1};
    std::thread thread;

    void run(const Receiver& receiver) {
        while (true) {
            pollfd entries[2] = {{serverFd, POLLIN, 0}, {wakeFds[0], POLLIN, 0}};
            if (::poll(entries, 2, -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (entries[1].revents != 0) return;
            if ((entries[0].revents & POLLIN) == 0) continue;
            const int client = ::accept4(serverFd, nullptr, nullptr, SOCK_CLOEXEC);
            if (client < 0) continue;
            auto message = channelReadMessage(client);
            const char answer = message ? kChannelTaken : kChannelRefused;
            channelWriteAll(client, &answer, 1);
            ::close(client);
            if (message && receiver) {
                DispatchQueue::main()->async([receiver, message = std::move(*message)] { receiver(message); });
            }
        }
    }
};

std::filesystem::path InstanceChannel::defaultPath() {
    if (const char* chosen = std::getenv("VELTRO_INSTANCE_SOCKET"); chosen && *chosen) return chosen;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::filesystem::path(runtime) / "veltro-beta.sock";
    }
    return std::filesystem::path("/tmp") / ("veltro-beta-" + std::to_string(::getuid()) + ".sock");
}

bool InstanceChannel::send(const std::filesystem::path& path, const std::string& message) {
    if (message.size() > kMaxMessageBytes) return false;
    const int fd = channelConnect(path);
    if (fd < 0) return false;
    bool taken = channelWriteAll(fd, message.data(), message.size()) && ::shutdown(fd, SHUT_WR) == 0;
    if (taken) {
        char answer = kChannelRefused;
        taken = channelWaitReadable(fd, kChannelAnswerWaitMs) && ::recv(fd, &answer, 1, 0) == 1 && answer == kChannelTaken;
    }
    ::close(fd);
    return taken;
}

std::shared_ptr<InstanceChannel> InstanceChannel::listen(const std::filesystem::path& path, Receiver receiver,
                                                         std::string* why) {
    auto fail = [why](std::string reason) -> std::shared_ptr<InstanceChannel> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    sockaddr_un address{};
    if (!channelSocketAddress(path, address)) return fail("the socket path is empty or too long");
    if (const int running = channelConnect(path); running >= 0) {
        ::close(running);
        return fail("another instance listens at " + path.string());
    }
    std::error_code ignored;
    std::filesystem::remove(path, ignored);  // left by an instance that ended

    auto listener = std::make_shared<Listener>();
    listener->serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener->serverFd < 0) return fail(std::strerror(errno));
    // Only this user may reach the socket.
    const mode_t previous = ::umask(0077);
    const int bound = ::bind(listener->serverFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::umask(previous);
    if (bound != 0 || ::listen(listener->serverFd, 8) != 0 || ::pipe2(listener->wakeFds, O_CLOEXEC) != 0) {
        const std::string reason = std::strerror(errno);
        ::close(listener->serverFd);
        return fail(reason);
    }
    std::shared_ptr<InstanceChannel> channel(new InstanceChannel());
    channel->path_ = path;
    channel->listener_ = listener;
    listener->thread = std::thread([listener, receiver = std::move(receiver)] { listener->run(receiver); });
    return channel;
}

InstanceChannel::~InstanceChannel() {
    if (!listener_) return;
    const char wake = 1;
    [[maybe_unused]] auto written = ::write(listener_->wakeFds[1], &wake, 1);
    if (listener_->thread.joinable()) listener_->thread.join();
    ::close(listener_->serverFd);
    ::close(listener_->wakeFds[0]);
    ::close(listener_->wakeFds[1]);
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace platform
