#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>
#include <optional>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
class ImageView;
class Label;
class View;
} // namespace platform
namespace veltroui {
class CorvanaButton;
}

namespace veltro {

// A package's device (nib "DeviceCell"): the package kind with its icon, the
// device picture, up to four lines, an optional inline button and a left and
// a right button. In a table it shows a `DeviceCellItem`; screens also load
// the nib as a plain view and fill the outlets and the three actions
// themselves: they fill the views the outlets give (the cell makes its own
// views, layout being code), so the outlets have getters alone.
class DeviceCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "DeviceCell";

    DeviceCell();

    std::shared_ptr<platform::ImageView> packageTypeImage() const { return packageTypeImage_; }
    std::shared_ptr<ornamentable::StyledLabel> packageTypeLabel() const { return packageTypeLabel_; }
    std::shared_ptr<platform::View> topDivider() const { return topDivider_; }
    std::shared_ptr<platform::ImageView> deviceImageView() const { return deviceImageView_; }
    std::shared_ptr<ornamentable::StyledLabel> label1() const { return label1_; }
    std::shared_ptr<ornamentable::StyledLabel> label2() const { return label2_; }
    std::shared_ptr<ornamentable::StyledLabel> label3() const { return label3_; }
    std::shared_ptr<ornamentable::StyledLabel> label4() const { return label4_; }
    std::shared_ptr<platform::Button> inlineButton() const { return inlineButton_; }
    std::shared_ptr<platform::View> bottomDivider() const { return bottomDivider_; }
    std::shared_ptr<platform::Button> leftButton() const { return leftButton_; }
    std::shared_ptr<veltroui::CorvanaButton> rightButton() const { return rightButton_; }
    std::shared_ptr<platform::View> buttonSeparator() const { return buttonSeparator_; }

    // What the buttons do; absent ones do nothing.
    std::function<void()> leftButtonBlock;
    std::function<void()> rightButtonBlock;
    std::function<void()> inlineButtonAction;

    // The buttons' taps. The inline button's handler is `inlineButtonTapped`,
    // not its closure field's name: C++ cannot give a member function and a
    // field one name.
    virtual void cancelClicked();
    virtual void rightButtonClicked();
    virtual void inlineButtonTapped();

    // Hides the inline button, clears the background, gives both buttons'
    // titles the medium body font, greys the dividers and connects the buttons.
    void awakeFromNib() override;
    // Fills the row from a DeviceCellItem; a row of another kind keeps what
    // it showed. An item without an inline action hides the inline button and
    // drops its action, so a reused row shows only what its item holds.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    static void showOrHideLabel(ornamentable::StyledLabel& label, const std::optional<platform::AttributedString>& text);

    std::shared_ptr<platform::ImageView> packageTypeImage_;
    std::shared_ptr<ornamentable::StyledLabel> packageTypeLabel_;
    std::shared_ptr<platform::View> topDivider_;
    std::shared_ptr<platform::ImageView> deviceImageView_;
    std::shared_ptr<ornamentable::StyledLabel> label1_;
    std::shared_ptr<ornamentable::StyledLabel> label2_;
    std::shared_ptr<ornamentable::StyledLabel> label3_;
    std::shared_ptr<ornamentable::StyledLabel> label4_;
    std::shared_ptr<platform::Button> inlineButton_;
    std::shared_ptr<platform::View> bottomDivider_;
    std::shared_ptr<platform::Button> leftButton_;
    std::shared_ptr<veltroui::CorvanaButton> rightButton_;
    std::shared_ptr<platform::View> buttonSeparator_;
};

} // namespace veltro
