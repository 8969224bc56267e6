/*
 * Configures a checkout form's text row through the field that the row hands out, holding no state
 * of its own between calls.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/SalesFormRows.hpp"

#include "CorvanaApp/Carrier/Presentation/UI/CarrierTextFieldDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowText01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"

namespace veltro {

void SalesFormRows::fillTextRow(const std::shared_ptr<ListRowText01TableViewCell>& row, const std::string& placeholder,
                                const std::string& value, platform::ReturnKeyType returnKey,
                                const std::shared_ptr<CarrierTextFieldDelegate>& delegate) {
    // A null row and a row without a field end alike: the call returns before anything is set,
    // floating title included, and the caller is not told.
    auto field = row ? row->textboxEntry() : nullptr;
    if (!field) return;
    field->setPlaceholder(placeholder);
    field->setText(value);
    field->setReturnKeyType(returnKey);
    field->set(row, delegate);
    row->setShowHeadPlaceHolder(true);
}

} // namespace veltro
