#pragma once

#include <memory>

namespace platform {

enum class BatteryState { unknown, unplugged, charging, full };

// The device's battery, as the phone reports it: level and state are read
// only while monitoring is on (level -1 and state unknown otherwise, and when
// the device has no battery).
class Battery {
public:
    virtual ~Battery() = default;

    virtual void setMonitoringEnabled(bool enabled) = 0;
    virtual bool isMonitoringEnabled() const = 0;
    // 0.0 (empty) to 1.0 (full); -1.0 when unknown.
    virtual float level() const = 0;
    virtual BatteryState state() const = 0;

    // The process's battery: SystemBattery unless another was installed.
    static std::shared_ptr<Battery> shared();
    // Installs a battery for the whole process (tests); nullptr restores the system one.
    static void setShared(std::shared_ptr<Battery> battery);
};

} // namespace platform
