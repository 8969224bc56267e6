/*
 * Fills a plan and its lines from a decoder, taking the plan's key names from the CodingKeys table
 * in the header and the lines' keys from literals here.
 */
#include "Rizirara/Domain/PlansAndServices/IndividualPlanEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

namespace {

// Turns an enumerator into the key as sent: planName gives "name", basePrice gives
// "totalBasePrice".
std::string key(IndividualPlanEntity::CodingKeys codingKey) { return std::string(veltro::rawValue(codingKey)); }

} // namespace

IndividualPlanEntity::SubscriptionEntity::SubscriptionEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    subscriptionId_ = container.decode<std::string>("subscriptionId");
    // A missing flag stays empty, which callers can tell from a sent false.
    taxInclusiveInd_ = container.decodeIfPresent<bool>("taxInclusiveInd");
}

IndividualPlanEntity::IndividualPlanEntity(const veltro::Decoder& decoder) {
    using K = CodingKeys;
    auto container = decoder.container();
    planCode_ = container.decode<std::string>(key(K::planCode));
    planId_ = container.decode<std::string>(key(K::planId));
    spanishLongDesc_ = container.decode<std::string>(key(K::spanishLongDesc));
    spanishPlanTypeDesc_ = container.decode<std::string>(key(K::spanishPlanTypeDesc));
    // Each element is built by the SubscriptionEntity constructor above, so every line needs its
    // subscriptionId.
    subscriptionList_ = container.decode<std::vector<SubscriptionEntity>>(key(K::subscriptionList));
    basePrice_ = container.decode<double>(key(K::basePrice));
    finalPrice_ = container.decode<double>(key(K::finalPrice));
    planName_ = container.decode<std::string>(key(K::planName));
    planDescription_ = container.decode<std::string>(key(K::planDescription));
}

} // namespace rizirara
