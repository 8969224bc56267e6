#pragma once

#include "Platform/System/Battery.hpp"

#include <atomic>
#include <filesystem>

namespace platform {

// The host's battery from the kernel's power-supply folder: the first supply
// of type "Battery" gives the level ("capacity", percent) and the state
// ("status": Charging, Full, Discharging / Not charging). A host without a
// battery answers -1 and unknown.
class SystemBattery final : public Battery {
public:
    explicit SystemBattery(std::filesystem::path powerSupplyDir = "/sys/class/power_supply");

    void setMonitoringEnabled(bool enabled) override;
    bool isMonitoringEnabled() const override;
    float level() const override;
    BatteryState state() const override;

private:
    std::filesystem::path batteryDir() const;

    const std::filesystem::path root_;
    std::atomic<bool> monitoring_{false};
};

} // namespace platform
