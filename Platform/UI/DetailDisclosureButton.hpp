#pragma once

#include "Platform/UI/Button.hpp"

namespace platform {

// The round "more information" button of the system, as a pin's callout
// shows it at its right: its glyph is its own, whatever image it is given.
class DetailDisclosureButton : public Button {
public:
    static constexpr const char* kGlyph = "i";

    explicit DetailDisclosureButton(Rect frame = {}) : Button(frame) {
        setTitle(std::string(kGlyph));
        setAccessibilityLabel("More Info");
    }
};

} // namespace platform
