/*
 * Derives the button's look from two switches and two optional sets of colours, one for the
 * enabled and one for the disabled state. The setters here store their values and then call
 * restyle(), which rebuilds everything from that state, so looks and colours can be set in either
 * order. A colour set directly on the button lasts only until the next restyle().
 */
#include "VeltroUICommon/Views/CorvanaButton.hpp"

#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltroui {

CorvanaButton::CorvanaButton() {
    setTitleFont(Fonts::semiboldRegular());
    // Half the minimum height below, so a button of 44 has fully round ends.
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
            // Comes before setLook because restyle() picks its colours by isEnabled(). The other
            // styles leave the enabled state as it is.
            setEnabled(false);
            setLook(true, false);
            break;
    }
}

void CorvanaButton::restyle() {
    setBackgroundColor(filled_ ? std::optional(Colors::appBlueColor()) : std::nullopt);
    setBorderWidth(bordered_ ? 1.0 : 0.0);
    setBorderColor(bordered_ ? std::optional(Colors::appBlueColor()) : std::nullopt);
    setTitleColor(filled_ ? Colors::appWhiteColor() : Colors::appBlueColor());
    setTitleColor(Colors::buttonInactiveTextColor(), platform::ControlState::disabled);
    // Title colours are set per control state, so both are given at once; background and border
    // have a single value, chosen below by the current state.
    if (active_.title) setTitleColor(Colors::hexString(*active_.title));
    if (inactive_.title) setTitleColor(Colors::hexString(*inactive_.title), platform::ControlState::disabled);
    const Colours& colours = isEnabled() ? active_ : inactive_;
    if (colours.background) setBackgroundColor(Colors::hexString(*colours.background));
    if (colours.border) {
        // Overrides the zero width that an unbordered look has just set.
        setBorderWidth(1.0);
        setBorderColor(Colors::hexString(*colours.border));
    }
}

void CorvanaButton::setColorStyle(const std::optional<std::string>& activeBorderColor,
                                  const std::optional<std::string>& activeBackgroundColor,
                                  const std::optional<std::string>& activeTitleColor,
                                  const std::optional<std::string>& inactiveBorderColor,
                                  const std::optional<std::string>& inactiveBackgroundColor,
                                  const std::optional<std::string>& inactiveTitleColor) {
    // Both sets are replaced whole, so an absent argument also clears a colour given earlier.
    active_ = {activeBorderColor, activeBackgroundColor, activeTitleColor};
    inactive_ = {inactiveBorderColor, inactiveBackgroundColor, inactiveTitleColor};
    restyle();
}

} // namespace veltroui
