/*
 * Turns one bundle of arguments into a list row for the device summary, moving the six due texts
 * into the row's own fields.
 */
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/DeviceSummaryRowItem.hpp"

namespace veltro {

DeviceSummaryRowItem::DeviceSummaryRowItem(Arguments arguments)
    : veltroui::ListRowItem({.id = arguments.id}), dueLabel1Text(std::move(arguments.label1)),
      dueLabel2Text(std::move(arguments.label2)), dueLabel3Text(std::move(arguments.label3)),
      dueValue1Text(std::move(arguments.value1)), dueValue2Text(std::move(arguments.value2)),
      dueValue3Text(std::move(arguments.value3)) {
    // The base constructor is handed only the id, so these inherited fields are filled in the
    // body.
    title = std::move(arguments.title);
    template_ = std::move(arguments.template_);
    action = arguments.action;
    actionURI = std::move(arguments.actionURI);
}

std::shared_ptr<DeviceSummaryRowItem> DeviceSummaryRowItem::make(Arguments arguments) {
    return std::make_shared<DeviceSummaryRowItem>(std::move(arguments));
}

} // namespace veltro
