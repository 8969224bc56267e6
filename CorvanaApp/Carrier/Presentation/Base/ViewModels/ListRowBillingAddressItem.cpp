#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowBillingAddressItem.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/AccountPreferencesBillingViewModel.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowBillingAddressItem::ListRowBillingAddressItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .action = params.action,
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_08.identifier,
                   .style = params.style}),
      buttonTitle(std::move(params.buttonTitle)),
      editButtonClickedBlock(std::move(params.editButtonClickedBlock)),
      cardViewData(std::move(params.cardViewData)),
      isComplete(params.isComplete),
      incompleteText(std::move(params.incompleteText)) {
    action = rizirara::Action::ENABLED;
}

std::optional<std::string> ListRowBillingAddressItem::addressBlock() const {
    const auto& data = cardViewData;
    if (!data || !data->billingAddress1 || !data->city || !data->phoneNumber || !data->state || !data->zipcode) {
        return std::nullopt;
    }
    std::string text = *data->billingAddress1;
    if (data->billingAddress2) text += " " + *data->billingAddress2;
    return text + "\n" + *data->city + ", " + *data->state + " " + *data->zipcode + "\n" + *data->phoneNumber;
}

} // namespace veltro
