/*
 * Describes the upgrade answer as nested read-only records, together with the tables that link its
 * enums to the texts of the service. An account holds lines, and a line pairs a subscription with
 * its eligibility. The `RawValues` specialisations at the end must be visible wherever these enums
 * are decoded, which is why they stand in the header next to the types.
 */
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// Which lines of an account may upgrade their device: one entry per line,
// with its current device and its eligibility.
class UpgradeEligibilityInfoEntity : public veltro::BaseEntity {
public:
    // Its const members rule out assignment: a vector of lines can be built and copied, but
    // sorting it or erasing from its middle does not compile.
    struct SubscriberUpgradeInfo {
        // Who uses the line and which device is on it; apart from the device type, each value is
        // required.
        struct SubscriptionInfo {
            enum class SalesDeviceType { smartPhones, featuredPhones, tablets, laptops, wearable, wearableWithSIM, others };

            explicit SubscriptionInfo(const veltro::Decoder& decoder);

            // Read first, as the answer is checked: `others` when the answer
            // names no known category.
            const SalesDeviceType deviceType;
            const std::string subscriberId;
            const std::string ptn;
            const std::string subscriberDisplayName;
            const std::string itemId;
            const std::string itemModelName;
        };

        // Either the eligibility was determined and the details say how, or a failure code may
        // give the reason. The decoder does not enforce this pairing, so test each optional before
        // use.
        struct UpgradeEligiblityInfo {
            // A new code needs an enumerator here, a row in its table below and a larger array
            // size there; until then it reads as absent.
            enum class FailureCode {
                SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN,
                SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES,
                PENDING_UPGRADE_TRANSACTION,
                SUBSCRIBER_IN_CART,
                EAI_ERROR,
            };

            struct UpgradeEligibilityDetails {
                enum class EligiblityStatus { UPGRADE_ELIGIBLE, EARLY_UPGRADE_ELIGIBLE, NOT_UPGRADE_ELIGIBLE };

                explicit UpgradeEligibilityDetails(const veltro::Decoder& decoder);

                // The key is read with this exact spelling, as is `upgradeEligiblityInfo`, while
                // `upgradeEligibilityDetails` is spelled differently; keep the key texts as they
                // are.
                const EligiblityStatus upgradeEligiblityStatus;
                // "yyyy-MM-dd" as received.
                const std::optional<std::string> eligibilityDate;
            };

            explicit UpgradeEligiblityInfo(const veltro::Decoder& decoder);

            const bool eligibilityDetermined;
            // Both are absent when the answer's value cannot be read.
            const std::optional<UpgradeEligibilityDetails> upgradeEligibilityDetails;
            const std::optional<FailureCode> eligibilityDeterminationFailureCode;
        };

        explicit SubscriberUpgradeInfo(const veltro::Decoder& decoder);

        // Decoded before the eligibility, because members are initialised in declaration order.
        const SubscriptionInfo subscriptionInfo;
        const UpgradeEligiblityInfo upgradeEligiblityInfo;
    };

    explicit UpgradeEligibilityInfoEntity(const veltro::Decoder& decoder);

    // Whether a line reports that the back end failed to determine it.
    bool isEAIError() const;

    // Fixed once decoded: the service and the screens share one record.
    const std::string ban;
    // The service's own figure; use the size of the list below for loops.
    const std::int64_t totalSubscriberCount;
    const std::vector<SubscriberUpgradeInfo> subscriberUpgradeInfo;
};

} // namespace rizirara

namespace veltro {
// A specialisation has to be declared in the namespace of its primary template, hence the return
// to `veltro`.
template <>
struct RawValues<rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::SubscriptionInfo::SalesDeviceType> {
    using K = rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::SubscriptionInfo::SalesDeviceType;
    // The texts follow no single pattern: "Featured Phone" is singular, "wearable" is lower case,
    // and `wearableWithSIM` has a wholly different text. They cannot be derived from the
    // enumerator names.
    static constexpr std::array<std::pair<K, std::string_view>, 7> table{{
        {K::smartPhones, "Smart Phones"},
        {K::featuredPhones, "Featured Phone"},
        {K::tablets, "Tablets"},
        {K::laptops, "Laptops"},
        {K::wearable, "wearable"},
        {K::wearableWithSIM, "Connected Device with Voice"},
        {K::others, "others"},
    }};
};

template <>
struct RawValues<rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::UpgradeEligiblityInfo::FailureCode> {
    using K = rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::UpgradeEligiblityInfo::FailureCode;
    // The size must equal the number of rows. A sixth row would not compile, but a missing one
    // would leave a zeroed entry that pairs the first enumerator with an empty text.
    static constexpr std::array<std::pair<K, std::string_view>, 5> table{{
        {K::SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN, "SUBSCRIBER_HAS_BOTH_LEASE_LOAN_OPEN"},
        {K::SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES, "SUBSCRIBER_HAS_MULTIPLE_OPEN_LEASES"},
        {K::PENDING_UPGRADE_TRANSACTION, "PENDING_UPGRADE_TRANSACTION"},
        {K::SUBSCRIBER_IN_CART, "SUBSCRIBER_IN_CART"},
        {K::EAI_ERROR, "EAI_ERROR"},
    }};
};

// Lets `decode` turn the status text into the enum; enumerator and text are the same word here, so
// a renamed enumerator must still keep its text.
template <>
struct RawValues<rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::UpgradeEligiblityInfo::
                     UpgradeEligibilityDetails::EligiblityStatus> {
    using K = rizirara::UpgradeEligibilityInfoEntity::SubscriberUpgradeInfo::UpgradeEligiblityInfo::
        UpgradeEligibilityDetails::EligiblityStatus;
    static constexpr std::array<std::pair<K, std::string_view>, 3> table{{
        {K::UPGRADE_ELIGIBLE, "UPGRADE_ELIGIBLE"},
        {K::EARLY_UPGRADE_ELIGIBLE, "EARLY_UPGRADE_ELIGIBLE"},
        {K::NOT_UPGRADE_ELIGIBLE, "NOT_UPGRADE_ELIGIBLE"},
    }};
};
} // namespace veltro
