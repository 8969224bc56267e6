#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway's plans with mandatory services; the answer is handed on raw.
class SalesPlansDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~SalesPlansDataStore() = default;
    virtual void getPlans(const std::string& accountID, const std::string& flow, const std::string& contractID,
                          const std::string& offerGroupID, const std::string& itemID, Success success,
                          Failure failure) = 0;
};

} // namespace rizirara
