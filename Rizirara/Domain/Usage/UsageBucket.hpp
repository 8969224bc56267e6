#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"

namespace rizirara {

// One group of allowance lines under a key ("data", "talk", "text", "push to
// talk", or "mobile hotspot" for the hotspot lines split off their bucket).
class UsageBucket {
public:
    // The category code of a mobile-hotspot allowance.
    static constexpr const char* HOTSPOT_USAGE_CATEGORY = "VPH";

    // Empty key, two empty lists.
    UsageBucket() = default;
    // A record from every element that makes one; "VPH" records go to
    // `hotspotList` (received order), the others to `usageLineItemList`,
    // ordered by arrangeOrder with the codes CA, SD, VAH, VCH, V4H, VH.
    UsageBucket(std::string key, const std::vector<nlohmann::json>& usageCategoryList);
    // `categoryItems` unchanged as the line items; no hotspot lines.
    UsageBucket(std::string key, std::vector<std::shared_ptr<UsageCategoryEntity>> categoryItems);
    virtual ~UsageBucket() = default;

    // Records whose code is in `order` and that have no expiration date first,
    // grouped by code in the order of `order`; then every other record in the
    // order of `list`. Codes compare exactly.
    virtual std::vector<std::shared_ptr<UsageCategoryEntity>> arrangeOrder(
        const std::vector<std::shared_ptr<UsageCategoryEntity>>& list, const std::vector<std::string>& order) const;

    std::string key;
    std::vector<std::shared_ptr<UsageCategoryEntity>> usageLineItemList;
    std::vector<std::shared_ptr<UsageCategoryEntity>> hotspotList;
};

} // namespace rizirara
