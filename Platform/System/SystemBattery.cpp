/*
 * Answers battery queries by reading small text files afresh on each call; only the folder and the
 * monitoring flag are kept between calls. Both level() and state() first check the flag, then let
 * batteryDir() pick the supply and firstLine() read one of its files. Whatever cannot be found or
 * read ends as -1 or unknown, not as an error.
 */
#include "Platform/System/SystemBattery.hpp"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

namespace platform {
namespace {

std::optional<std::string> firstLine(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::string line;
    // An empty file gives nullopt here, while a blank first line gives an empty string.
    if (!in || !std::getline(in, line)) {
        return std::nullopt;
    }
    while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
        line.pop_back();
    }
    return line;
}

} // namespace

SystemBattery::SystemBattery(std::filesystem::path powerSupplyDir) : root_(std::move(powerSupplyDir)) {}

void SystemBattery::setMonitoringEnabled(bool enabled) {
    monitoring_ = enabled;
}

bool SystemBattery::isMonitoringEnabled() const {
    return monitoring_;
}

std::filesystem::path SystemBattery::batteryDir() const {
    std::error_code ec;
    std::vector<std::filesystem::path> supplies;
    // A missing or unreadable folder sets `ec` instead of throwing, which ends the loop and leaves
    // the supplies found so far.
    for (std::filesystem::directory_iterator it(root_, ec), end; !ec && it != end; it.increment(ec)) {
        supplies.push_back(it->path());
    }
    // Directory order is unspecified; sorting makes each call pick the same battery when there are
    // several, BAT0 before BAT1.
    std::sort(supplies.begin(), supplies.end());
    for (const auto& supply : supplies) {
        if (firstLine(supply / "type") == std::optional<std::string>("Battery")) {
            return supply;
        }
    }
    return {};
}

float SystemBattery::level() const {
    if (!monitoring_) {
        return -1.0f;
    }
    auto dir = batteryDir();
    auto text = dir.empty() ? std::nullopt : firstLine(dir / "capacity");
    int percent = -1;
    if (!text || std::from_chars(text->data(), text->data() + text->size(), percent).ec != std::errc() ||
        percent < 0) {
        return -1.0f;
    }
    // "87" gives 0.87, and a reading of "104" is capped to 1.0.
    return static_cast<float>(std::min(percent, 100)) / 100.0f;
}

BatteryState SystemBattery::state() const {
    if (!monitoring_) {
        return BatteryState::unknown;
    }
    auto dir = batteryDir();
    auto status = dir.empty() ? std::nullopt : firstLine(dir / "status");
    if (!status) {
        return BatteryState::unknown;
    }
    if (*status == "Charging") return BatteryState::charging;
    if (*status == "Full") return BatteryState::full;
    if (*status == "Discharging" || *status == "Not charging") return BatteryState::unplugged;
    return BatteryState::unknown;
}

} // namespace platform
