/*
 * Hands the row's common fields to the list-row base and keeps the button's fields here.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow29DetailItem.hpp"

namespace veltro {

// A template not given becomes an empty text, not some default cell identifier, so the caller has
// to name one.
ListRow29DetailItem::ListRow29DetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = std::move(params.template_).value_or(""),
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      buttonTitle(std::move(params.buttonTitle)),
      buttonTapEventBlock(std::move(params.buttonTapEventBlock)),
      hideButton(params.hideButton) {}

} // namespace veltro
