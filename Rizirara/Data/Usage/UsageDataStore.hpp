#pragma once

#include "Rizirara/Data/Usage/UsageDataStoreProtocol.hpp"

namespace rizirara {

// GET of AccountEndPoint.deviceUsage through a gateway manager of its own.
class UsageDataStore : public UsageDataStoreProtocol {
public:
    void getUsage(const std::string& accountId, const std::string& subscriberId,
                  veltro::ConnectionManager::SuccessBlock success,
                  veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
