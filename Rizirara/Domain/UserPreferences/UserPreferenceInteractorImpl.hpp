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
    // exactly "true". The switch is there to stop the framework, so a
    // document that does not name it has not stopped it; any other text
    // ("false", "True" as well) does.
    static bool isLocationSDKAvailable();
};

} // namespace rizirara
