/*
 * Adds an appointment line to the address row and offers the cell as a nib. It has no configure of
 * its own, so the texts come through the label accessors.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeliveryInformationCell.hpp"

#include "Platform/UI/Label.hpp"
#include "Platform/UI/Nib.hpp"

namespace veltro {

DeliveryInformationCell::DeliveryInformationCell()
    : AddressInformationCell(kCompleteBottom), appointmentDetailLabel_(makeLabel(ornamentable::FontStyle::Body1)) {
    // The base constructors have already added the address lines, so the appointment comes last.
    addLines({appointmentDetailLabel_});
}

std::shared_ptr<DeliveryInformationCell> DeliveryInformationCell::make() {
    auto cell = std::make_shared<DeliveryInformationCell>();
    cell->awakeFromNib();
    return cell;
}

void DeliveryInformationCell::registerNib() {
    platform::Nib::registerNib(kNibName, [] { return std::vector<std::shared_ptr<platform::View>>{make()}; });
}

} // namespace veltro
