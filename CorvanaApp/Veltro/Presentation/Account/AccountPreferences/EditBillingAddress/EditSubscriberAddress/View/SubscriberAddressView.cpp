/*
 * Stacks three labels of the same font style from top to bottom, and registers a factory for the
 * stack under kNibName. No text is set here; it is put in through the label getters.
 */
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/SubscriberAddressView.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/CellOutlets.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro {

SubscriberAddressView::SubscriberAddressView()
    : title_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      address_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)),
      cityStateZip_(CellOutlets::styledLabel(ornamentable::FontStyle::Body1)) {
    setAxis(Axis::vertical);
    setSpacing(2.0);
    setLayoutMargins({4.0, 16.0, 4.0, 16.0});
    addArrangedSubview(title_);
    addArrangedSubview(address_);
    addArrangedSubview(cityStateZip_);
}

void SubscriberAddressView::registerNib() {
    // Only the first call registers; later ones return here, so calling it again is harmless.
    if (platform::Nib::exists(kNibName)) return;
    // The factory returns a list with one new view, whose labels are its own.
    platform::Nib::registerNib(
        kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{std::make_shared<SubscriberAddressView>()}; });
}

} // namespace veltro
