/*
 * Builds the contact row from a single arguments value, carrying both the contact texts and the
 * flag for missing details.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/PersonalInformationRowItem.hpp"

namespace veltro {

PersonalInformationRowItem::PersonalInformationRowItem(Arguments arguments)
    : veltroui::ListRowItem({.id = arguments.id}), name(std::move(arguments.name)), phone(std::move(arguments.phone)),
      email(std::move(arguments.email)), isComplete(arguments.isComplete),
      incompleteText(std::move(arguments.incompleteText)) {
    // These members are inherited and so cannot stand in the initializer list; they are set once
    // the base exists.
    title = std::move(arguments.title);
    template_ = std::move(arguments.template_);
    action = arguments.action;
    actionURI = std::move(arguments.actionURI);
}

std::shared_ptr<PersonalInformationRowItem> PersonalInformationRowItem::make(Arguments arguments) {
    return std::make_shared<PersonalInformationRowItem>(std::move(arguments));
}

} // namespace veltro
