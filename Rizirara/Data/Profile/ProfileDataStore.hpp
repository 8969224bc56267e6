#pragma once

#include <functional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// A profile data-store type: its class-level operation, held by the
// repository instead of an instance.
struct ProfileDataStore {
    using GetProfile = std::function<void(const std::string& accountId, const std::string& subscriberId,
                                          veltro::ConnectionManager::SuccessBlock success,
                                          veltro::ConnectionManager::FailureBlock failure)>;
    GetProfile getProfile;
};

} // namespace rizirara
