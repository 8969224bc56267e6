#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingType.hpp"
#include "Platform/System/PropertyValue.hpp"

#include <optional>
#include <string>

namespace veltro {

// One row of the settings table. Made from a row dictionary ("isVisible",
// "name", "type", "value", "identifier"); a key that is missing or of another
// kind leaves the field at its default, but a missing identifier is none.
class SettingEntity {
public:
    SettingEntity() = default;
    explicit SettingEntity(const platform::PropertyDictionary& setting);

    bool isVisible = false;
    std::string name;
    SettingType type = SettingType::Unknown;
    // The state of a switch row, passed on as stored.
    std::optional<platform::PropertyValue> value;
    // Switch name, action id or link, by kind.
    std::optional<std::string> identifier = std::string();
};

} // namespace veltro
