#pragma once

#include <string>

#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The eligibility lookups of the gateway: JSON, unsigned; only the
// contract-termination lookup names a version.
class SalesInfoDataStoreNetwork : public veltro::BaseDataStore, public SalesInfoDataStore {
public:
    SalesInfoDataStoreNetwork() = default;

    // The header the contract-termination lookup names its answer's version with.
    static constexpr const char* VERSION = "version";
    static constexpr const char* VERSION_VALUE = "v2";

    void getContractTerminationInfo(const std::string& accountId, const std::string& subscriberId, Success success,
                                    Failure failure) override;
    void getUpgradeEligibilityInfo(const std::string& accountId, Success success, Failure failure) override;
    void getTradeInEligibilityInfo(const std::string& accountID, const std::string& promoCode,
                                   const std::string& tradeInESN, const std::string& tradeInProductID, Success success,
                                   Failure failure) override;
    void getAddLineEligibilityInfo(const std::string& accountId, Success success, Failure failure) override;
};

} // namespace rizirara
