#pragma once

#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"

#include <functional>
#include <memory>

namespace ornamentable {
class StyledLabel;
}
namespace platform {
class Button;
class ImageView;
} // namespace platform

namespace veltro {

// One line of the cart details (nib "DueInfoCell"): a title on the left, an
// amount (or a second text) on the right, and a promotion marker and an
// information button that start hidden; only promotion lines show them.
class DueInfoCell : public veltroui::ListRowTableViewCell {
public:
    static constexpr const char* kNibName = "DueInfoCell";
    static constexpr const char* kPromoImage = "promo_icon";
    static constexpr const char* kInfoImage = "ToolTip";

    DueInfoCell();
    // Makes the nib loadable by name (Utils::getViewFromNib).
    static void registerNib();

    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::Button> infoButton() const { return infoButton_; }
    std::shared_ptr<platform::ImageView> promoImage() const { return promoImage_; }

    // What the information button runs when no handler of its own is attached.
    void setButtonTapEventBlock(std::function<void()> block) { buttonTapEventBlock_ = std::move(block); }
    void infoButtonClicked();

    void awakeFromNib() override;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Button> infoButton_;
    std::shared_ptr<platform::ImageView> promoImage_;
    std::function<void()> buttonTapEventBlock_;
};

} // namespace veltro
