#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class ZidizadeExperienceDataStore {
public:
    virtual ~ZidizadeExperienceDataStore() = default;
    // Posts the report's JSON for the account and line; exactly one callback.
    virtual void submitSummary(const std::string& accountID, const std::string& subscriberID,
                               const std::string& postData, veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
