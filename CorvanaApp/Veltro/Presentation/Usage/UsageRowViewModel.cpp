/*
 * Moves a by-value parameter bundle into the row's fields; nothing is checked or derived here, so
 * flags, status and texts that agree with each other are the caller's duty.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/UsageRowViewModel.hpp"

namespace veltro {

UsageRowViewModel::UsageRowViewModel(Params params)
    : usageGroupName(std::move(params.usageGroupName)),
      usageType(params.usageType),
      usageStatus(params.usageStatus),
      isSubItem(params.isSubItem),
      isFooter(params.isFooter),
      isExpired(params.isExpired),
      expirationDate(std::move(params.expirationDate)),
      labelString(std::move(params.labelString)),
      dataString(std::move(params.dataString)),
      unitOfMeasureString(std::move(params.unitOfMeasureString)) {}

} // namespace veltro
