/*
 * Splits the parameters between the base row and the two buttons.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"

namespace veltro {

// The base is initialized before the members, and each movable field is moved from exactly once,
// so no initializer reads an emptied value. Action and style are simply copied.
TwoButtonsDetailItem::TwoButtonsDetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = std::move(params.template_),
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      leftButtonTitle(std::move(params.leftButtonTitle)),
      rightButtonTitle(std::move(params.rightButtonTitle)),
      leftBtnTapEventBlock(std::move(params.leftBtnTapEventBlock)),
      rightBtnTapEventBlock(std::move(params.rightBtnTapEventBlock)) {}

} // namespace veltro
