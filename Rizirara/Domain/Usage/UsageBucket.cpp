/*
 * Turns the raw allowance elements of one bucket into records, splits the hotspot lines from the
 * rest and puts the rest into display order. Elements that give no record are dropped before the
 * split, so neither list built from JSON holds a null pointer.
 */
#include "Rizirara/Domain/Usage/UsageBucket.hpp"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <utility>

namespace rizirara {

UsageBucket::UsageBucket(std::string key, const std::vector<nlohmann::json>& usageCategoryList) : key(std::move(key)) {
    for (const auto& element : usageCategoryList) {
        auto entity = UsageCategoryEntity::fromDictionary(element);
        if (!entity) {
            continue;
        }
        if (entity->usageCategoryCode == HOTSPOT_USAGE_CATEGORY) {
            hotspotList.push_back(std::move(entity));
        } else {
            usageLineItemList.push_back(std::move(entity));
        }
    }
    // arrangeOrder is virtual, but during construction this class's version runs, not an override
    // in a derived class.
    usageLineItemList = arrangeOrder(usageLineItemList, {"CA", "SD", "VAH", "VCH", "V4H", "VH"});
}

UsageBucket::UsageBucket(std::string key, std::vector<std::shared_ptr<UsageCategoryEntity>> categoryItems)
    : key(std::move(key)), usageLineItemList(std::move(categoryItems)) {}

// With the constructor's codes, a list of VH, CA with an expiration date, SD and XX becomes SD,
// VH, CA, XX. The list must hold no null pointers, and a code repeated in `order` would repeat its
// records.
std::vector<std::shared_ptr<UsageCategoryEntity>> UsageBucket::arrangeOrder(
    const std::vector<std::shared_ptr<UsageCategoryEntity>>& list, const std::vector<std::string>& order) const {
    std::vector<std::shared_ptr<UsageCategoryEntity>> arranged;
    arranged.reserve(list.size());
    for (const auto& code : order) {
        for (const auto& entity : list) {
            if (entity->usageCategoryCode == code && !entity->expirationDate) {
                arranged.push_back(entity);
            }
        }
    }
    for (const auto& entity : list) {
        const bool listed = std::find(order.begin(), order.end(), entity->usageCategoryCode) != order.end();
        // The exact opposite of the first pass's test, so a record skipped there is added here and
        // none is lost.
        if (!listed || entity->expirationDate) {
            arranged.push_back(entity);
        }
    }
    return arranged;
}

} // namespace rizirara
