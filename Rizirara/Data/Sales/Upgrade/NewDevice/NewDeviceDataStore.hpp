#pragma once

#include <string>

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The catalogue lookups of the gateway; answers are handed on raw.
class NewDeviceDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~NewDeviceDataStore() = default;
    virtual void getDevices(const std::string& accountID, const std::string& subscriberID,
                            const std::string& deviceType, const std::string& filter, ShoppingEntity::Flow flow,
                            Success success, Failure failure) = 0;
    virtual void getLookupDevices(const std::string& flow, const std::string& accountId,
                                  const std::string& subscriberId, const std::string& platform, Success success,
                                  Failure failure) = 0;
    virtual void getLookupProducts(const std::string& itemId, const std::string& portInIntent,
                                   ShoppingEntity::Flow flow, const std::string& accountId,
                                   const std::string& subscriberId, Success success, Failure failure) = 0;
    virtual void getLookupItem(const std::string& itemId, const std::string& portInIntent, ShoppingEntity::Flow flow,
                               const std::string& accountId, const std::string& subscriberId,
                               const std::string& corpId, Success success, Failure failure) = 0;
};

} // namespace rizirara
