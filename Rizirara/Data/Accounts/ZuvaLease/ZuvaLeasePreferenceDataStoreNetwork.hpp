#pragma once

#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceDataStore.hpp"

namespace rizirara {

// PUT of the preference through a new gateway connection manager.
class ZuvaLeasePreferenceDataStoreNetwork : public ZuvaLeasePreferenceDataStore {
public:
    ZuvaLeasePreferenceDataStoreNetwork() = default;

    void saveZuvaLeasePreference(const ZuvaLeasePreferenceEntity& zuvaLeaseEntity, const std::string& accountId,
                                 const std::string& subscriberId, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
