/*
 * Reads one settings row from a dictionary, taking each key on its own so that one bad entry does
 * not affect the others.
 */
#include "CorvanaApp/Carrier/Domain/Settings/SettingEntity.hpp"

namespace veltro {

SettingEntity::SettingEntity(const platform::PropertyDictionary& setting) {
    auto entry = [&](const char* key) -> const platform::PropertyValue* {
        auto found = setting.find(key);
        return found == setting.end() ? nullptr : &found->second;
    };
    if (auto visible = entry("isVisible"); visible && visible->asBool()) isVisible = *visible->asBool();
    if (auto text = entry("name"); text && text->asString()) name = *text->asString();
    if (auto kind = entry("type"); kind && kind->asString()) {
        // Text that names no kind becomes Unknown; the row itself is kept.
        type = settingTypeFromRawValue(*kind->asString()).value_or(SettingType::Unknown);
    }
    if (auto stored = entry("value")) value = *stored;
    // Assigned in both cases, because the member's default is empty text rather than none.
    auto id = entry("identifier");
    identifier = id && id->asString() ? std::optional<std::string>(*id->asString()) : std::nullopt;
}

} // namespace veltro
