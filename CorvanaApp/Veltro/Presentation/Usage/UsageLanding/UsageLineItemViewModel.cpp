/*
 * Turns the Params of one usage line into a list row, its name and value becoming the base row's
 * title and subtitle.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"

#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"

namespace veltro {

// The style goes to the base row and usageStyle stays in this class. A flag left unset in Params
// stays unset, not false.
UsageLineItemViewModel::UsageLineItemViewModel(Params params)
    : veltroui::ListRowItem({.id = "",
                             .title = params.itemName,
                             .subTitle = params.itemValue,
                             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_USAGE_LINE.identifier,
                             .style = params.style}),
      isAWarning(params.isAWarning),
      isCritical(params.isCritical),
      isDisplayedBold(params.isDisplayedBold),
      usageStyle(params.usageStyle) {}

} // namespace veltro
