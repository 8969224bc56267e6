#pragma once

#include "Platform/UI/TextRange.hpp"

#include <string>

namespace platform {

// The one edit that turns a text into another, in user-perceived characters:
// what a keystroke, a paste or a deletion in a Qt text widget did to the text.
class QtTextDifference {
public:
    TextRange replaced;     // graphemes of the old text
    std::string inserted;   // what stands there now

    static QtTextDifference between(const std::string& before, const std::string& after);
};

} // namespace platform
