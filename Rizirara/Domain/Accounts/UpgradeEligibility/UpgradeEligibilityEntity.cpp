/*
 * Decodes the upgrade answer and works out which of its two amounts is the one to pay.
 */
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

std::optional<double> UpgradeEligibilityEntity::getPayableAmount() const {
    // Without a buyout amount there is no result, even when a turn-in amount is known.
    if (!buyoutAmount) {
        return std::nullopt;
    }
    const double buyout = *buyoutAmount;
    // With a buyout of 200 and a turn-in of 50 the result is 50. With a turn-in of 0, or of 300,
    // the test fails and the buyout of 200 is used below.
    if (turnInOrGiveBackAmount && buyout > *turnInOrGiveBackAmount && *turnInOrGiveBackAmount > 0) {
        return turnInOrGiveBackAmount;
    }
    if (buyout > 0) {
        return buyout;
    }
    // Reached when the buyout is zero or negative, so a returned amount is above zero.
    return std::nullopt;
}

UpgradeEligibilityEntity::UpgradeEligibilityEntity(const veltro::Decoder& decoder) {
    auto container = decoder.container();
    eligible = container.decodeIfPresent<bool>("eligible");
    subsidy = container.decodeIfPresent<bool>("subsidy");
    subsidyEligibleDate = container.decodeIfPresent<std::string>("subsidyEligibleDate");
    lease = container.decodeIfPresent<bool>("lease");
    leaseEligibleDate = container.decodeIfPresent<std::string>("leaseEligibleDate");
    installmentBilling = container.decodeIfPresent<bool>("installmentBilling");
    installmentBillingEligibleDate = container.decodeIfPresent<std::string>("installmentBillingEligibleDate");
    // The one field with a default: missing reads as false, while the other fields stay empty and
    // so keep "not given" apart from false or 0.
    earlyUpgradeEligible = container.decodeIfPresent<bool>("earlyUpgradeEligible").value_or(false);
    contractType = container.decodeIfPresent<std::string>("contractType");
    turnInOrGiveBackEligible = container.decodeIfPresent<bool>("turnInOrGiveBackEligible");
    turnInOrGiveBackAmount = container.decodeIfPresent<double>("turnInOrGiveBackAmount");
    buyoutAmount = container.decodeIfPresent<double>("buyoutAmount");
    hasMultipleContracts = container.decodeIfPresent<bool>("hasMultipleContracts");
}

} // namespace rizirara
