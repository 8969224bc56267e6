/*
 * Fills the address row with a shipping method, recipient and address from its row item. The lines
 * and the set of details come unchanged from the address row, so this class adds only texts and
 * its own bottom space.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/ShippingInformationCell.hpp"

#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/ShippingInformationRowItem.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro {

// 78 becomes the bottom space while details show; the incomplete presentation replaces it with 15.
ShippingInformationCell::ShippingInformationCell() : AddressInformationCell(kCompleteBottom) {}

std::shared_ptr<ShippingInformationCell> ShippingInformationCell::make() {
    auto cell = std::make_shared<ShippingInformationCell>();
    cell->awakeFromNib();
    return cell;
}

void ShippingInformationCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

void ShippingInformationCell::configure(const std::shared_ptr<veltroui::ListRowItem>& item) {
    auto row = std::dynamic_pointer_cast<ShippingInformationRowItem>(item);
    if (!row) return;
    // Texts are written even when the item is incomplete: the labels are then merely hidden, and a
    // later complete() shows them without another configuration.
    subTitle1()->setText(row->shippingMethod);
    subTitle2()->setText(row->name);
    addressLabel()->setText(row->address);
    cityLabel()->setText(row->city);
    stateLabel()->setText(row->state);
    zipLabel()->setText(row->zip);
    finishConfiguration(item, row->incompleteText, row->isComplete);
}

} // namespace veltro
