#pragma once

#include "Platform/UI/TextControl.hpp"

namespace platform {

// Read-only text.
class Label : public TextControl {
public:
    explicit Label(Rect frame = {}) : TextControl(frame) {}
};

} // namespace platform
