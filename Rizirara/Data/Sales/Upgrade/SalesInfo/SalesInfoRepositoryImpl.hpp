#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoDataStore.hpp"
#include "Rizirara/Domain/Sales/SalesInfo/SalesInfoRepository.hpp"

namespace rizirara {

// The eligibility answers of the session's account (and, for the contract
// termination, of its current line), cached on disk with the sales gateway
// lifetime. An upgrade-eligibility answer in which the back end failed for a
// line is kept, and reported as error_EXTERNAL by every read of it.
//
// The account is the session's at each call, not the one of the moment the
// repository was made: an interactor kept across a sign-in or a change of
// account would otherwise ask with an empty or a former account id and be
// answered, from the cache too, with another account's lines. The cache keys
// keep their parts apart with "|" (the account and line of a contract
// termination; the account, promotion code, ESN and product id of a
// trade-in): parts run together ("P" + "1E1" and "P1" + "E1") would answer
// one device's question with another's kept answer, and one line id alone
// would answer for that line under another account.
class SalesInfoRepositoryImpl : public SalesInfoRepository {
public:
    SalesInfoRepositoryImpl();
    explicit SalesInfoRepositoryImpl(std::shared_ptr<SalesInfoDataStore> dataStore) : dataStore(std::move(dataStore)) {}

    void getContractTerminationInfo(ContractTerminationBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) override;
    void getUpgradeEligibilityInfo(UpgradeEligibilityBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getAddLineEligibilityInfo(AddLineEligibilityBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) override;
    void getTradeInEligibilityInfo(const std::string& promoCode, const std::string& tradeInESN,
                                   const std::string& tradeInProductID, TradeInEligibilityBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<SalesInfoDataStore> dataStore;
};

} // namespace rizirara
