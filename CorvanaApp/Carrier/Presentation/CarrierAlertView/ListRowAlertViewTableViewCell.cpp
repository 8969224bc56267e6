#include "CorvanaApp/Carrier/Presentation/CarrierAlertView/ListRowAlertViewTableViewCell.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CarrierAlertView.hpp"

namespace veltro {

void ListRowAlertViewTableViewCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (auto alert = std::dynamic_pointer_cast<ListRowAlertViewItem>(item)) {
        // One banner per row: the banner of an earlier configuration goes. The
        // banners stand in the cell's stack, so a kept one would show the row
        // the table used the cell for before, above this row's banner.
        removeAlertView();
        alertView_ = veltroui::CarrierAlertView::make({alert->title, alert->subTitle, alert->attributedTitle,
                                                       alert->attributedSubTitle, alert->icon, std::nullopt, {}});
        const auto background = veltroui::Colors::hexString(alert->color.value_or("#ffffff"), 1.0);
        contentView()->setBackgroundColor(background);
        stack_->addArrangedSubview(alertView_);
        setBackgroundColor(platform::Color::clear());
        setSelectionStyle(SelectionStyle::none);
    }
    veltroui::ListRowTableViewCell::configure(item);
}

void ListRowAlertViewTableViewCell::prepareForReuse() {
    veltroui::ListRowTableViewCell::prepareForReuse();
    removeAlertView();
}

void ListRowAlertViewTableViewCell::removeAlertView() {
    if (!alertView_) return;
    stack_->removeArrangedSubview(alertView_);
    alertView_->removeFromSuperview();
    alertView_.reset();
}

} // namespace veltro
