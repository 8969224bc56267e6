/*
 * Flattens one shared usage item into plain fields, next to the bucket key and the line's own use
 * that the caller supplies.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/SharedUsageViewModel.hpp"

#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"

namespace veltro {

// The entity is read only during construction, so it need not outlive this object. The tier info
// is the exception to the copied values: it stays the same object the entity points to.
SharedUsageViewModel::SharedUsageViewModel(std::string usageBucketKey,
                                           const rizirara::UsageCategoryEntity& usageCategoryEntity,
                                           std::optional<std::string> individualUsedUnits)
    : usageBucketKey(std::move(usageBucketKey)),
      categoryCode(usageCategoryEntity.usageCategoryCode),
      categoryName(usageCategoryEntity.usageCategoryName),
      categoryGroupName(usageCategoryEntity.usageCategoryGroupName),
      soc(usageCategoryEntity.soc),
      includedUnits(usageCategoryEntity.includedUnits),
      totalUsedUnits(usageCategoryEntity.usedUnits),
      expirationDate(usageCategoryEntity.expirationDate),
      individualUsedUnits(std::move(individualUsedUnits)),
      currentTierInfo(usageCategoryEntity.currentTierInfo) {}

} // namespace veltro
