#pragma once

#include "Platform/UI/Control.hpp"

namespace platform {

// A control drawn as a check box: selected is checked, and a tap runs its own
// action (which flips it). Round when its corner radius is half its height.
class CheckBox : public Control {
public:
    using Control::Control;

    bool isChecked() const { return isSelected(); }
};

} // namespace platform
