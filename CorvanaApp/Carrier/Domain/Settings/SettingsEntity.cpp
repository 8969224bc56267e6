/*
 * Reads a settings section from a dictionary and builds its rows through SettingEntity, in the
 * order of the list.
 */
#include "CorvanaApp/Carrier/Domain/Settings/SettingsEntity.hpp"

namespace veltro {

SettingsEntity::SettingsEntity(const platform::PropertyDictionary& section) {
    if (auto found = section.find("isVisible"); found != section.end() && found->second.asBool()) {
        isVisible = *found->second.asBool();
    }
    if (auto found = section.find("name"); found != section.end() && found->second.asString()) {
        name = *found->second.asString();
    }
    auto found = section.find("contents");
    const auto* rows = found == section.end() ? nullptr : found->second.asArray();
    if (!rows) return;
    // Only a list made wholly of row dictionaries gives rows.
    for (const auto& row : *rows) {
        if (!row.asDictionary()) return;
    }
    // Runs only after the loop above has checked every element, so contents is either complete or
    // empty and holds no null rows.
    for (const auto& row : *rows) contents.push_back(std::make_shared<SettingEntity>(*row.asDictionary()));
}

} // namespace veltro
