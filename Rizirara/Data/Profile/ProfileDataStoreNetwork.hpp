#pragma once

#include <string>

#include "Rizirara/Data/Profile/ProfileDataStore.hpp"

namespace rizirara {

// GET the profile of a line through a connection manager of its own.
class ProfileDataStoreNetwork {
public:
    ProfileDataStoreNetwork() = default;

    static void getProfile(const std::string& accountId, const std::string& subscriberId,
                           veltro::ConnectionManager::SuccessBlock success,
                           veltro::ConnectionManager::FailureBlock failure);
    // This type as a repository holds it.
    static ProfileDataStore type();
};

} // namespace rizirara
