#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One feature of a plan.
struct PlanFeatures {
    PlanFeatures() = default;
    PlanFeatures(std::string name, std::optional<long long> charge, std::optional<std::string> socCode)
        : name(std::move(name)), charge(charge), socCode(std::move(socCode)) {}

    std::string name;
    std::optional<long long> charge;
    std::optional<std::string> socCode;

    bool operator==(const PlanFeatures&) const = default;
};

// One line on a plan.
struct PlanSubscriber {
    PlanSubscriber() = default;
    PlanSubscriber(std::optional<std::string> subscriberId, std::optional<std::string> ptn)
        : subscriberId(std::move(subscriberId)), ptn(std::move(ptn)) {}

    std::optional<std::string> subscriberId;
    std::optional<std::string> ptn;

    bool operator==(const PlanSubscriber&) const = default;
};

// One rate plan of the account as the plans answer lists it. Read member by
// member: a member of another JSON kind counts as missing, nothing is converted.
class PlanEntity : public veltro::BaseEntity {
public:
    // Put into a voice, data or text allowance the answer lacks.
    static constexpr const char* NOT_APPLICABLE = "N/A";

    // Every field but `uniqueId`, which stays absent.
    PlanEntity(std::optional<std::string> id, std::optional<std::string> name, std::optional<long long> recurringCharge,
               std::optional<std::string> voiceAllowanceAmount, std::optional<std::string> dataAllowanceAmount,
               std::optional<std::string> dataAllowanceUnits, std::optional<std::string> textAllowanceAmount,
               std::optional<std::string> planDescriptionEnglish, std::optional<std::string> planDescriptionSpanish,
               std::optional<std::vector<PlanFeatures>> features,
               std::optional<std::vector<PlanSubscriber>> subscribers);

    // Nothing when "planId" is not text. Entries of "features" and
    // "subscriptionList" that cannot be read are logged and skipped. Without a
    // "features" list, the features are the lines of the description of the
    // app language.
    static std::shared_ptr<PlanEntity> fromJSONData(const nlohmann::json& jsonData);

    std::optional<std::string> id;
    std::optional<std::string> uniqueId;
    std::optional<std::string> name;
    std::optional<long long> recurringCharge;
    std::optional<std::string> voiceAllowanceAmount;
    std::optional<std::string> dataAllowanceAmount;
    std::optional<std::string> dataAllowanceUnits;
    std::optional<std::string> textAllowanceAmount;
    std::optional<std::string> planDescriptionEnglish;
    std::optional<std::string> planDescriptionSpanish;
    std::optional<std::vector<PlanFeatures>> features;
    std::optional<std::vector<PlanSubscriber>> subscribers;

private:
    PlanEntity() = default;
};

} // namespace rizirara
