#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/SalesGatewayRead.hpp"
#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace rizirara {

namespace {

using veltro::CacheNames;

// The account is read at each call, not once when the repository is made: a
// repository made before sign-in, or kept across a change of account, would
// otherwise ask for an empty or an earlier account and file the answer under
// it, so that one account's eligibility could answer for another.
std::string currentAccountId() { return AccountsInteractor().getCurrentAccountId(); }

// Every key holds the account and parts its values with "|": joined with
// nothing between them, the trade-in of promotion "P1" and ESN "E1" would
// share an entry with that of "P" and "1E1", and one device's eligibility
// would be answered for another; a line's contract termination is filed
// under its account as well as its line for the same reason.

} // namespace

SalesInfoRepositoryImpl::SalesInfoRepositoryImpl()
    : SalesInfoRepositoryImpl(std::make_shared<SalesInfoDataStoreNetwork>()) {}

void SalesInfoRepositoryImpl::getContractTerminationInfo(ContractTerminationBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    const auto accountId = currentAccountId();
    const auto subscriberId = SubscribersInteractorImpl().getCurrentSubscriberId();
    auto read = salesGatewayRead<ContractTerminationInfoEntity>(CacheNames::contractTerminationInfo,
                                                         accountId + "|" + subscriberId,
                                                         "getContractTerminationInfo(success:failure:showStatusBlock:)",
                                                         true);
    read.send = [store = dataStore, accountId, subscriberId](auto sent, auto failed) {
        store->getContractTerminationInfo(accountId, subscriberId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesInfoRepositoryImpl::getUpgradeEligibilityInfo(UpgradeEligibilityBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    const auto accountId = currentAccountId();
    auto read = salesGatewayRead<UpgradeEligibilityInfoEntity>(CacheNames::upgradeEligibilityInfo, accountId,
                                                        "getUpgradeEligibilityInfo(success:failure:showStatusBlock:)",
                                                        true);
    read.send = [store = dataStore, accountId](auto sent, auto failed) {
        store->getUpgradeEligibilityInfo(accountId, std::move(sent), std::move(failed));
    };
    // The answer is stored before this test: a line the back end failed on
    // fails every read of the entry until it expires.
    read.run(
        [success, failure](std::shared_ptr<UpgradeEligibilityInfoEntity> record) {
            if (record->isEAIError()) {
                if (failure) failure(std::make_shared<veltro::ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL));
                return;
            }
            if (success) success(std::move(record));
        },
        failure, showStatusBlock);
}

void SalesInfoRepositoryImpl::getAddLineEligibilityInfo(AddLineEligibilityBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    const auto accountId = currentAccountId();
    auto read = salesGatewayRead<AddLineEligibilityInfoEntity>(CacheNames::addLineEligibilityInfo, accountId,
                                                        "getAddLineEligibilityInfo(success:failure:showStatusBlock:)",
                                                        false);
    read.send = [store = dataStore, accountId](auto sent, auto failed) {
        store->getAddLineEligibilityInfo(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SalesInfoRepositoryImpl::getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                                        const std::string& tradeInProductID,
                                                        TradeInEligibilityBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    const auto accountId = currentAccountId();
    auto read = salesGatewayRead<TradeInEligibilityInfoEntity>(
        CacheNames::tradeInEligibilityInfo, accountId + "|" + promoCode + "|" + tradeInESN + "|" + tradeInProductID,
        "getTradeInEligibilityInfo(promoCode:tradeInESN:tradeInProductID:success:failure:showStatusBlock:)", false);
    read.send = [store = dataStore, accountId, promoCode, tradeInESN, tradeInProductID](auto sent, auto failed) {
        store->getTradeInEligibilityInfo(accountId, promoCode, tradeInESN, tradeInProductID, std::move(sent),
                                         std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
