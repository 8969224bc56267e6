/*
 * Fills a text-field row that holds data only. The shared row fields go to the base and the label,
 * text, validator and keyboard stay here; make moves its arguments into the constructor.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextField01DetailItem.hpp"

namespace veltro {

// The base takes copies, so the moves below touch only fields it never read.
ListRowTextField01DetailItem::ListRowTextField01DetailItem(Arguments a)
    : veltroui::ListRowItem({.id = a.id,
                             .title = a.title,
                             .subTitle = a.subTitle,
                             .action = a.action,
                             .template_ = a.template_,
                             .style = a.style,
                             .extra = a.extra}),
      titleLabel(std::move(a.titleLabel)),
      textFieldText(std::move(a.textFieldText)),
      textFieldValidator(std::move(a.textFieldValidator)),
      keyboardType(a.keyboardType) {}

std::shared_ptr<ListRowTextField01DetailItem> ListRowTextField01DetailItem::make(Arguments arguments) {
    return std::make_shared<ListRowTextField01DetailItem>(std::move(arguments));
}

} // namespace veltro
