/*
 * Builds the shipping row from a single arguments value; the address parts stay separate fields,
 * and the completeness flag is taken as given, not worked out from them.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/ShippingInformationRowItem.hpp"

namespace veltro {

ShippingInformationRowItem::ShippingInformationRowItem(Arguments arguments)
    : veltroui::ListRowItem({.id = arguments.id}), shippingMethod(std::move(arguments.shippingMethod)),
      name(std::move(arguments.name)), address(std::move(arguments.address)), city(std::move(arguments.city)),
      state(std::move(arguments.state)), zip(std::move(arguments.zip)), isComplete(arguments.isComplete),
      incompleteText(std::move(arguments.incompleteText)) {
    // Inherited fields, assigned here since the base is constructed from the id alone.
    title = std::move(arguments.title);
    template_ = std::move(arguments.template_);
    action = arguments.action;
    actionURI = std::move(arguments.actionURI);
}

std::shared_ptr<ShippingInformationRowItem> ShippingInformationRowItem::make(Arguments arguments) {
    return std::make_shared<ShippingInformationRowItem>(std::move(arguments));
}

} // namespace veltro
