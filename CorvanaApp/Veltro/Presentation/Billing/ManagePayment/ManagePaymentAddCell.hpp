#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class Button;
class Label;
}

namespace veltro {

// A title and an add button: the row that offers to add a payment method.
// Filled from a ListRowAddPaymentDetailItem, or by a screen that writes the
// title and attaches its own actions (the wallet). Interface file
// "ManagePaymentAddCell".
class ManagePaymentAddCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "ManagePaymentAddCell";

    ManagePaymentAddCell();
    static std::shared_ptr<ManagePaymentAddCell> make();
    // Safe to call again.
    static void registerNib();

    std::shared_ptr<platform::Label> titleLabel() const { return titleLabel_; }
    std::shared_ptr<platform::Button> addButton() const { return addButton_; }
    std::function<void()> buttonPressedEventBlock;

    // An add-payment item gives its title and closure; every item then reaches the base.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // An add-payment item: its closure, the title in the platform's black (not
    // the kit's softer appBlackColor) in the light extra-large font, a white
    // row. Any other item changes nothing.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // The add button's touch: runs the closure, when there is one.
    void buttonTouchUpInside();
    // The content view becomes one button element labelled with the title shown now.
    void setCustomAccessibility();

private:
    std::shared_ptr<platform::Label> titleLabel_;
    std::shared_ptr<platform::Button> addButton_;
};

} // namespace veltro
