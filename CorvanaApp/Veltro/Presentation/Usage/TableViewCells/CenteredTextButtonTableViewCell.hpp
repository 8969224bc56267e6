#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace platform {
class Button;
class ImageView;
} // namespace platform

namespace veltro {

// One centred text button with an accessory image beside it (nib
// "CenteredTextButtonTableViewCell"). As a list-row cell it takes a button
// row item: its title on the button, its tap block on a tap. Screens that
// load it from the nib style the button and add their own action.
class CenteredTextButtonTableViewCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "CenteredTextButtonTableViewCell";

    CenteredTextButtonTableViewCell();
    static std::shared_ptr<CenteredTextButtonTableViewCell> make();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<platform::Button> actionButton() const { return actionButton_; }
    std::shared_ptr<platform::ImageView> accessoryImage() const { return accessoryImage_; }

    // Runs on a tap of the button; replaced by every binding.
    std::function<void()> buttonTapEventBlock;
    void buttonTapped();
    // Wires the button's tap (once).
    void awakeFromNib() override;

    // A button row item: title, tap block, no row selection for an inactive row.
    // Any other item changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    std::shared_ptr<platform::Button> actionButton_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
    bool wired_ = false;
};

} // namespace veltro
