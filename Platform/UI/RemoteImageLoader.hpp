#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// Fetches the bytes of a remote image. The application installs one that goes
// through its content pipeline; without one, remote images keep their placeholder.
class RemoteImageLoader {
public:
    // Called on the main queue with the bytes, or nothing when the load failed.
    using Completion = std::function<void(std::optional<std::vector<unsigned char>>)>;

    virtual ~RemoteImageLoader() = default;
    virtual void load(const std::string& url, Completion completion) = 0;

    static std::shared_ptr<RemoteImageLoader> shared();
    static void setShared(std::shared_ptr<RemoteImageLoader> loader);
};

} // namespace platform
