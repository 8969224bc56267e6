/*
 * Delivers each log entry to exactly one of three places, tried in this order: an installed sink,
 * standard error, the system log's socket. The sink has its own lock, and the socket's connection
 * state is kept in a single LogSocket with another. That object connects on the first entry,
 * reconnects once when a send fails, and then stays silent until a new path is set.
 */
#include "Platform/System/SystemLog.hpp"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>

namespace platform {
namespace {

constexpr const char* kDefaultSocketPath = "/dev/log";
// Facility "user", level "informational".
constexpr int kPriority = (1 << 3) | 6;

std::mutex& logSinkMutex() {
    static std::mutex m;
    return m;
}

SystemLog::Sink& logSink() {
    static SystemLog::Sink s;
    return s;
}

bool toStandardError() {
    const char* value = std::getenv("VELTRO_LOG_STDERR");
    return value != nullptr && std::strcmp(value, "1") == 0;
}

// The connection to the system log's socket, made at the first entry.
class LogSocket {
public:
    void setPath(std::string path) {
        std::lock_guard lock(mutex_);
        // The old connection goes first, and clearing `looked_` makes the next send() connect to
        // the new path.
        disconnect();
        path_ = std::move(path);
        looked_ = false;
    }

    void send(std::string_view message) {
        std::lock_guard lock(mutex_);
        if (!looked_) {
            looked_ = true;
            connect();
        }
        // Reached without a connection when an earlier attempt failed; `looked_` stays true, so
        // the entry is dropped at no cost.
        if (fd_ < 0) {
            return;
        }
        const std::string entry = format(message);
        if (sendEntry(entry)) {
            return;
        }
        // The log's daemon may have restarted: one new connection, one retry.
        disconnect();
        connect();
        // A second failure closes the connection, so later entries are dropped instead of each
        // paying for another retry.
        if (fd_ >= 0 && !sendEntry(entry)) {
            disconnect();
        }
    }

private:
    void connect() {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must leave room for its ending NUL, which the zeroed address supplies.
        if (path_.empty() || path_.size() >= sizeof address.sun_path) {
            return;
        }
        std::memcpy(address.sun_path, path_.data(), path_.size());
        // A log socket may be of either type. EPROTOTYPE means that something is bound there but
        // with the other type, so only that error moves on to the stream attempt.
        for (int type : {SOCK_DGRAM, SOCK_STREAM}) {
            const int fd = ::socket(AF_UNIX, type | SOCK_CLOEXEC, 0);
            if (fd < 0) {
                return;
            }
            if (::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0) {
                fd_ = fd;
                stream_ = type == SOCK_STREAM;
                return;
            }
            const int error = errno;
            ::close(fd);
            if (error != EPROTOTYPE) {
                return;
            }
        }
    }

    void disconnect() {
        if (fd_ >= 0) {
            ::close(fd_);
            fd_ = -1;
        }
    }

    bool sendEntry(const std::string& entry) const {
        // A stream socket takes entries ended by NUL.
        const std::size_t size = entry.size() + (stream_ ? 1 : 0);
        std::size_t sent = 0;
        while (sent < size) {
            // For a stream the size includes the NUL that c_str() guarantees after the text.
            // MSG_NOSIGNAL turns a closed peer into an error return; otherwise SIGPIPE could end
            // the process.
            const ssize_t n = ::send(fd_, entry.c_str() + sent, size - sent, MSG_NOSIGNAL);
            if (n < 0) {
                if (errno == EINTR) {
                    continue;
                }
                return false;
            }
            sent += static_cast<std::size_t>(n);
        }
        return true;
    }

    // "<14>Dec 17 04:30:05 program[pid]: message", as syslog() writes it.
    static std::string format(std::string_view message) {
        char stamp[32] = {};
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        if (::localtime_r(&now, &local) == nullptr ||
            std::strftime(stamp, sizeof stamp, "%h %e %T", &local) == 0) {
            // After a failed strftime() the buffer's content is unspecified, so it is emptied
            // before use.
            stamp[0] = '\0';
        }
        std::string entry = "<" + std::to_string(kPriority) + ">" + stamp + " ";
        entry += program_invocation_short_name;
        entry += "[" + std::to_string(::getpid()) + "]: ";
        entry += message;
        return entry;
    }

    std::mutex mutex_;
    std::string path_ = kDefaultSocketPath;
    bool looked_ = false;
    int fd_ = -1;
    bool stream_ = false;
};

LogSocket& logSocket() {
    static LogSocket* socket = new LogSocket();  // used until the very end of the process
    return *socket;
}

} // namespace

void SystemLog::write(std::string_view message) {
    Sink current;
    {
        std::lock_guard<std::mutex> lock(logSinkMutex());
        // Copied so that the sink runs without the lock: it may itself call write() or setSink()
        // without a deadlock.
        current = logSink();
    }
    if (current) {
        current(message);
        return;
    }
    if (toStandardError()) {
        std::string text(message);
        text.push_back('\n');
        // Text and newline go out in one call, so that entries from several threads do not run
        // into each other.
        std::fwrite(text.data(), 1, text.size(), stderr);
        std::fflush(stderr);
        return;
    }
    logSocket().send(message);
}

void SystemLog::setSink(Sink s) {
    std::lock_guard<std::mutex> lock(logSinkMutex());
    logSink() = std::move(s);
}

void SystemLog::setSocketPath(std::string path) {
    logSocket().setPath(std::move(path));
}

} // namespace platform
