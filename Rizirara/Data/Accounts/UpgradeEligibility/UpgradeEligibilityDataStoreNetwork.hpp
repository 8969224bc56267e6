#pragma once

#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityDataStore.hpp"

namespace rizirara {

// Sends through a gateway manager of its own.
class UpgradeEligibilityDataStoreNetwork : public UpgradeEligibilityDataStore {
public:
    void getUpgradeEligibility(const std::string& accountId, const std::string& subscriberId,
                               veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
