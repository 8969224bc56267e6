#pragma once

#include <poll.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// The descriptors a run loop waits on besides its own work (see
// RunLoop::watchReadable). A loop that has some waits in poll() on them and on
// a wake descriptor of its own instead of on its condition variable; wake()
// ends such a wait. add(), remove() and wake() may be called from any thread,
// wait() from the loop's thread only.
class DescriptorWatch {
public:
    using Ready = std::function<void()>;

    DescriptorWatch();
    ~DescriptorWatch();
    DescriptorWatch(const DescriptorWatch&) = delete;
    DescriptorWatch& operator=(const DescriptorWatch&) = delete;

    // 0 when the wake descriptor could not be made (nothing is watched then).
    std::uint64_t add(int fd, Ready ready);
    void remove(std::uint64_t token);
    bool any() const { return count_.load(std::memory_order_acquire) != 0; }

    // Waits until a watched descriptor is readable, wake() was called, or
    // `timeout` passed (none: no limit; zero: only looks); returns the `ready`
    // of each readable descriptor, for the loop to run.
    std::vector<Ready> wait(std::optional<std::chrono::nanoseconds> timeout);
    // Ends the wait in progress, or the next one.
    void wake();
    static void runAll(const std::vector<Ready>& readies);

private:
    struct Entry {
        std::uint64_t token;
        int fd;
        Ready ready;
    };
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    std::uint64_t nextToken_ = 1;
    std::atomic<std::size_t> count_{0};
    int wakeFd_ = -1;
    // wait()'s lists, kept from one wait to the next (wait() runs on the
    // loop's thread alone), so that a wait allocates nothing of its own.
    std::vector<pollfd> fds_;
    std::vector<std::uint64_t> tokens_;
};

} // namespace platform
