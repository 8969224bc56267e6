#pragma once

#include "Platform/System/Battery.hpp"

#include <mutex>

namespace platform {

// A settable battery for tests (full and unplugged at first). Like the
// phone's, it answers only while monitoring is on; it counts the readings made.
class FakeBattery final : public Battery {
public:
    void setMonitoringEnabled(bool enabled) override;
    bool isMonitoringEnabled() const override;
    float level() const override;
    BatteryState state() const override;

    void set(float level, BatteryState state);
    // Readings of level() or state() made while monitoring was on.
    int readCount() const;

private:
    mutable std::mutex mutex_;
    bool monitoring_ = false;
    float level_ = 1.0f;
    BatteryState state_ = BatteryState::unplugged;
    mutable int reads_ = 0;
};

} // namespace platform
