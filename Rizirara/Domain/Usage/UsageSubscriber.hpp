#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Usage/BillPeriod.hpp"
#include "Rizirara/Domain/Usage/PlanInfoEntity.hpp"
#include "Rizirara/Domain/Usage/UsageBucket.hpp"

namespace rizirara {

// One line of the usage answer: its billing cycle and its shared and
// individual buckets. A bucket holding hotspot lines is followed directly by
// a "mobile hotspot" bucket of those lines.
class UsageSubscriber {
public:
    static constexpr const char* MOBILE_HOTSPOT_KEY = "mobile hotspot";

    virtual ~UsageSubscriber() = default;

    // Nothing when "subscriberId" is not text. A bucket member whose value is
    // not an array of objects gives no bucket; `planInfo` is never filled here.
    static std::shared_ptr<UsageSubscriber> fromDictionary(const nlohmann::json& dictionary);

    std::string subscriberId;
    std::shared_ptr<BillPeriod> billPeriod;
    std::optional<long long> billSequence;
    std::shared_ptr<PlanInfoEntity> planInfo;
    std::vector<std::shared_ptr<UsageBucket>> sharedBuckets;
    std::vector<std::shared_ptr<UsageBucket>> individualBuckets;

private:
    UsageSubscriber() = default;
};

} // namespace rizirara
