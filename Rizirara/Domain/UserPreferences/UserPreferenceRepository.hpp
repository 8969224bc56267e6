#pragma once

#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"

namespace rizirara {

// Delivery of the location-sharing choice to the gateway.
class UserPreferenceRepository {
public:
    virtual ~UserPreferenceRepository() = default;

    virtual void saveUserLocationPreference(std::shared_ptr<UserPreference> pref, VoidBlock success,
                                            FailureBlock failure) = 0;
};

} // namespace rizirara
