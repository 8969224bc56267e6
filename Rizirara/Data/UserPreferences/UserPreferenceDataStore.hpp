/*
 * Lets UserPreferenceRepositoryImpl send a choice without depending on the network code.
 */
#pragma once

#include <memory>
#include <string>

#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The gateway request of the location-sharing choice; hands the raw answer on.
class UserPreferenceDataStore {
public:
    virtual ~UserPreferenceDataStore() = default;

    // The ids and time stamp are passed beside the choice, not read from it. The network
    // implementation takes a null `pref` as not allowed and an empty time stamp as now.
    virtual void saveUserLocationPreference(const std::shared_ptr<UserPreference>& pref, const std::string& accountId,
                                            const std::string& subscriberId, const std::string& timeStamp,
                                            veltro::ConnectionManager::SuccessBlock success,
                                            veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
