#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace ornamentable {
class StyledLabel;
}

namespace platform {
class Button;
}

namespace veltro {

class AccessibilityContainerView;

// One line of white text beside a small yellow tooltip button; a tap on the
// button runs the row's callback. The assistive technology reads the row as
// one button named after its text.
class ListRowTableViewCell11 : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ListRowTableViewCell11";
    static constexpr const char* kTooltipImage = "tooltip-yellow";

    ListRowTableViewCell11();

    // The outlets are read-only and held by the cell, where a nib's are weak
    // and settable: the cell builds its views itself (layout is code), and a
    // view set from outside would not be the one laid out in the row.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Button> button() const { return button_; }
    std::shared_ptr<AccessibilityContainerView> containerView() const { return containerView_; }
    // What a tap on the button runs; none runs nothing.
    std::function<void()> buttonPressedEventBlock;

    // Runs the callback when there is one.
    virtual void buttonTouchUpInside();
    // The row reads as one button named after its text.
    virtual void setCustomAccessibility();

    // A row with a button gives its text, button title and callback; other
    // rows leave them as they are.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // White text in the regular font, the yellow tooltip image.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    void awakeFromNib() override;
    // A reused row drops the earlier row's text, button title, image and
    // callback: a row filled from an item of another kind would otherwise
    // run the former row's tooltip.
    void prepareForReuse() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<platform::Button> button_;
    std::shared_ptr<AccessibilityContainerView> containerView_;
    bool awake_ = false;
};

} // namespace veltro
