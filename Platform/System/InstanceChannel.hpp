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
class InstanceChannel {
public:
    using Receiver = std::function<void(const std::string& message)>;
    // The longest message taken; a longer one is refused whole.
    static constexpr std::size_t kMaxMessageBytes = 64 * 1024;

    // $VELTRO_INSTANCE_SOCKET when set, else "veltro-beta.sock" in the user's
    // runtime folder ($XDG_RUNTIME_DIR), else "/tmp/veltro-beta-<uid>.sock".
    static std::filesystem::path defaultPath();

    // Hands `message` to the instance listening at `path`; true once it
    // confirmed that it took it, false when none listens or it refused.
    static bool send(const std::filesystem::path& path, const std::string& message);

    // Becomes the instance at `path`: a socket file left by an instance that
    // ended is replaced. Messages reach `receiver` on the main queue, one per
    // sender, in arrival order. Nothing when another instance listens there or
    // the socket cannot be made (`why` then says why).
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
