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

    // The cell makes its own labels, marker and button in its stack (layout is
    // code), so they are read, never replaced: a label set from outside would not
    // be in the row that is shown.
    std::shared_ptr<ornamentable::StyledLabel> titleLabel() const { return titleLabel_; }
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel() const { return subTitleLabel_; }
    std::shared_ptr<platform::Button> infoButton() const { return infoButton_; }
    std::shared_ptr<platform::ImageView> promoImage() const { return promoImage_; }

    void infoButtonClicked();

    void awakeFromNib() override;

    // What the information button runs; none at first.
    std::function<void()> buttonTapEventBlock;

private:
    std::shared_ptr<ornamentable::StyledLabel> titleLabel_;
    std::shared_ptr<ornamentable::StyledLabel> subTitleLabel_;
    std::shared_ptr<platform::Button> infoButton_;
    std::shared_ptr<platform::ImageView> promoImage_;
};

} // namespace veltro
