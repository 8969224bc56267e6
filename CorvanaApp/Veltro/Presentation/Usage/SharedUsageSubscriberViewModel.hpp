#pragma once

#include "CorvanaApp/Veltro/Presentation/Usage/SharedUsageViewModel.hpp"

#include <memory>
#include <string>
#include <vector>

namespace rizirara {
class UsageBucket;
}

namespace veltro {

// One line of the usage answer with its shared items: each shared item paired
// with the line's own use of it.
class SharedUsageSubscriberViewModel {
public:
    // Pairs each item of a shared bucket with the first item of the line's
    // first individual bucket of the same key that has the same category code
    // and expiration date; an item without such a partner is left out.
    SharedUsageSubscriberViewModel(std::string subscriberId, std::string subscriberMdn,
                                   const std::vector<std::shared_ptr<rizirara::UsageBucket>>& sharedUsageBucketList,
                                   const std::vector<std::shared_ptr<rizirara::UsageBucket>>& individualUsageBucketList);
    virtual ~SharedUsageSubscriberViewModel() = default;

    // The first entry of the bucket that matches the item's code, name, group
    // name, plan code and expiration date (absent equals absent only).
    std::shared_ptr<SharedUsageViewModel> getUsageCategory(
        const std::string& usageBucketKey, const rizirara::UsageCategoryEntity& individualCategoryEntity) const;

    std::string subscriberId;
    // The line's number as shown.
    std::string subscriberMdn;
    std::vector<std::shared_ptr<SharedUsageViewModel>> sharedUsageList;
};

} // namespace veltro
