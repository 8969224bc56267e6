#pragma once

#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"
#include "Platform/System/PropertyValue.hpp"

#include <memory>
#include <string>
#include <vector>

namespace veltro {

// One section of the settings table: its name and its rows in display order.
// Made from a section dictionary ("isVisible", "name", "contents": a list of
// row dictionaries); what is missing or of another kind stays at its default.
class SettingsEntity {
public:
    SettingsEntity() = default;
    explicit SettingsEntity(const platform::PropertyDictionary& section);

    bool isVisible = false;
    std::string name;
    std::vector<std::shared_ptr<SettingEntity>> contents;
};

} // namespace veltro
