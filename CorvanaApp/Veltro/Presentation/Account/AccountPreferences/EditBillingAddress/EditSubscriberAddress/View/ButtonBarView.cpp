/*
 * Builds a horizontal bar with a label first and a button after it, and registers a factory for it
 * under kNibName. The constructor sets neither the texts nor the button's action; whoever holds
 * the bar reaches both parts through its getters.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Nib.hpp"
#include "VeltroUICommon/Style/Colors.hpp"

namespace veltro {

ButtonBarView::ButtonBarView()
    : title_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)), button_(std::make_shared<platform::Button>()) {
    setAxis(Axis::horizontal);
    setSpacing(8.0);
    setLayoutMargins({8.0, 16.0, 8.0, 16.0});
    title_->setAccessibilityIdentifier("buttonBar.count");
    button_->setAccessibilityIdentifier("buttonBar.selectAll");
    button_->setTitleColor(veltroui::Colors::appBlueColor());
    button_->setTintColor(veltroui::Colors::appBlueColor());
    addArrangedSubview(title_);
    addArrangedSubview(button_);
}

void ButtonBarView::registerNib() {
    // A repeated call finds the name and leaves the first factory in place.
    if (platform::Nib::exists(kNibName)) return;
    // Each run of the factory makes a new bar, so two bars never share a label or a button.
    platform::Nib::registerNib(kNibName,
                               [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<ButtonBarView>()}; });
}

} // namespace veltro
