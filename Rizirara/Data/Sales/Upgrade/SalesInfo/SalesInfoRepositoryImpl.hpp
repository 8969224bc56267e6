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
