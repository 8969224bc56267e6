#pragma once

#include <string>

#include <nlohmann/json.hpp>

namespace veltro {

// A styled text: characters plus attributes (name to value: font, colour,
// paragraph style, ...) that apply over the whole text. Owned by the caller.
struct AttributedString {
    std::string text;
    nlohmann::json attributes = nlohmann::json::object();
};

} // namespace veltro
