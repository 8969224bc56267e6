#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// What must become of the device contract of a line before it is upgraded.
// Only the kinds of settlement are here so far: the shopping session keeps
// the one the customer picked.
class ContractTerminationInfoEntity {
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
} // namespace veltro
