/*
 * Interface between the sales info repository and the gateway: ids go in as plain strings, and the
 * raw connection answer or failure comes back through the callbacks. Decoding and caching are left
 * to the caller.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class SalesInfoDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~SalesInfoDataStore() = default;
    // The one lookup here that concerns a single line, hence the subscriber id beside the account
    // id.
    virtual void getContractTerminationInfo(const std::string& accountId, const std::string& subscriberId,
                                            Success success, Failure failure) = 0;
    virtual void getUpgradeEligibilityInfo(const std::string& accountId, Success success, Failure failure) = 0;
    virtual void getTradeInEligibilityInfo(const std::string& accountID, const std::string& promoCode,
                                           const std::string& tradeInESN, const std::string& tradeInProductID,
                                           Success success, Failure failure) = 0;
    virtual void getAddLineEligibilityInfo(const std::string& accountId, Success success, Failure failure) = 0;
};

} // namespace rizirara
