#pragma once

#include <cstdint>
#include <mutex>

namespace veltro {

// Counts running requests and, half a second after each change, asks the
// application to show the network activity indicator while any is running.
class NetworkActivityIndicator {
public:
    // Delay between a change and the check that switches the indicator.
    static constexpr double checkDelaySeconds = 0.5;

    static NetworkActivityIndicator& sharedIndicator();

    // true: a request started; false: one ended. Every assignment counts and
    // schedules its own check on the main queue.
    void setVisible(bool visible);
    bool visible() const;
    // Requests started and not yet ended; never below 0.
    std::int64_t activitiesCount() const;

private:
    NetworkActivityIndicator() = default;

    mutable std::mutex mutex_;
    std::int64_t activitiesCount_ = 0;
    bool visible_ = false;
};

} // namespace veltro
