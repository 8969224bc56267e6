#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowFourTextItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

ListRowFourTextItem::ListRowFourTextItem(Params&& params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .action = params.action,
                   .actionURI = std::move(params.actionURI),
                   .template_ = std::move(params.template_)
                                    .value_or(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_07.identifier),
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      address(std::move(params.address)),
      cityStateZip(std::move(params.cityStateZip)),
      phoneNumber(std::move(params.phoneNumber)),
      salesFilter(params.salesFilter),
      repairFilter(params.repairFilter),
      spanishFilter(params.spanishFilter),
      paymentFilter(params.paymentFilter),
      distance(std::move(params.distance)),
      latitude(params.latitude),
      longitude(params.longitude),
      showInventory(params.showInventory),
      inventoryTitle(std::move(params.inventoryTitle)) {}

ListRowFourTextItem::ListRowFourTextItem(std::string cellTemplate)
    : ListRowItem({.template_ = std::move(cellTemplate)}) {}

} // namespace veltro
