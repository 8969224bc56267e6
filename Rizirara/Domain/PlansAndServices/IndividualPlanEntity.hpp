/*
 * Holds one decoded plan with its lines and ties each of its fields to the key it is sent under.
 * The entity is filled by its decoding constructor and offers only const accessors afterwards.
 * CodingKeys names the fields, and the RawValues specialization at the end gives the key text that
 * the constructor looks up.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The detail answer of one plan of the account: names, descriptions, the two
// total prices as sent, and the lines on the plan. Every key is required.
class IndividualPlanEntity : public veltro::BaseEntity {
public:
    // An enumerator added here also needs a row in the table below, or it has no key text.
    enum class CodingKeys {
        planCode,
        planId,
        spanishLongDesc,
        spanishPlanTypeDesc,
        subscriptionList,
        basePrice,
        finalPrice,
        planName,
        planDescription,
    };

    // One line on the plan; unlike the plan's keys, its taxInclusiveInd may be missing.
    class SubscriptionEntity {
    public:
        // Builds a line directly from values, without a decoder.
        SubscriptionEntity(std::string subscriptionId, std::optional<bool> taxInclusiveInd)
            : subscriptionId_(std::move(subscriptionId)), taxInclusiveInd_(taxInclusiveInd) {}
        explicit SubscriptionEntity(const veltro::Decoder& decoder);

        const std::string& subscriptionId() const { return subscriptionId_; }
        std::optional<bool> taxInclusiveInd() const { return taxInclusiveInd_; }

    private:
        std::string subscriptionId_;
        std::optional<bool> taxInclusiveInd_;
    };

    explicit IndividualPlanEntity(const veltro::Decoder& decoder);

    // The accessors that return references point into the entity, so a caller that outlives it
    // must copy.
    const std::string& planCode() const { return planCode_; }
    const std::string& planId() const { return planId_; }
    const std::string& planName() const { return planName_; }
    const std::string& planDescription() const { return planDescription_; }
    const std::string& spanishLongDesc() const { return spanishLongDesc_; }
    const std::string& spanishPlanTypeDesc() const { return spanishPlanTypeDesc_; }
    double basePrice() const { return basePrice_; }
    double finalPrice() const { return finalPrice_; }
    const std::vector<SubscriptionEntity>& subscriptionList() const { return subscriptionList_; }

private:
    std::string planCode_;
    std::string planId_;
    std::string planName_;
    std::string planDescription_;
    std::string spanishLongDesc_;
    std::string spanishPlanTypeDesc_;
    double basePrice_ = 0;
    double finalPrice_ = 0;
    std::vector<SubscriptionEntity> subscriptionList_;
};

} // namespace rizirara

namespace veltro {
// Has to stand in namespace veltro, where the template belongs, and before the first use of
// rawValue with this enum, hence in the header and not in the source file.
template <>
struct RawValues<rizirara::IndividualPlanEntity::CodingKeys> {
    using K = rizirara::IndividualPlanEntity::CodingKeys;
    // The size must follow the rows: a tenth row with the 9 left does not compile, while a size
    // above the row count leaves zeroed pairs, which read as planCode with an empty key.
    static constexpr std::array<std::pair<K, std::string_view>, 9> table{{
        {K::planCode, "planCode"},
        {K::planId, "planId"},
        {K::spanishLongDesc, "spanishLongDesc"},
        {K::spanishPlanTypeDesc, "spanishPlanTypeDesc"},
        {K::subscriptionList, "subscriptionList"},
        {K::basePrice, "totalBasePrice"},
        {K::finalPrice, "totalFinalPrice"},
        {K::planName, "name"},
        {K::planDescription, "description"},
    }};
};
} // namespace veltro
