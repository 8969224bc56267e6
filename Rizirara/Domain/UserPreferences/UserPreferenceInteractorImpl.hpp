#pragma once

#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractor.hpp"

namespace rizirara {

class UserPreferenceInteractorImpl : public UserPreferenceInteractor {
public:
    UserPreferenceInteractorImpl() = default;

    // Goes to a new UserPreferenceRepositoryImpl; exactly one closure is called.
    void saveUserLocationPreference(std::shared_ptr<UserPreference> pref, VoidBlock success,
                                    FailureBlock failure) override;

    // Whether the remote configuration lets the location framework run: yes
    // without "veltroLocationSDKstatus" (or with an empty one), else only for
    // exactly "true".
    static bool isLocationSDKAvailable();
};

} // namespace rizirara
