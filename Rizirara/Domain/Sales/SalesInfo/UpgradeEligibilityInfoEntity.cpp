#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>

namespace rizirara {

using UpgradeLine = UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo;
using Eligibility = UpgradeLine::UpgradeEligiblityInfo;

UpgradeLine::SubscriptionInfo::SubscriptionInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    const auto type = container.decodeIfPresent<std::string>("deviceType").value_or("");
    deviceType = veltro::fromRawValue<SalesDeviceType>(std::string_view(type)).value_or(SalesDeviceType::others);
    subscriberId = container.decode<std::string>("subscriberId");
    ptn = container.decode<std::string>("ptn");
    subscriberDisplayName = container.decode<std::string>("subscriberDisplayName");
    itemId = container.decode<std::string>("itemId");
    itemModelName = container.decode<std::string>("itemModelName");
}

Eligibility::UpgradeEligibilityDetails::UpgradeEligibilityDetails(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    upgradeEligiblityStatus = container.decode<EligiblityStatus>("upgradeEligiblityStatus");
    eligibilityDate = container.decodeIfPresent<std::string>("eligibilityDate");
}

Eligibility::UpgradeEligiblityInfo(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    eligibilityDetermined = container.decode<bool>("eligibilityDetermined");
    upgradeEligibilityDetails = container.decodeIfPresentOptional<UpgradeEligibilityDetails>("upgradeEligibilityDetails");
    eligibilityDeterminationFailureCode =
        container.decodeIfPresentOptional<FailureCode>("eligibilityDeterminationFailureCode");
}

UpgradeLine::SubscriberUpgradeInfo(const veltro::Decoder& decoder)
    : subscriptionInfo(decoder.container().memberDecoder("subscriptionInfo")),
      upgradeEligiblityInfo(decoder.container().memberDecoder("upgradeEligiblityInfo")) {}

UpgradeEligibilityInfoEntity::UpgradeEligibilityInfoEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    ban = container.decode<std::string>("ban");
    totalSubscriberCount = container.decode<std::int64_t>("totalSubscriberCount");
    subscriberUpgradeInfo = container.decode<std::vector<UpgradeLine>>("subscriberUpgradeInfo");
}

bool UpgradeEligibilityInfoEntity::isEAIError() const {
    return std::any_of(subscriberUpgradeInfo.begin(), subscriberUpgradeInfo.end(), [](const UpgradeLine& line) {
        return line.upgradeEligiblityInfo.eligibilityDeterminationFailureCode == Eligibility::FailureCode::EAI_ERROR;
    });
}

} // namespace rizirara
