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

// What must become of the device contract of a line before it is upgraded:
// whether it has to be settled and the ways of settling it offered.
class ContractTerminationInfoEntity : public veltro::BaseEntity {
public:
    // The ways of settling the old device's contract (raw values in the table below).
    enum class ContractTerminationOption {
        loanPayOff,
        leasePayOff,
        loanGiveBack,
        leaseTurnIn,
        createPPOIB,
        retainPPOIB,
        noReturnDeviceFee,
    };

    struct SubscriptionInfo {
        SubscriptionInfo(std::string itemId, std::string currentDeviceESN, std::optional<std::string> openContractItemID,
                         std::optional<std::string> openContractESN);
        explicit SubscriptionInfo(const veltro::Decoder& decoder);

        const std::string itemId;
        const std::string currentDeviceESN;
        const std::optional<std::string> openContractItemID;
        const std::optional<std::string> openContractESN;
    };

    struct ContractTerminationOptions {
        explicit ContractTerminationOptions(const veltro::Decoder& decoder);

        const ContractTerminationOption contractTerminationOption;
        const std::optional<double> contractTerminationTodaysAmount;
        const std::optional<double> contractTerminationMonthlyAmount;
        const std::optional<double> contractTerminationStampTax;
        const std::optional<std::int64_t> contractTerminationDurationInMonths;
        // The effective day in the device locale's short date style; absent
        // when the answer gives no "yyyy-MM-dd" date.
        const std::optional<std::string> contractTerminationEffectiveDate;
        const std::optional<double> contractTerminationUnbilledAmount;
        const bool contractCancelledPPOIB;
    };

    struct ContractTerminationInfo {
        enum class ContractTerminationStatus { notEligibleToTerminate, noNeedToTerminate, mandatoryToTerminate };

        explicit ContractTerminationInfo(const veltro::Decoder& decoder);

        const ContractTerminationStatus contractTerminationStatus;
        const std::vector<ContractTerminationOptions> contractTerminationOptions;
    };

    struct ContractSubscriptionTerminationInfo {
        explicit ContractSubscriptionTerminationInfo(const veltro::Decoder& decoder);

        // Declared in reading order, the status before the line's ids:
        // `const` members are set in declaration
        // order, and the answer is read status first.
        const ContractTerminationInfo contractTerminationInfo;
        const SubscriptionInfo subscriptionInfo;
    };

    // Fails when the answer's list of lines is empty: there is then no line to describe.
    explicit ContractTerminationInfoEntity(const veltro::Decoder& decoder);

    // The first line of the answer.
    const ContractSubscriptionTerminationInfo contractSubscriptionTerminationInfo;

private:
    static ContractSubscriptionTerminationInfo firstLine(const veltro::Decoder& decoder);
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::ContractTerminationInfoEntity::ContractTerminationOption> {
    using K = rizirara::ContractTerminationInfoEntity::ContractTerminationOption;
    static constexpr std::array<std::pair<K, std::string_view>, 7> table{{
        {K::loanPayOff, "LOAN_PAY_OFF"},
        {K::leasePayOff, "LEASE_PAY_OFF"},
        {K::loanGiveBack, "LOAN_GIVE_BACK"},
        {K::leaseTurnIn, "LEASE_TURN_IN"},
        {K::createPPOIB, "CREATE_PPO_IB"},
        {K::retainPPOIB, "RETAIN_PPO_IB"},
        {K::noReturnDeviceFee, "NO_DEVICE_RETURN_FEE"},
    }};
};

template <>
struct RawValues<rizirara::ContractTerminationInfoEntity::ContractTerminationInfo::ContractTerminationStatus> {
    using K = rizirara::ContractTerminationInfoEntity::ContractTerminationInfo::ContractTerminationStatus;
    static constexpr std::array<std::pair<K, std::string_view>, 3> table{{
        {K::notEligibleToTerminate, "NOT_ELIGIBLE_TO_TERMINATE"},
        {K::noNeedToTerminate, "NO_NEED_TO_TERMINATE"},
        {K::mandatoryToTerminate, "MANDATORY_TO_TERMINATE"},
    }};
};
} // namespace veltro
