/*
 * Passes the four eligibility queries on to the repository and ties the repository's lifetime to
 * the callbacks. Each method takes its own shared pointer to the repository, wraps the success and
 * failure callbacks with it, and forwards the call. Results and errors are not inspected or
 * changed here.
 */
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoRepositoryImpl.hpp"

namespace rizirara {

// The concrete repository is named only in this source file, so the header depends on the
// repository interface alone.
SalesInfoInteractorImpl::SalesInfoInteractorImpl()
    : salesInfoRepository(std::make_shared<SalesInfoRepositoryImpl>()) {}

void SalesInfoInteractorImpl::getContractTerminationInfo(SalesInfoRepository::ContractTerminationBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // This local copy keeps the repository alive during the call, even if the interactor is
    // destroyed or its member is replaced meanwhile.
    auto repository = salesInfoRepository;
    // Success and failure are both wrapped, as either one may end the call. The status callback is
    // passed on unwrapped and so does not hold the repository.
    repository->getContractTerminationInfo(keepingAlive(repository, std::move(success)),
                                           keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesInfoInteractorImpl::getUpgradeEligibilityInfo(SalesInfoRepository::UpgradeEligibilityBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = salesInfoRepository;
    repository->getUpgradeEligibilityInfo(keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesInfoInteractorImpl::getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                                        const std::string& tradeInProductID,
                                                        SalesInfoRepository::TradeInEligibilityBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = salesInfoRepository;
    // The three strings go through by reference and are not kept alive by the wrappers, which
    // cover only the repository.
    repository->getTradeInEligibilityInfo(promoCode, tradeInESN, tradeInProductID,
                                          keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

void SalesInfoInteractorImpl::getAddLineEligibilityInfo(SalesInfoRepository::AddLineEligibilityBlock success,
                                                        FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto repository = salesInfoRepository;
    repository->getAddLineEligibilityInfo(keepingAlive(repository, std::move(success)),
                                          keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
