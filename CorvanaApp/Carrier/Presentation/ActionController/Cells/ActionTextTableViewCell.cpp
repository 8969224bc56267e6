#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

namespace {
constexpr platform::Color kTextRowDefaultGrey{237.0 / 255.0, 237.0 / 255.0, 237.0 / 255.0, 1.0};
constexpr double kTextRowSeparatorHeight = 1.0;
} // namespace

ActionTextTableViewCell::ActionTextTableViewCell(CellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)),
      bgView_(std::make_shared<platform::RoundedCornersView>()),
      titleLbl_(std::make_shared<platform::Label>()) {
    titleLbl_->setTextAlignment(platform::TextAlignment::center);
    bgView_->setLayoutMargins({18, 16, 18, 16});
    bgView_->addSubview(titleLbl_);
    auto separator = std::make_shared<platform::View>();
    separator->setTag(kSeparatorTag);
    separator->setFixedHeight(kTextRowSeparatorHeight);
    separator->setBackgroundColor(veltroui::Colors::dividerGray());
    // The content view is a column: the row's background, then the line under it.
    if (auto column = std::dynamic_pointer_cast<platform::StackView>(contentView())) {
        column->addArrangedSubview(bgView_);
        column->addArrangedSubview(separator);
    } else {
        contentView()->addSubview(bgView_);
        contentView()->addSubview(separator);
    }
}

void ActionTextTableViewCell::setRoundingPosition(RoundingPosition position) {
    roundingPosition_ = position;
    setNeedsLayout();
}

void ActionTextTableViewCell::setCellTintColor(std::optional<platform::Color> color) {
    cellTintColor_ = color;
    setNeedsLayout();
}

void ActionTextTableViewCell::setBgColor(std::optional<platform::Color> color) {
    bgColor_ = color;
    setNeedsLayout();
}

void ActionTextTableViewCell::setRadius(double radius) {
    radius_ = radius;
    setNeedsLayout();
}

void ActionTextTableViewCell::setEnabled(bool enabled) {
    enabled_ = enabled;
    updateCellState();
}

void ActionTextTableViewCell::pinBackgroundInsideSides() {
    auto margins = contentView()->layoutHints().margins;
    margins.left = kSideInset;
    margins.right = kSideInset;
    contentView()->setLayoutMargins(margins);
}

void ActionTextTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    setAccessibilityTraits(platform::AccessibilityTraits::button);
    if (!bgColor_) bgColor_ = kTextRowDefaultGrey;
    bgView_->setBackgroundColor(bgColor_);
}

void ActionTextTableViewCell::setSelected(bool selected, bool animated) {
    platform::TableViewCell::setSelected(selected, animated);
}

void ActionTextTableViewCell::updateCellState() {
    if (!titleLbl_) return;
    if (enabled_) {
        titleLbl_->setTextColor(cellTintColor_.value_or(platform::Color::black()));
        setUserInteractionEnabled(true);
    } else {
        titleLbl_->setTextColor(veltroui::Colors::gray5());
        setUserInteractionEnabled(false);
    }
}

void ActionTextTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto bounds = frame();
    bgView_->setFrame({kSideInset, 0, std::max(0.0, bounds.width - 2 * kSideInset), bounds.height});
    bgView_->setBackgroundColor(bgColor_);
    // A table cell here has no selected-background view (the window draws a
    // pressed row in its own grey), so the 206 grey and the second mask have
    // no view to go to.
    updateCellState();

    // Nothing of an earlier position stays: no mask, square corners, the line shown.
    contentMask_.reset();
    bgView_->setCornerRadius(0);
    bgView_->setRoundedCorners(Corners::all);
    bgView_->setClipsToBounds(false);
    auto separator = contentView()->viewWithTag(kSeparatorTag);
    if (separator) separator->setHidden(false);

    std::uint32_t corners = 0;
    switch (roundingPosition_) {
        case RoundingPosition::none:
            return;
        case RoundingPosition::all:
            bgView_->setCornerRadius(radius_);
            bgView_->setClipsToBounds(radius_ > 0);
            return;
        case RoundingPosition::top:
            corners = Corners::topLeft | Corners::topRight;
            break;
        case RoundingPosition::bottom:
            corners = Corners::bottomLeft | Corners::bottomRight;
            if (separator) separator->setHidden(true);
            break;
    }
    contentMask_ = RoundedMask{{kSideInset, 0, bounds.width - 2 * kSideInset, bounds.height}, corners, radius_};
    // The window cuts no view to a path, but it draws a view's rounded
    // corners: the background fills the mask's rectangle exactly (9 points in
    // from either side, the row's height) and holds the title, so it is drawn
    // with the mask's corners rounded and the others square, which is what
    // the cut shows.
    bgView_->setCornerRadius(radius_);
    bgView_->setRoundedCorners(corners);
    bgView_->setClipsToBounds(radius_ > 0);
    setNeedsDisplay();
}

} // namespace veltro
