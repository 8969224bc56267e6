/*
 * Lays out a dot view and a label side by side and fills them from a ListRow30DetailItem; an item
 * of another type leaves both as they are. Text and dot come from configure, colours and font from
 * decorateCell. The circle view stays for the life of the cell, while the dots are subviews drawn
 * into it and cleared before a redraw and on reuse.
 */
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow30DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

namespace {
constexpr double kListRow30DotSide = 12;
// One less than drawCircle's default y of 5, so a row's dot is centred at (5, 4) and not at (5,
// 5).
constexpr double kListRow30RowDotY = 4;
} // namespace

ListRow30TableViewCell::ListRow30TableViewCell()
    : titleLabel_(ornamentable::StyledLabel::make()), circleView_(makeDotView()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    stack_->addArrangedSubview(circleView_);
    stack_->addArrangedSubview(titleLabel_);
}

std::shared_ptr<platform::View> ListRow30TableViewCell::makeDotView() {
    auto view = std::make_shared<platform::View>();
    view->setFixedWidth(kListRow30DotSide);
    view->setFixedHeight(kListRow30DotSide);
    return view;
}

void ListRow30TableViewCell::clearDots(platform::View& view) {
    // Held in a local, so the loop does not walk the view's own list while removeFromSuperview
    // changes it. Whatever is in the view goes, so it must hold nothing but dots.
    const auto dots = view.subviews();
    for (const auto& dot : dots) dot->removeFromSuperview();
}

void ListRow30TableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto dotRow = std::dynamic_pointer_cast<ListRow30DetailItem>(item)) {
        titleLabel_->setText(dotRow->titleLabel.value_or(""));
        // Configured again without being reused, the row keeps one dot.
        clearDots(*circleView_);
        // A row without a colour gets no dot, so drawCircle's green fallback does not come into
        // play here.
        if (dotRow->circleColor) drawCircle(*dotRow->circleColor, 5, kListRow30RowDotY);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRow30TableViewCell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto dotRow = std::dynamic_pointer_cast<ListRow30DetailItem>(item);
    // The base decoration is not called, so a row without a style keeps the colours it has.
    if (!dotRow || !dotRow->style) return;
    switch (*dotRow->style) {
    case veltroui::ListRowStyle::style0:
        // The dark row: its text in white, since text in the row's own black
        // would not be seen at all.
        titleLabel_->setTextColor(veltroui::Colors::appWhiteColor());
        titleLabel_->setFont(veltroui::Fonts::regularRegular());
        setBackgroundColor(veltroui::Colors::appBlackColor());
        break;
    case veltroui::ListRowStyle::style1:
        titleLabel_->setTextColor(veltroui::Colors::appBlackColor());
        setBackgroundColor(veltroui::Colors::appWhiteColor());
        break;
    default:
        break;
    }
}

void ListRow30TableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    // The label keeps its old text until configure overwrites it, with an empty string when the
    // new row has no title.
    clearDots(*circleView_);
}

void ListRow30TableViewCell::drawCircle(std::optional<platform::Color> color, double x, double y) {
    UIUtil::drawCircleWithColor(color.value_or(veltroui::Colors::appGreenColor()), *circleView_, x, y, kDotRadius);
}

} // namespace veltro
