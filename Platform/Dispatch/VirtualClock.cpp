#include "Platform/Dispatch/Clock.hpp"

#include <cmath>
#include <mutex>

namespace platform {

// Wall time is derived from monotonic time and a base pair, so repeated
// fractional advances never make the two drift apart.
struct VirtualClock::State {
    mutable std::mutex mutex;
    TimePoint wallBase;
    double monotonicBase = 0;
    double monotonic = 0;
    std::string timeZoneId;
};

namespace {
// Arbitrary origin, not zero, so code that treats 0 as "never" is not flattered by tests.
constexpr double kMonotonicOrigin = 1000.0;
} // namespace

VirtualClock::VirtualClock(TimePoint start, std::string timeZoneId) : state_(std::make_shared<State>()) {
    state_->wallBase = start;
    state_->monotonicBase = kMonotonicOrigin;
    state_->monotonic = kMonotonicOrigin;
    state_->timeZoneId = std::move(timeZoneId);
}

TimePoint VirtualClock::now() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    double elapsed = state_->monotonic - state_->monotonicBase;
    return state_->wallBase + std::chrono::microseconds(static_cast<long long>(std::llround(elapsed * 1e6)));
}

double VirtualClock::monotonicSeconds() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->monotonic;
}

std::string VirtualClock::timeZoneId() const {
    std::lock_guard<std::mutex> lock(state_->mutex);
    return state_->timeZoneId;
}

void VirtualClock::setNow(TimePoint t) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->wallBase = t;
    state_->monotonicBase = state_->monotonic;
}

void VirtualClock::setTimeZoneId(std::string id) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->timeZoneId = std::move(id);
}

void VirtualClock::advance(double seconds) {
    if (!(seconds > 0)) {
        return;  // time never runs backwards (also ignores NaN)
    }
    std::lock_guard<std::mutex> lock(state_->mutex);
    state_->monotonic += seconds;
}

void VirtualClock::advanceTo(double monotonicSeconds) {
    std::lock_guard<std::mutex> lock(state_->mutex);
    if (monotonicSeconds > state_->monotonic) {
        state_->monotonic = monotonicSeconds;
    }
}

} // namespace platform
