#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veltro {

// The kind of a settings row.
enum class SettingType {
    Switch,       // an on/off row; its value is a Boolean
    Nav,          // leads to another screen; the identifier is an action id
    Info,         // text only
    Detail,       // a detail row
    ExternalURL,  // the identifier is a link opened outside the application
    InternalURL,  // the identifier is a web link opened in the in-app web view
    Unknown,      // the type text is missing or names no kind
};

std::string_view settingTypeRawValue(SettingType type);
// The kind of a raw value; nothing for any other text.
std::optional<SettingType> settingTypeFromRawValue(std::string_view raw);

} // namespace veltro
