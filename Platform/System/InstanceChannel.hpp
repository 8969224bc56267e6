#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace platform {

// Keeps one running instance of the program per user: the first listens on a
// local socket only its user may reach, and a later start hands it a message
// (a link) there instead of running a second window.
//
// The socket lies in a folder of the user's own: owned by the user, a real
// folder (not a link) that no one else may enter (no group or other bits).
// Both ends check that folder before they use the socket, and each checks
// that the process at the other end runs as the same user.
class InstanceChannel {
public:
    using Receiver = std::function<void(const std::string& message)>;
    // The longest message taken; a longer one is refused whole.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;
    // How long a sender has, from its connection on, to deliver its whole
    // message; a sender that is slower (or silent) is refused.
    static constexpr int kReadDeadlineMs = 1000;
    // Senders served at the same time; one more is refused at once.
    static constexpr std::size_t kMaxSenders = 16;

    // $VELTRO_INSTANCE_SOCKET when set, else "veltro-beta.sock" in the user's
    // runtime folder ($XDG_RUNTIME_DIR), else "instance.sock" in the folder
    // "/tmp/veltro-beta-<uid>", which listen() makes for the user.
    static std::filesystem::path defaultPath();

    // Why the socket's folder may not be used (missing, not a folder, a
    // symbolic link, another owner, open to others); nothing when it may.
    static std::optional<std::string> unsafeFolderReason(const std::filesystem::path& folder);

    // Hands `message` to the instance listening at `path`; true once it
    // confirmed that it took it. False when the message is too long, the
    // socket's folder is not safe, none listens, the listener runs as another
    // user, or it refused or did not answer; `why` then says which.
    static bool send(const std::filesystem::path& path, const std::string& message, std::string* why = nullptr);

    // Becomes the instance at `path`, making its folder (mode 0700) when it is
    // missing: a socket left by an instance that ended is replaced. Messages
    // reach `receiver` on the main queue, each once its sender has finished,
    // senders served side by side. Nothing when the folder is not safe,
    // something other than a socket lies at `path`, another instance listens
    // there, or the socket cannot be made (`why` then says why).
    static std::shared_ptr<InstanceChannel> listen(const std::filesystem::path& path, Receiver receiver,
                                                   std::string* why = nullptr);

    // Stops listening and removes the socket file.
    ~InstanceChannel();
    InstanceChannel(const InstanceChannel&) = delete;
    InstanceChannel& operator=(const InstanceChannel&) = delete;

    const std::filesystem::path& path() const { return path_; }

private:
    struct Listener;
    InstanceChannel() = default;

    std::filesystem::path path_;
    std::shared_ptr<Listener> listener_;
};

} // namespace platform
