#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Whether a line may upgrade its device, and what turning in or buying out costs.
class UpgradeEligibilityEntity : public veltro::BaseEntity {
public:
    // The turn-in amount when it is positive and below a known buyout amount,
    // else a positive buyout amount, else nothing.
    virtual std::optional<double> getPayableAmount() const;

    explicit UpgradeEligibilityEntity(const veltro::Decoder& decoder);

    std::optional<bool> eligible;
    std::optional<bool> subsidy;
    std::optional<std::string> subsidyEligibleDate;
    std::optional<bool> lease;
    std::optional<std::string> leaseEligibleDate;
    std::optional<bool> installmentBilling;
    std::optional<std::string> installmentBillingEligibleDate;
    bool earlyUpgradeEligible = false;
    std::optional<std::string> contractType;
    std::optional<bool> turnInOrGiveBackEligible;
    std::optional<double> turnInOrGiveBackAmount;
    std::optional<double> buyoutAmount;
    std::optional<bool> hasMultipleContracts;
};

} // namespace rizirara
