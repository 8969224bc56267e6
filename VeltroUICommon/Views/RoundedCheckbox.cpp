#include "VeltroUICommon/Views/RoundedCheckbox.hpp"

namespace veltroui {

RoundedCheckbox::RoundedCheckbox() {
    setCornerRadius(12.0);
    setBorderWidth(1.0);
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
