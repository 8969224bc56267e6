/*
 * Holds the process's installed clock in one mutex-guarded slot and creates a SystemClock on first
 * use. current() returns shared ownership, so a clock already handed out outlives its replacement
 * by setCurrent().
 */
#include "Platform/Dispatch/Clock.hpp"

#include <mutex>

namespace platform {

namespace {

struct ClockSlot {
    std::mutex mutex;
    std::shared_ptr<Clock> clock;
};

// Never destroyed: code running during static destruction may still ask for the time.
ClockSlot& clockSlot() {
    static ClockSlot* slot = new ClockSlot;
    return *slot;
}

} // namespace

std::shared_ptr<Clock> Clock::current() {
    ClockSlot& slot = clockSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (!slot.clock) {
        slot.clock = std::make_shared<SystemClock>();
    }
    return slot.clock;
}

TimePoint Clock::currentNow() {
    ClockSlot& slot = clockSlot();
    std::lock_guard<std::mutex> lock(slot.mutex);
    if (!slot.clock) {
        slot.clock = std::make_shared<SystemClock>();
    }
    return slot.clock->now();
}

void Clock::setCurrent(std::shared_ptr<Clock> clock) {
    ClockSlot& slot = clockSlot();
    // Declared outside the locked block so that, if this is the last owner, the old clock's
    // destructor runs with the slot unlocked.
    std::shared_ptr<Clock> previous;
    {
        std::lock_guard<std::mutex> lock(slot.mutex);
        previous = std::move(slot.clock);
        slot.clock = clock ? std::move(clock) : std::make_shared<SystemClock>();
    }
}

} // namespace platform
