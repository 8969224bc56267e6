/*
 * Decodes the upgrade eligibility of an account's lines and answers whether a back-end error is
 * among them. The outer entity reads the list, and each line splits into its subscription and its
 * eligibility, each decoded from its own nested object. Required keys are read with `decode`; the
 * device type, the details and the failure code are read leniently, so that one unknown value
 * there does not lose the whole answer.
 */
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

#include <algorithm>
#include <string_view>

namespace rizirara {

using UpgradeLine = UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo;
using Eligibility = UpgradeLine::UpgradeEligiblityInfo;

namespace {

UpgradeLine::SubscriptionInfo::SalesDeviceType lineDeviceType(const veltro::KeyedDecodingContainer& container) {
    using Type = UpgradeLine::SubscriptionInfo::SalesDeviceType;
    const auto type = container.decodeIfPresent<std::string>("deviceType").value_or("");
    // "Tablets" gives `tablets`, while a text outside the table, such as "Watch", gives `others`.
    return veltro::fromRawValue<Type>(std::string_view(type)).value_or(Type::others);
}

} // namespace

UpgradeLine::SubscriptionInfo::SubscriptionInfo(const veltro::Decoder& decoder)
    : deviceType(lineDeviceType(decoder.container())),
      subscriberId(decoder.container().decode<std::string>("subscriberId")),
      ptn(decoder.container().decode<std::string>("ptn")),
      subscriberDisplayName(decoder.container().decode<std::string>("subscriberDisplayName")),
      itemId(decoder.container().decode<std::string>("itemId")),
      itemModelName(decoder.container().decode<std::string>("itemModelName")) {}

// The status is required inside the details, but the details are optional to their owner: an
// unknown status leaves them absent there and does not fail the line.
Eligibility::UpgradeEligibilityDetails::UpgradeEligibilityDetails(const veltro::Decoder& decoder)
    : upgradeEligiblityStatus(decoder.container().decode<EligiblityStatus>("upgradeEligiblityStatus")),
      eligibilityDate(decoder.container().decodeIfPresent<std::string>("eligibilityDate")) {}

Eligibility::UpgradeEligiblityInfo(const veltro::Decoder& decoder)
    : eligibilityDetermined(decoder.container().decode<bool>("eligibilityDetermined")),
      upgradeEligibilityDetails(
          decoder.container().decodeIfPresentOptional<UpgradeEligibilityDetails>("upgradeEligibilityDetails")),
      eligibilityDeterminationFailureCode(
          decoder.container().decodeIfPresentOptional<FailureCode>("eligibilityDeterminationFailureCode")) {}

UpgradeLine::SubscriberUpgradeInfo(const veltro::Decoder& decoder)
    : subscriptionInfo(decoder.container().memberDecoder("subscriptionInfo")),
      upgradeEligiblityInfo(decoder.container().memberDecoder("upgradeEligiblityInfo")) {}

// The count is kept as received and is not compared with the length of the list.
UpgradeEligibilityInfoEntity::UpgradeEligibilityInfoEntity(const veltro::Decoder& decoder)
    : ban(decoder.container().decode<std::string>("ban")),
      totalSubscriberCount(decoder.container().decode<std::int64_t>("totalSubscriberCount")),
      subscriberUpgradeInfo(decoder.container().decode<std::vector<UpgradeLine>>("subscriberUpgradeInfo")) {}

// One matching line is enough, and an empty list gives false.
bool UpgradeEligibilityInfoEntity::isEAIError() const {
    return std::any_of(subscriberUpgradeInfo.begin(), subscriberUpgradeInfo.end(), [](const UpgradeLine& line) {
        // Comparing an empty optional with a value gives false, so a line without a failure code,
        // or with one that could not be read, does not count.
        return line.upgradeEligiblityInfo.eligibilityDeterminationFailureCode == Eligibility::FailureCode::EAI_ERROR;
    });
}

} // namespace rizirara
