#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowProgressGraphItem::ListRowProgressGraphItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_USAGE_PROGRESS_BAR.identifier,
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      mainTitle(std::move(params.mainTitle)),
      leftTitle(std::move(params.leftTitle)),
      rightTitle(std::move(params.rightTitle)),
      graphValue(params.graphValue) {}

} // namespace veltro
