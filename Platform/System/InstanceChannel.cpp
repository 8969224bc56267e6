/*
 * Passes a text message from one process to another of the same user over a Unix stream socket.
 * The sender connects, writes the message, shuts down its writing side to mark the end, and waits
 * for a one-byte answer. On the other side a single thread polls the server socket, a wake pipe
 * and the connected senders, gathers each message and posts it to the main queue. Both sides check
 * the socket's folder and the peer's user id before any message passes. Destroying the channel
 * wakes the thread, joins it and then closes the descriptors.
 */
#include "Platform/System/InstanceChannel.hpp"

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

namespace {

constexpr int kChannelAnswerWaitMs = 3000;
constexpr char kChannelTaken = '+';
constexpr char kChannelRefused = '-';

using ChannelClock = std::chrono::steady_clock;

// Fills in the address, or returns false when the path is empty or does not fit with its closing
// zero. On Linux sun_path has 108 bytes, so 107 characters fit and 108 are refused rather than cut
// short, which would name another file.
bool channelSocketAddress(const std::filesystem::path& path, sockaddr_un& address) {
    const std::string text = path.string();
    std::memset(&address, 0, sizeof(address));
    address.sun_family = AF_UNIX;
    if (text.empty() || text.size() >= sizeof(address.sun_path)) return false;
    std::memcpy(address.sun_path, text.c_str(), text.size() + 1);
    return true;
}

// A bare name such as "a.sock" has an empty parent; "." stands for it so that lstat() and mkdir()
// get a usable path.
std::filesystem::path channelFolder(const std::filesystem::path& path) {
    const auto folder = path.parent_path();
    return folder.empty() ? std::filesystem::path(".") : folder;
}

// Whether the process at the other end of a connected socket runs as this user.
bool channelPeerIsThisUser(int fd) {
    ucred peer{};
    socklen_t size = sizeof(peer);
    return ::getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &peer, &size) == 0 && size == sizeof(peer) &&
           peer.uid == ::geteuid();
}

// Gives a connected descriptor that the caller must close, or -1 on any failure. Both send() and
// listen() use it, the latter just to learn whether somebody answers.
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

// send() may take fewer bytes than asked, so the loop moves on by what was written. MSG_NOSIGNAL
// turns a vanished reader into an error return; without it SIGPIPE could end the process.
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

// Answers a sender (its socket does not block) and lets it go.
void channelAnswerAndClose(int fd, char answer) {
    [[maybe_unused]] auto written = ::send(fd, &answer, 1, MSG_NOSIGNAL | MSG_DONTWAIT);
    ::close(fd);
}

} // namespace

// The state shared by the channel and its thread. The sender list is local to run(), so it needs
// no lock; the channel's destructor touches the descriptors again only to wake the thread and,
// after the join, to close them.
struct InstanceChannel::Listener {
    // One connected sender and what it has written so far.
    struct Sender {
        int fd = -1;
        std::string message;
        // Fixed when the sender is accepted and not moved by later data, so a sender that trickles
        // bytes cannot hold its place for good.
        ChannelClock::time_point deadline;
    };

    int serverFd = -1;
    // A pipe: run() polls the reading end [0], and the destructor writes to [1] to stop it.
    int wakeFds[2] = {-1, -1};
    std::thread thread;

    void run(const Receiver& receiver) {
        std::vector<Sender> senders;
        while (true) {
            std::vector<pollfd> entries{{serverFd, POLLIN, 0}, {wakeFds[0], POLLIN, 0}};
            // -1 lets poll() sleep without limit while no sender is connected; otherwise the
            // nearest deadline sets the wait.
            int timeout = -1;
            const auto now = ChannelClock::now();
            for (const auto& sender : senders) {
                entries.push_back({sender.fd, POLLIN, 0});
                // Rounded up: with 0.4 ms left, rounding down would give a wait of 0 and poll()
                // would spin until the deadline passed.
                const auto left = std::chrono::ceil<std::chrono::milliseconds>(sender.deadline - now).count();
                const int wait = static_cast<int>(std::max<long long>(0, left));
                timeout = timeout < 0 ? wait : std::min(timeout, wait);
            }
            if (::poll(entries.data(), entries.size(), timeout) < 0) {
                if (errno == EINTR) continue;
                break;
            }
            // Stopping comes before serving: senders still connected are closed below without an
            // answer.
            if (entries[1].revents != 0) break;
            // Senders first: the new ones are added behind them.
            std::vector<Sender> waiting;
            for (std::size_t i = 0; i < senders.size(); ++i) {
                auto& sender = senders[i];
                // Entries 0 and 1 are the server and the pipe, so sender i is at i + 2. When
                // readFrom() returns false it has already closed the descriptor, so the sender is
                // dropped without another close.
                if (entries[i + 2].revents != 0 && !readFrom(sender, receiver)) continue;
                if (ChannelClock::now() >= sender.deadline) {
                    channelAnswerAndClose(sender.fd, kChannelRefused);  // too slow, or silent
                    continue;
                }
                waiting.push_back(std::move(sender));
            }
            senders = std::move(waiting);
            // Accepted last, because a sender added earlier would have no entry in this round's
            // poll results.
            if ((entries[0].revents & POLLIN) != 0) acceptSender(senders);
        }
        for (const auto& sender : senders) ::close(sender.fd);
    }

    void acceptSender(std::vector<Sender>& senders) {
        const int client = ::accept4(serverFd, nullptr, nullptr, SOCK_CLOEXEC | SOCK_NONBLOCK);
        if (client < 0) return;
        // A refused client still gets its answer byte, so it need not sit out its whole wait.
        if (!channelPeerIsThisUser(client) || senders.size() >= kMaxSenders) {
            channelAnswerAndClose(client, kChannelRefused);
            return;
        }
        senders.push_back({client, {}, ChannelClock::now() + std::chrono::milliseconds(kReadDeadlineMs)});
    }

    // Reads what the sender wrote; false once it is done with (taken or refused).
    static bool readFrom(Sender& sender, const Receiver& receiver) {
        char buffer[4096];
        // Reads until the socket is drained (EAGAIN: keep the sender for a later round) or the
        // sender has finished.
        while (true) {
            const ssize_t got = ::recv(sender.fd, buffer, sizeof(buffer), 0);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
            if (got < 0) {
                ::close(sender.fd);
                return false;
            }
            if (got == 0) {
                // End of input means the message is complete. The answer goes out before the
                // receiver runs, so "taken" tells the sender that the text arrived, not that it
                // was handled.
                channelAnswerAndClose(sender.fd, kChannelTaken);
                if (receiver) {
                    // The block owns its copy of the receiver and the message, so it does not
                    // depend on the sender or the listener still being there when the main queue
                    // gets to it.
                    DispatchQueue::main()->async(
                        [receiver, message = std::move(sender.message)] { receiver(message); });
                }
                return false;
            }
            // Checked before appending, so the stored text never exceeds the limit; a message of
            // exactly kMaxMessageBytes passes.
            if (sender.message.size() + static_cast<std::size_t>(got) > kMaxMessageBytes) {
                channelAnswerAndClose(sender.fd, kChannelRefused);
                return false;
            }
            sender.message.append(buffer, static_cast<std::size_t>(got));
        }
    }
};

// An empty variable counts as unset. The last choice puts the socket in a folder named after the
// user id, since /tmp itself is shared and would fail the folder check.
std::filesystem::path InstanceChannel::defaultPath() {
    if (const char* chosen = std::getenv("VELTRO_INSTANCE_SOCKET"); chosen && *chosen) return chosen;
    if (const char* runtime = std::getenv("XDG_RUNTIME_DIR"); runtime && *runtime) {
        return std::filesystem::path(runtime) / "veltro-beta.sock";
    }
    return std::filesystem::path("/tmp") / ("veltro-beta-" + std::to_string(::getuid())) / "instance.sock";
}

std::optional<std::string> InstanceChannel::unsafeFolderReason(const std::filesystem::path& folder) {
    struct stat info{};
    // lstat() looks at the link itself; stat() would follow it and the next test could never see
    // one.
    if (::lstat(folder.c_str(), &info) != 0) return "the folder " + folder.string() + " is missing";
    if (S_ISLNK(info.st_mode)) return "the folder " + folder.string() + " is a symbolic link";
    if (!S_ISDIR(info.st_mode)) return folder.string() + " is not a folder";
    if (info.st_uid != ::geteuid()) return "the folder " + folder.string() + " belongs to another user";
    // Any group or other bit refuses the folder: 0750 & 077 leaves 050, while 0700 leaves 0.
    if ((info.st_mode & 077) != 0) return "others may enter the folder " + folder.string() + " (it must be mode 0700)";
    return std::nullopt;
}

bool InstanceChannel::send(const std::filesystem::path& path, const std::string& message, std::string* why) {
    auto fail = [why](std::string reason) {
        if (why) *why = std::move(reason);
        return false;
    };
    if (message.size() > kMaxMessageBytes) {
        return fail("the entry is longer than " + std::to_string(kMaxMessageBytes / 1024) + " KiB");
    }
    const auto folder = channelFolder(path);
    struct stat info{};
    // A missing folder just means that nobody has listened there yet, so it is reported that way
    // and not as a folder problem.
    if (::lstat(folder.c_str(), &info) != 0 && errno == ENOENT) return fail("no instance listens at " + path.string());
    if (auto unsafe = unsafeFolderReason(folder)) return fail(*unsafe);
    const int fd = channelConnect(path);
    if (fd < 0) return fail("no instance listens at " + path.string());
    if (!channelPeerIsThisUser(fd)) {
        ::close(fd);
        return fail("the socket at " + path.string() + " is held by another user");
    }
    // The shutdown is the end mark the listener waits for; without it the message would never
    // count as complete and would be refused at the deadline.
    bool taken = channelWriteAll(fd, message.data(), message.size()) && ::shutdown(fd, SHUT_WR) == 0;
    // Only a received byte replaces this value, and `answered` keeps silence apart from a refusal.
    char answer = kChannelRefused;
    const bool answered = taken && channelWaitReadable(fd, kChannelAnswerWaitMs) && ::recv(fd, &answer, 1, 0) == 1;
    ::close(fd);
    if (!answered) return fail("the running instance did not answer");
    if (answer != kChannelTaken) return fail("the running instance refused the entry");
    return true;
}

std::shared_ptr<InstanceChannel> InstanceChannel::listen(const std::filesystem::path& path, Receiver receiver,
                                                         std::string* why) {
    auto fail = [why](std::string reason) -> std::shared_ptr<InstanceChannel> {
        if (why) *why = std::move(reason);
        return nullptr;
    };
    sockaddr_un address{};
    if (!channelSocketAddress(path, address)) return fail("the socket path is empty or too long");
    const auto folder = channelFolder(path);
    // An existing folder is accepted here, whatever its mode or owner; the check that follows
    // decides whether it can be used.
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        return fail("cannot make the folder " + folder.string() + ": " + std::strerror(errno));
    }
    if (auto unsafe = unsafeFolderReason(folder)) return fail(*unsafe);
    struct stat existing{};
    if (::lstat(path.c_str(), &existing) == 0) {
        // Anything other than a socket is left untouched; only a socket that nobody answers on is
        // removed, as bind() fails on an existing path.
        if (!S_ISSOCK(existing.st_mode)) return fail(path.string() + " is in the way: it is not a socket");
        if (const int running = channelConnect(path); running >= 0) {
            ::close(running);
            return fail("another instance listens at " + path.string());
        }
        ::unlink(path.c_str());  // left by an instance that ended
    }

    auto listener = std::make_shared<Listener>();
    listener->serverFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (listener->serverFd < 0) return fail(std::strerror(errno));
    // Only this user may reach the socket.
    const mode_t previous = ::umask(0077);
    const int bound = ::bind(listener->serverFd, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    ::umask(previous);
    if (bound != 0 || ::listen(listener->serverFd, static_cast<int>(kMaxSenders)) != 0 ||
        ::pipe2(listener->wakeFds, O_CLOEXEC) != 0) {
        // The text is taken before close(), which may change errno.
        const std::string reason = std::strerror(errno);
        ::close(listener->serverFd);
        return fail(reason);
    }
    std::shared_ptr<InstanceChannel> channel(new InstanceChannel());
    channel->path_ = path;
    channel->listener_ = listener;
    // Started last, once the descriptors are ready. The thread's function holds its own reference
    // to the listener, so the state outlives run().
    listener->thread = std::thread([listener, receiver = std::move(receiver)] { listener->run(receiver); });
    return channel;
}

// The join must come before the closes, as run() polls these descriptors until it returns. It does
// not wait for the receiver, which runs on the main queue, so a message already posted there may
// still be delivered afterwards.
InstanceChannel::~InstanceChannel() {
    if (!listener_) return;
    const char wake = 1;
    [[maybe_unused]] auto written = ::write(listener_->wakeFds[1], &wake, 1);
    if (listener_->thread.joinable()) listener_->thread.join();
    ::close(listener_->serverFd);
    ::close(listener_->wakeFds[0]);
    ::close(listener_->wakeFds[1]);
    // The error code overload keeps a failed removal, such as a file already gone, from throwing
    // out of the destructor.
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
}

} // namespace platform
