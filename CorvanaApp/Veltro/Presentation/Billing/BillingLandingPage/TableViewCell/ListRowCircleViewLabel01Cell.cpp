#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRowCircleViewLabel01Cell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCircleDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/UIUtil.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/BillingLandingPage/TableViewCell/ListRow30TableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {

ListRowCircleViewLabel01Cell::ListRowCircleViewLabel01Cell()
    : titleLabel_(ornamentable::StyledLabel::make()), circleView_(ListRow30TableViewCell::makeDotView()) {
    stack_->setAxis(platform::StackView::Axis::horizontal);
    stack_->setSpacing(8);
    stack_->addArrangedSubview(circleView_);
    stack_->addArrangedSubview(titleLabel_);
}

void ListRowCircleViewLabel01Cell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto circle = std::dynamic_pointer_cast<ListRowCircleDetailItem>(item)) {
        titleLabel_->setText(circle->titleLabel.value_or(""));
        titleLabel_->setTextColor(platform::Color::white());
        titleLabel_->setFont(veltroui::Fonts::regularRegular());
        setBackgroundColor(platform::Color::black());
        // A row configured again without being reused (a list that
        // refreshes the rows it shows) draws its dot once, not once more.
        ListRow30TableViewCell::clearDots(*circleView_);
        if (circle->circleColor) {
            UIUtil::drawCircleWithColor(*circle->circleColor, *circleView_, kDotX, kDotY, kDotRadius);
        }
    }
    veltroui::ListRowTableViewCell::configure(item);
}

// A list shows a row by configuring its cell and then decorating it, and the
// kit's decoration starts every row on white: left to it, the circle row's
// white text would stand on white, unseen. The row keeps the kit's look for
// its style (margins, corners, accessory) and goes back to black.
void ListRowCircleViewLabel01Cell::decorateCell(const std::shared_ptr<veltroui::ListRowItem>& item) {
    veltroui::ListRowTableViewCell::decorateCell(item);
    if (std::dynamic_pointer_cast<ListRowCircleDetailItem>(item)) setBackgroundColor(platform::Color::black());
}

void ListRowCircleViewLabel01Cell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    ListRow30TableViewCell::clearDots(*circleView_);
}

} // namespace veltro
