/*
 * Interface between the upgrade-eligibility repository and whatever fetches the raw answer, which
 * comes back through one of two connection closures.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class UpgradeEligibilityDataStore {
public:
    virtual ~UpgradeEligibilityDataStore() = default;
    // Takes a definite line id; falling back to the current line is the repository's work.
    virtual void getUpgradeEligibility(const std::string& accountId, const std::string& subscriberId,
                                       veltro::ConnectionManager::SuccessBlock success,
                                       veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
