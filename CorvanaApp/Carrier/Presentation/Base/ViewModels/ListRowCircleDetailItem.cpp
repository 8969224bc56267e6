#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCircleDetailItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowCircleDetailItem::ListRowCircleDetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CIRCLE_01.identifier,
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      titleLabel(std::move(params.titleLabel)),
      circleColor(params.circleColor) {}

} // namespace veltro
