/*
 * Reads and writes a price plan through one table that pairs each JSON key with a field, so both
 * directions always use the same keys.
 */
#include "Rizirara/Domain/Usage/PlanInfoEntity.hpp"

#include <array>
#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Domain/Common/JSONFieldReader.hpp"

namespace rizirara {

namespace {

// Pointers to members let the loops reach a field of whichever record they are given. A new text
// field needs a row here, and the array size of 7 must grow with it.
const std::array<std::pair<const char*, std::optional<std::string> PlanInfoEntity::*>, 7> kFields{{
    {"pricePlanChangeType", &PlanInfoEntity::pricePlanChangeType},
    {"pricePlanChangeDate", &PlanInfoEntity::pricePlanChangeDate},
    {"pricePlanCode", &PlanInfoEntity::pricePlanCode},
    {"pricePlanName", &PlanInfoEntity::pricePlanName},
    {"planType", &PlanInfoEntity::planType},
    {"sharedUsageExclusionInd", &PlanInfoEntity::sharedUsageExclusionInd},
    {"isSingleSubOnSharedPlan", &PlanInfoEntity::isSingleSubOnSharedPlan},
}};

} // namespace

std::shared_ptr<PlanInfoEntity> PlanInfoEntity::fromDictionary(const nlohmann::json& dictionary) {
    std::shared_ptr<PlanInfoEntity> info(new PlanInfoEntity());
    for (const auto& [key, field] : kFields) {
        (*info).*field = JSONFieldReader::string(dictionary, key);
    }
    return info;
}

nlohmann::json PlanInfoEntity::dictionaryRepresentation() const {
    auto out = nlohmann::json::object();
    for (const auto& [key, field] : kFields) {
        // Bound by reference to avoid copying the text; an absent field adds no key.
        if (const auto& value = this->*field) {
            out[key] = *value;
        }
    }
    return out;
}

} // namespace rizirara
