/*
 * Lets a container speak and act for the control inside it. The control has to be found before the
 * value is set, since the value is read from it.
 */
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Switch.hpp"

namespace veltro {

// Calls the base by name, because this class's own setter ignores its argument.
AccessibilityContainerView::AccessibilityContainerView() { platform::View::setIsAccessibilityElement(true); }

void AccessibilityContainerView::awakeFromNib() {
    platform::StackView::awakeFromNib();
    platform::View::setIsAccessibilityElement(true);
    findUIControls();
    setAccessibilityValue();
}

void AccessibilityContainerView::findUIControls() {
    // Walks from the back: with a caption, a switch and a button in that order, the button is
    // taken.
    for (auto it = subviews().rbegin(); it != subviews().rend(); ++it) {
        if (auto control = std::dynamic_pointer_cast<platform::Control>(*it)) {
            uiControl_ = control;
            return;
        }
    }
}

// Reads the switch once, so it has to be called again whenever the switch changes.
void AccessibilityContainerView::setAccessibilityValue() {
    auto control = std::dynamic_pointer_cast<platform::Switch>(uiControl_.lock());
    if (!control) return;
    setAccessibilityHint(control->isEnabled()
                             ? NSLocalizedAccessibilityString("Accessibility.SwitchBtn.ToggleHint", "tap hint")
                             : NSLocalizedAccessibilityString("Accessibility.SwitchControlDisabled.Lbl", "switch not enabled"));
    platform::View::setAccessibilityValue(NSLocalizedAccessibilityString(
        control->isOn() ? "Accessibility.SwitchControlON.Lbl" : "Accessibility.SwitchControlOFF.Lbl", "Switch btn on/off"));
}

bool AccessibilityContainerView::accessibilityActivate() {
    auto control = uiControl_.lock();
    if (control && !control->isEnabled()) return false;
    if (auto toggle = std::dynamic_pointer_cast<platform::Switch>(control)) {
        // The switch moves before its listeners are told, so they read the new state; the value is
        // spoken last, so it includes any change they made.
        toggle->setOn(!toggle->isOn(), true);
        toggle->sendActions(platform::ControlEvent::valueChanged);
        setAccessibilityValue();
    } else if (auto button = std::dynamic_pointer_cast<platform::Button>(control)) {
        button->sendActions(platform::ControlEvent::touchUpInside);
    }
    return true;
}

} // namespace veltro
