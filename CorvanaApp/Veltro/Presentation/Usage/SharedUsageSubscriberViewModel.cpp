/*
 * Joins the answer's shared buckets with one line's own buckets while the object is built, then
 * answers lookups from the resulting sharedUsageList without going back to the buckets. Entries
 * follow the order of the shared buckets and their items. A null bucket or item in either input
 * list is passed over.
 */
#include "CorvanaApp/Veltro/Presentation/Usage/SharedUsageSubscriberViewModel.hpp"

#include "Rizirara/Domain/Usage/UsageBucket.hpp"
#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"

namespace veltro {

SharedUsageSubscriberViewModel::SharedUsageSubscriberViewModel(
    std::string subscriberId, std::string subscriberMdn,
    const std::vector<std::shared_ptr<rizirara::UsageBucket>>& sharedUsageBucketList,
    const std::vector<std::shared_ptr<rizirara::UsageBucket>>& individualUsageBucketList)
    : subscriberId(std::move(subscriberId)), subscriberMdn(std::move(subscriberMdn)) {
    for (const auto& shared : sharedUsageBucketList) {
        if (!shared) continue;
        std::shared_ptr<rizirara::UsageBucket> own;
        for (const auto& individual : individualUsageBucketList) {
            if (individual && individual->key == shared->key) {
                own = individual;
                // Only the first own bucket of a key counts: a later one with the same key is not
                // tried, even when this one holds no matching item.
                break;
            }
        }
        if (!own) continue;
        for (const auto& item : shared->usageLineItemList) {
            if (!item) continue;
            for (const auto& mine : own->usageLineItemList) {
                // A shared item with 10 units used, matched by an own item with 3, gives one entry
                // with totalUsedUnits 10 and individualUsedUnits 3.
                if (mine && mine->usageCategoryCode == item->usageCategoryCode &&
                    mine->expirationDate == item->expirationDate) {
                    sharedUsageList.push_back(std::make_shared<SharedUsageViewModel>(shared->key, *item, mine->usedUnits));
                    break;
                }
            }
        }
    }
}

std::shared_ptr<SharedUsageViewModel> SharedUsageSubscriberViewModel::getUsageCategory(
    const std::string& usageBucketKey, const rizirara::UsageCategoryEntity& entity) const {
    for (const auto& shared : sharedUsageList) {
        // Stricter than the pairing in the constructor: name, group name and soc were taken from
        // the shared item, so an own item that was paired by code and date still gets null here if
        // one of them differs.
        if (shared->usageBucketKey == usageBucketKey && shared->categoryCode == entity.usageCategoryCode &&
            shared->categoryName == entity.usageCategoryName &&
            shared->categoryGroupName == entity.usageCategoryGroupName && shared->soc == entity.soc &&
            shared->expirationDate == entity.expirationDate) {
            return shared;
        }
    }
    return nullptr;
}

} // namespace veltro
