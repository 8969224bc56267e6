#pragma once

#include "Platform/UI/StackView.hpp"

#include <memory>

namespace platform {
class Control;
}

namespace veltro {

// A view that presents the control inside it (the last control among its
// direct subviews) as one accessibility element: for a switch, its on/off
// value and a hint that says whether it can be flipped. It is a stack view,
// so that its owner lays the caption and the control out in it.
class AccessibilityContainerView : public platform::StackView {
public:
    // One initializer: a view here is made empty and laid out by its owner,
    // with no frame to start from and no interface file to load it from.
    AccessibilityContainerView();

    // Takes its control and sets the spoken value.
    void awakeFromNib() override;
    // The container is always one accessibility element: asking otherwise changes nothing.
    void setIsAccessibilityElement(bool) override {}
    std::shared_ptr<platform::Control> uiControl() const { return uiControl_.lock(); }
    using platform::View::setAccessibilityValue;
    // For a switch: the value "on"/"off" and the hint (toggle or disabled); nothing for other controls.
    void setAccessibilityValue();
    // What activation by the assistive technology does: a disabled control
    // refuses (false); a switch moves to its other position, tells its
    // listeners as a flip by hand does (the row applies the new state: a
    // switch shown on whose setting stayed off would mislead) and speaks
    // again; a button is tapped. True otherwise.
    // The desktop's screen reader never calls this: its bridge presents the
    // wrapped control as an element of its own and acts on it directly (a
    // switch's toggle, a button's press), which the control's own actions
    // answer. It stands for a caller that activates the container itself.
    bool accessibilityActivate();

private:
    // Takes the last control among the direct subviews; deeper ones are not searched.
    void findUIControls();

    // The control found. Held weakly: the control is one of the
    // container's own subviews, which keep it; a strong hold would only
    // outlive its removal.
    std::weak_ptr<platform::Control> uiControl_;
};

} // namespace veltro
