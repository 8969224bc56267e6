/*
 * Builds a list row whose template is fixed, so a caller cannot direct it to another cell.
 */
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow30DetailItem.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// The title goes to the base and titleLabel stays here; neither stands in for the other when
// absent.
ListRow30DetailItem::ListRow30DetailItem(Params params)
    : ListRowItem({.id = std::move(params.id),
                   .title = std::move(params.title),
                   .subTitle = std::move(params.subTitle),
                   .action = params.action,
                   .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_30.identifier,
                   .style = params.style,
                   .extra = std::move(params.extra)}),
      titleLabel(std::move(params.titleLabel)),
      circleColor(params.circleColor) {}

} // namespace veltro
