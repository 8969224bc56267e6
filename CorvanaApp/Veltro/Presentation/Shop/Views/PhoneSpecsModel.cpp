/*
 * Gives device rows the same kit identity and look through phoneSpecsRow, while the caller's
 * values pass through unchanged.
 */
#include "CorvanaApp/Veltro/Presentation/Shop/Views/PhoneSpecsModel.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

namespace {

veltroui::ListRowItem::Params phoneSpecsRow() {
    veltroui::ListRowItem::Params row;
    row.id = "";
    row.action = rizirara::Action::SELF;
    row.template_ = veltroui::ListRowCellIdentifier::PHONE_SPECS_CELL.identifier;
    row.style = veltroui::listRowStyleAtPosition(1);
    return row;
}

} // namespace

// The fixed row parameters build the kit's base first; the by-value fields are then moved into the
// second base.
PhoneSpecsModel::PhoneSpecsModel(PhoneSpecsFields values)
    : veltroui::ListRowItem(phoneSpecsRow()), PhoneSpecsFields(std::move(values)) {}

std::shared_ptr<PhoneSpecsModel> PhoneSpecsModel::make(PhoneSpecsFields values) {
    return std::make_shared<PhoneSpecsModel>(std::move(values));
}

} // namespace veltro
