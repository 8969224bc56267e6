/*
 * Flattens the nested usage, subscribers holding buckets holding items, into one list of rows in
 * the order received, and collects the plan periods in the same walk.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageViewModel.hpp"

#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageRowViewModel.hpp"
#include "Rizirara/Domain/Usage/UsageBucket.hpp"
#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "Rizirara/Domain/Usage/UsageLandingInteractor.hpp"
#include "Rizirara/Domain/Usage/UsageSubscriber.hpp"

namespace veltro {

PreviousUsageViewModel::PreviousUsageViewModel(const std::shared_ptr<rizirara::UsageEntity>& usageEntity) {
    if (!usageEntity) return;
    const rizirara::UsageLandingInteractor units;
    for (const auto& line : usageEntity->subscriberList) {
        if (!line) continue;
        for (const auto& bucket : line->individualBuckets) {
            if (!bucket) continue;
            for (const auto& item : bucket->usageLineItemList) {
                // Both dates are needed to tie an item to a period, and the amount is dereferenced
                // below; a missing name is let through.
                if (!item || !item->effectiveDate || !item->expirationDate || !item->usedUnits) continue;
                // The blank belongs to the unit, so an amount "3" with the unit text "GB" becomes
                // "3 GB", and without a unit stays "3".
                const std::string unit = item->unitOfMeasure ? " " + units.whatUnitOfMeasure(*item->unitOfMeasure) : "";
                previousUsageRowList.push_back(std::make_shared<PreviousUsageRowViewModel>(
                    bucket->key, line->subscriberId, *item->effectiveDate, *item->expirationDate,
                    item->usageCategoryName, *item->usedUnits + unit));
                // Repeated and unreadable pairs are dropped inside add, while the row itself stays
                // in the list.
                planUsageSpan_.add(*item->effectiveDate, *item->expirationDate);
            }
        }
    }
}

} // namespace veltro
