#pragma once

#include "Platform/UI/Color.hpp"
#include "Platform/UI/Geometry.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>
#include <optional>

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

    // The spacing around the button (the content's margins: top, leading,
    // bottom, trailing), as the nib set it; screens that place the content in
    // their own layout may change the current one. The four edge
    // constraints are these margins, and their four saved constants the one
    // `originalSpacing`, taken once as the cell is made.
    platform::EdgeInsets originalSpacing() const { return originalSpacing_; }
    platform::EdgeInsets spacing() const;
    void setSpacing(platform::EdgeInsets spacing);

    // Runs on a tap of the button; replaced by every binding.
    std::function<void()> buttonTapEventBlock;
    // The button's tap: runs `buttonTapEventBlock` when one is set. No
    // sender is passed: nothing would read it.
    void buttonTappedWithSender();
    // Wires the button's tap and keeps the nib's spacing (once).
    void awakeFromNib() override;

    // A button row item: title, accessory image, tap block, no row selection
    // for an inactive row; then decorateCell. Any other item changes nothing.
    void configure(const std::shared_ptr<veltroui::ListRowItem>& item) override;
    // Starts again from the nib's spacing and content background, so a reused
    // cell shows nothing of an earlier row; the page style puts the page
    // background behind the content. The button: regular font, brand colour,
    // 5 points tighter above and below than its frame, no accessory image, the
    // cell white.
    void decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) override;

private:
    static constexpr double kTightButtonSpacing = -5.0;

    std::shared_ptr<platform::Button> actionButton_;
    std::shared_ptr<platform::ImageView> accessoryImage_;
    platform::EdgeInsets originalSpacing_;
    std::optional<platform::Color> originalContentBackground_;
    bool wired_ = false;
};

} // namespace veltro
