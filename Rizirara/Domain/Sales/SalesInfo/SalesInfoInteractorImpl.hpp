/*
 * Declares the interactor that stands between the flows and a sales repository. The repository is
 * shared and replaceable: one constructor creates the standard one, the other takes any
 * implementation. Beyond that pointer the class has no state, so calls do not affect one another.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractor.hpp"

namespace rizirara {

// Forwards every call to its repository, which it keeps alive until the
// call's callbacks have run.
class SalesInfoInteractorImpl : public SalesInfoInteractor {
public:
    SalesInfoInteractorImpl();
    // The pointer must not be null, since each method dereferences it without a check.
    explicit SalesInfoInteractorImpl(std::shared_ptr<SalesInfoRepository> repository)
        : salesInfoRepository(std::move(repository)) {}

    void getContractTerminationInfo(SalesInfoRepository::ContractTerminationBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override;
    void getUpgradeEligibilityInfo(SalesInfoRepository::UpgradeEligibilityBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                   const std::string& tradeInProductID,
                                   SalesInfoRepository::TradeInEligibilityBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getAddLineEligibilityInfo(SalesInfoRepository::AddLineEligibilityBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;

    // Read afresh at the start of each call: replacing it redirects later calls, while calls
    // already started go on with the repository they copied.
    std::shared_ptr<SalesInfoRepository> salesInfoRepository;
};

} // namespace rizirara
