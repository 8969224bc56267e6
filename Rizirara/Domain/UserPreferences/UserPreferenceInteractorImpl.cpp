#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"

namespace rizirara {

void UserPreferenceInteractorImpl::saveUserLocationPreference(std::shared_ptr<UserPreference> pref, VoidBlock success,
                                                              FailureBlock failure) {
    auto repository = std::make_shared<UserPreferenceRepositoryImpl>();
    repository->saveUserLocationPreference(
        std::move(pref), [repository, success] { if (success) success(); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); });
}

bool UserPreferenceInteractorImpl::isLocationSDKAvailable() {
    const std::string status = veltro::ConfigManager().getStringValueForKey("veltroLocationSDKstatus");
    return status.empty() || status == "true";
}

} // namespace rizirara
