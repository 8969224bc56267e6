/*
 * Converts between row kinds and their texts through one shared table, so both directions agree.
 */
#include "CorvanaApp/Carrier/Domain/Settings/SettingType.hpp"

#include <array>
#include <utility>

namespace veltro {

namespace {

// A new kind needs an entry here and a larger array size; without one it would be written as
// "Unknown".
constexpr std::array<std::pair<SettingType, std::string_view>, 7> kSettingTypeNames{{
    {SettingType::Switch, "Switch"},
    {SettingType::Nav, "Nav"},
    {SettingType::Info, "Info"},
    {SettingType::Detail, "Detail"},
    {SettingType::ExternalURL, "ExternalURL"},
    {SettingType::InternalURL, "InternalURL"},
    {SettingType::Unknown, "Unknown"},
}};

} // namespace

std::string_view settingTypeRawValue(SettingType type) {
    for (const auto& [kind, name] : kSettingTypeNames) {
        if (kind == type) return name;
    }
    return "Unknown";
}

// Matching is exact: "Nav" is found, "nav" is not.
std::optional<SettingType> settingTypeFromRawValue(std::string_view raw) {
    for (const auto& [kind, name] : kSettingTypeNames) {
        if (name == raw) return kind;
    }
    return std::nullopt;
}

} // namespace veltro
