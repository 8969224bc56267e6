/*
 * Hosts one piece of outside content on a coloured, rounded background. The setters for colour and
 * radius only store the value and ask for layout; the layout pass then applies both, along with
 * the background's frame. Content is swapped separately by showContent, which lets a reused cell
 * drop what an earlier row put there.
 */
#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionCustomViewTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/ActionController/Cells/ActionTextTableViewCell.hpp"

#include "Platform/UI/Screen.hpp"
#include "Platform/UI/StackView.hpp"

#include <vector>

namespace veltro {

namespace {
constexpr platform::Color kCustomRowDefaultGrey{246.0 / 255.0, 246.0 / 255.0, 246.0 / 255.0, 1.0};
} // namespace

ActionCustomViewTableViewCell::ActionCustomViewTableViewCell(CellStyle style, std::string reuseIdentifier)
    : platform::TableViewCell(style, std::move(reuseIdentifier)), bgView_(std::make_shared<platform::View>()) {
    const double width = platform::Screen::main()->bounds().width;
    bgView_->setFrame({ActionTextTableViewCell::kSideInset, 0, width - 2 * ActionTextTableViewCell::kSideInset, 0});
    // In a stack the background must be an arranged subview to take part in the column's layout;
    // any other content view takes it as a plain subview.
    if (auto column = std::dynamic_pointer_cast<platform::StackView>(contentView())) {
        column->addArrangedSubview(bgView_);
    } else {
        contentView()->addSubview(bgView_);
    }
}

void ActionCustomViewTableViewCell::setBgColor(std::optional<platform::Color> color) {
    bgColor_ = color;
    setNeedsLayout();
}

void ActionCustomViewTableViewCell::setRadius(double radius) {
    radius_ = radius;
    setNeedsLayout();
}

void ActionCustomViewTableViewCell::showContent(const std::shared_ptr<platform::View>& content) {
    // The loop walks a copy of the list, because removing a view changes the background's own
    // list. Content that is already there is neither removed nor added again.
    for (const auto& shown : std::vector(bgView_->subviews())) {
        if (shown != content) shown->removeFromSuperview();
    }
    if (content && !content->isSubviewOf(*bgView_)) bgView_->addSubview(content);
}

void ActionCustomViewTableViewCell::pinBackgroundInsideSides() {
    // Starting from the current margins keeps the top and bottom values; only the sides change.
    auto margins = contentView()->layoutHints().margins;
    margins.left = ActionTextTableViewCell::kSideInset;
    margins.right = ActionTextTableViewCell::kSideInset;
    contentView()->setLayoutMargins(margins);
}

void ActionCustomViewTableViewCell::awakeFromNib() {
    platform::TableViewCell::awakeFromNib();
    // A colour set before the cell wakes is kept, and the grey fills in only when there is none.
    // Clearing the colour later does not bring the grey back.
    if (!bgColor_) bgColor_ = kCustomRowDefaultGrey;
    bgView_->setBackgroundColor(bgColor_);
}

void ActionCustomViewTableViewCell::setSelected(bool selected, bool animated) {
    platform::TableViewCell::setSelected(selected, animated);
}

void ActionCustomViewTableViewCell::layoutSubviews() {
    platform::TableViewCell::layoutSubviews();
    const auto bounds = frame();
    // A cell that has no width yet keeps its earlier background frame, as 0 - 18 would give a
    // negative width. At 390 the background is 372 wide.
    if (bounds.width > 0) {
        bgView_->setFrame({ActionTextTableViewCell::kSideInset, 0,
                           bounds.width - 2 * ActionTextTableViewCell::kSideInset, bounds.height});
    }
    bgView_->setBackgroundColor(bgColor_);
    // The corners are rounded without clipping: embedded content is not cut.
    bgView_->setCornerRadius(radius_);
    bgView_->setClipsToBounds(false);
}

} // namespace veltro
