/*
 * Turns a usage card's Params into a list row, with the category as the base row's title and a
 * fixed template identifier.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// These initializers replace the header's false defaults: a flag left unset in Params ends up
// unset here, not false.
UsageItemViewModel::UsageItemViewModel(Params params)
    : veltroui::ListRowItem({.id = "",
                             .title = params.category,
                             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_USAGE.identifier}),
      isAWarning(params.isAWarning),
      isCritical(params.isCritical),
      isShared(params.isShared),
      lineItemLabel(std::move(params.lineItemLabel)),
      lineItemStatistics(std::move(params.lineItemStatistics)),
      lineItemUnitOfMeasure(std::move(params.lineItemUnitOfMeasure)),
      isExpanded(params.isExpanded),
      usageLineItemArray(std::move(params.usageLineItemArray)) {}

} // namespace veltro
