#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltroui {

RoundedCheckbox::RoundedCheckbox() {
    setCornerRadius(12.0);
    setBorderWidth(1.0);
    // The flip comes first and the box then tells of its change as a value
    // change rather than a second touch-up-inside: a listener reads the new
    // state either way, and a touch sent from inside the touch's own actions
    // would run this flip again.
    addAction(platform::ControlEvent::touchUpInside, [this] {
        setSelected(!isSelected());
        sendActions(platform::ControlEvent::valueChanged);
    });
}

std::string RoundedCheckbox::spokenText() const {
    const std::string state = isChecked() ? "checked" : "not checked";
    return accessibilityLabel().empty() ? state : accessibilityLabel() + ", " + state;
}

} // namespace veltroui
