/*
 * Declares the sales eligibility queries as an abstract interface whose results come back through
 * callbacks instead of return values. The success callback types are those of
 * `SalesInfoRepository`, so an implementation can pass them on without conversion.
 */
#pragma once

#include <string>

#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoRepository.hpp"

namespace rizirara {

// The eligibility questions the upgrade and add-a-line flows ask before a
// device goes into the cart.
class SalesInfoInteractor {
public:
    // Lets an implementation be destroyed through a pointer to this interface.
    virtual ~SalesInfoInteractor() = default;
    virtual void getContractTerminationInfo(SalesInfoRepository::ContractTerminationBlock success,
                                            FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getUpgradeEligibilityInfo(SalesInfoRepository::UpgradeEligibilityBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    // The one query with input of its own: the promotion, the ESN and the product id of the device
    // offered.
    virtual void getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                           const std::string& tradeInProductID,
                                           SalesInfoRepository::TradeInEligibilityBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    virtual void getAddLineEligibilityInfo(SalesInfoRepository::AddLineEligibilityBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
