#pragma once

#include "Rizirara/Data/UserPreferences/UserPreferenceDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// PUT of the choice ("True" or "False"; none counts as "False") and its time
// stamp in the query, without a body, through the gateway manager.
class UserPreferenceDataStoreNetwork : public veltro::BaseDataStore, public UserPreferenceDataStore {
public:
    UserPreferenceDataStoreNetwork() = default;

    void saveUserLocationPreference(const std::shared_ptr<UserPreference>& pref, const std::string& accountId,
                                    const std::string& subscriberId, const std::string& timeStamp,
                                    veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
