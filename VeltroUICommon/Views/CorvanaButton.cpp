#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltroui {

CorvanaButton::CorvanaButton() {
    setTitleFont(Fonts::semiboldRegular());
    setCornerRadius(22.0);
    setMinimumHeight(44.0);
    restyle();
}

void CorvanaButton::setLook(bool filled, bool bordered) {
    filled_ = filled;
    bordered_ = bordered;
    restyle();
}

void CorvanaButton::apply(ButtonStyle style) {
    switch (style) {
        case ButtonStyle::primary: setLook(true, false); break;
        case ButtonStyle::secondary: setLook(false, true); break;
        case ButtonStyle::tertiary: setLook(false, false); break;
        case ButtonStyle::inactive:
            setLook(true, false);
            setEnabled(false);
            break;
    }
}

void CorvanaButton::restyle() {
    setBackgroundColor(filled_ ? std::optional(Colors::appBlueColor()) : std::nullopt);
    setBorderWidth(bordered_ ? 1.0 : 0.0);
    setBorderColor(bordered_ ? std::optional(Colors::appBlueColor()) : std::nullopt);
    setTitleColor(filled_ ? Colors::appWhiteColor() : Colors::appBlueColor());
    setTitleColor(Colors::buttonInactiveTextColor(), platform::ControlState::disabled);
}

} // namespace veltroui
