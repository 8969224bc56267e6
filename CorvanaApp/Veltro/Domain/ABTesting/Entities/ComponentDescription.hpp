#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace veltro {

// The debug log's text of an A/B-test record: "{", one "\n    name: value"
// per field (an absent value writes nothing after the name), "\n}".
inline std::string describeComponent(
    std::initializer_list<std::pair<const char*, std::optional<std::string>>> fields) {
    std::string text = "{";
    for (const auto& [name, value] : fields) {
        text += "\n    ";
        text += name;
        text += ": ";
        if (value) text += *value;
    }
    return text + "\n}";
}

} // namespace veltro
