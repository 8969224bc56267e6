/*
 * Turns starts and ends of requests into delayed updates of the application's indicator. A change
 * moves the count and queues a check time under the mutex; the main queue later runs runDueChecks,
 * which reads the count as it stands then and posts itself again while times remain.
 */
#include "VeltroCommon/Data/Connectivity/NetworkActivityIndicator.hpp"

#include <algorithm>
#include <cstddef>
#include <optional>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"

namespace veltro {

namespace {

// Times compared as equal when this close (the loop's own arithmetic on the delay).
constexpr double kSameMoment = 1e-9;

} // namespace

NetworkActivityIndicator& NetworkActivityIndicator::sharedIndicator() {
    static NetworkActivityIndicator indicator;
    return indicator;
}

void NetworkActivityIndicator::setVisible(bool visible) {
    auto clock = platform::Clock::current();
    const double due = clock->monotonicSeconds() + checkDelaySeconds;
    bool post = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        visible_ = visible;
        activitiesCount_ += visible ? 1 : -1;
        // An end told without a start leaves 0, so the next start still brings the count to 1.
        if (activitiesCount_ < 0) {
            activitiesCount_ = 0;
        }
        // No item waiting, or one that went with a run loop (and its clock)
        // that was replaced.
        if (waitingOn_.lock() != clock) {
            // Times read from the replaced clock cannot be compared with the new one's. The
            // changes behind them stay in the count.
            checks_.clear();
            waitingOn_ = clock;
            post = true;
        }
        checks_.push_back(due);
    }
    if (post) {
        platform::DispatchQueue::main()->asyncAfter(checkDelaySeconds, [] { sharedIndicator().runDueChecks(); });
    }
}

void NetworkActivityIndicator::runDueChecks() {
    const double now = platform::Clock::current()->monotonicSeconds();
    std::size_t due = 0;
    std::optional<double> next;
    bool show = false;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        while (!checks_.empty() && checks_.front() <= now + kSameMoment) {
            checks_.pop_front();
            ++due;
        }
        if (checks_.empty()) {
            // Lets the next setVisible post a new item; otherwise its check would be queued with
            // nothing to run it.
            waitingOn_.reset();
        } else {
            next = checks_.front();
        }
        // A start at 10.0 and its end at 10.2 give checks at 10.5 and 10.7, and both read 0: so
        // short a request never shows.
        show = activitiesCount_ > 0;
    }
    // Checks due at one moment read one count.
    for (std::size_t i = 0; i < due; ++i) {
        // Called with the lock released, since the mutex is not recursive and a call back into
        // this class would deadlock.
        VeltroCommon::shared()->displayActivityIndicator(show);
    }
    if (next) {
        platform::DispatchQueue::main()->asyncAfter(std::max(0.0, *next - now),
                                                    [] { sharedIndicator().runDueChecks(); });
    }
}

bool NetworkActivityIndicator::visible() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return visible_;
}

std::int64_t NetworkActivityIndicator::activitiesCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return activitiesCount_;
}

} // namespace veltro
