#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The usage request of the gateway; the answer is handed on raw.
class UsageDataStoreProtocol {
public:
    virtual ~UsageDataStoreProtocol() = default;
    virtual void getUsage(const std::string& accountId, const std::string& subscriberId,
                          veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
