/*
 * Defines where the eligibility answers come from, as an abstract interface with one callback type
 * for each kind of answer. A caller passes a success, a failure and a status callback, and on
 * success receives the decoded entity in a shared pointer.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/AddLineEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/ContractTerminationInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/TradeInEligibilityInfoEntity.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/UpgradeEligibilityInfoEntity.hpp"

namespace rizirara {

// The callbacks are `std::function` objects, so whatever they capture must be copyable. They are
// taken by value, which lets an implementation store them beyond the call.
class SalesInfoRepository {
public:
    using ContractTerminationBlock = std::function<void(std::shared_ptr<ContractTerminationInfoEntity>)>;
    using UpgradeEligibilityBlock = std::function<void(std::shared_ptr<UpgradeEligibilityInfoEntity>)>;
    using TradeInEligibilityBlock = std::function<void(std::shared_ptr<TradeInEligibilityInfoEntity>)>;
    using AddLineEligibilityBlock = std::function<void(std::shared_ptr<AddLineEligibilityInfoEntity>)>;

    virtual ~SalesInfoRepository() = default;
    virtual void getContractTerminationInfo(ContractTerminationBlock success, FailureBlock failure,
                                            ShowStatusBlock showStatusBlock) = 0;
    virtual void getUpgradeEligibilityInfo(UpgradeEligibilityBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
    // The strings come by reference: an implementation that uses them after returning has to copy
    // them first.
    virtual void getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                           const std::string& tradeInProductID, TradeInEligibilityBlock success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAddLineEligibilityInfo(AddLineEligibilityBlock success, FailureBlock failure,
                                           ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
