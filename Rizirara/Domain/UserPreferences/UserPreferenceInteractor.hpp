#pragma once

#include "Rizirara/Domain/UserPreferences/UserPreferenceRepository.hpp"

namespace rizirara {

// The location-sharing choice as the screens deliver it.
class UserPreferenceInteractor {
public:
    virtual ~UserPreferenceInteractor() = default;

    virtual void saveUserLocationPreference(std::shared_ptr<UserPreference> pref, VoidBlock success,
                                            FailureBlock failure) = 0;
};

} // namespace rizirara
