#pragma once

#include "Platform/UI/TextControl.hpp"

namespace platform {

// One line of editable text.
class TextField : public TextControl {
public:
    explicit TextField(Rect frame = {}) : TextControl(frame) {}
};

} // namespace platform
