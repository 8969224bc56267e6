/*
 * Keeps a settable charge and state behind one mutex and hands them out just while monitoring is
 * on, counting the readings it answers.
 */
#include "Platform/System/FakeBattery.hpp"

namespace platform {

void FakeBattery::setMonitoringEnabled(bool enabled) {
    std::lock_guard lock(mutex_);
    monitoring_ = enabled;
}

bool FakeBattery::isMonitoringEnabled() const {
    std::lock_guard lock(mutex_);
    return monitoring_;
}

float FakeBattery::level() const {
    std::lock_guard lock(mutex_);
    // With monitoring off the reading is not counted: two calls while off and one while on leave
    // readCount() at 1.
    if (!monitoring_) {
        return -1.0f;
    }
    ++reads_;
    return level_;
}

BatteryState FakeBattery::state() const {
    std::lock_guard lock(mutex_);
    if (!monitoring_) {
        return BatteryState::unknown;
    }
    ++reads_;
    return state_;
}

void FakeBattery::set(float level, BatteryState state) {
    std::lock_guard lock(mutex_);
    level_ = level;
    state_ = state;
}

int FakeBattery::readCount() const {
    std::lock_guard lock(mutex_);
    return reads_;
}

} // namespace platform
