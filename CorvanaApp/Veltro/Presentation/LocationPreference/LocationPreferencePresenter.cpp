#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferencePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/LocationPreference/LocationPreferenceViewModelBuilder.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Switch.hpp"
#include "Rizirara/Data/UserPreferences/UserPreferenceRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"

namespace veltro {

namespace {

using LocationAnalytics = AnalyticsConstants::LocationPreferencesConstants;

std::string settingsSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SETTING);
}

} // namespace

std::shared_ptr<LocationPreferenceViewController> LocationPreferencePresenter::viewController() const {
    return std::dynamic_pointer_cast<LocationPreferenceViewController>(viewControllerObject());
}

void LocationPreferencePresenter::presentScene() {
    LocationPreferenceViewModelBuilder(std::static_pointer_cast<LocationPreferencePresenter>(shared_from_this())).build();
}

std::string LocationPreferencePresenter::switchState() const {
    return std::string(preferenceSwitch_ && preferenceSwitch_->isOn() ? LocationAnalytics::LOCATION_PREFERENCE_CHECKED
                                                                      : LocationAnalytics::LOCATION_PREFERENCE_UNCHECKED);
}

void LocationPreferencePresenter::savePreference() {
    auto screen = viewController();
    if (!preferenceSwitch_ || !screen) return;
    const bool on = preferenceSwitch_->isOn();
    auto preference = std::make_shared<rizirara::UserPreference>(on, std::nullopt);
    // Stored first: starting the framework reads the answer.
    platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), on);
    if (on) {
        if (auto delegate = AppDelegate::shared()) delegate->initializeLocationSDK();
    }
    deliver(preference);
    trackContinueClickAnalytics();
    // The screen's stack was presented for the question and goes as a whole.
    // Its presenter is held here: the next step may replace it in the window.
    auto navigation = screen->navigationController();
    auto presenting = navigation ? navigation->presentingViewController() : nullptr;
    if (auto block = screen->completionBlock()) block();
    if (presenting) {
        presenting->dismiss(true);
    } else {
        screen->dismiss(true);
    }
}

void LocationPreferencePresenter::deliver(const std::shared_ptr<rizirara::UserPreference>& preference) {
    if (rizirara::AccountsInteractor().getCurrentAccountId().empty() ||
        rizirara::SubscribersInteractorImpl().getCurrentSubscriberId().empty()) {
        // Without an account or line yet the answer waits as the pending one,
        // stamped now; screens send it once both are known. The stamp is written
        // in Western digits and the Gregorian calendar whatever the device's
        // region, as the gateway reads it.
        preference->timeStamp = iso8601(platform::Clock::current()->now());
        rizirara::UserPreferenceRepositoryImpl().enablePendingFlag(*preference);
        return;
    }
    // Held strongly: the question closes at once, and the answer's failure
    // (a sign-in that ended, a service under maintenance) must still reach
    // the shared error handling after the screen has gone.
    auto self = std::static_pointer_cast<LocationPreferencePresenter>(shared_from_this());
    rizirara::UserPreferenceInteractorImpl().saveUserLocationPreference(
        preference, [] {}, [self](std::shared_ptr<ErrorEntity> error) { self->logError(error); });
}

void LocationPreferencePresenter::switchValueChanged() {
    if (!preferenceSwitch_) return;
    std::string action(LocationAnalytics::LOCATION_PREFERENCE_USER_PREFERNCE);
    if (const auto slot = action.find("%@"); slot != std::string::npos) action.replace(slot, 2, switchState());
    trackActionOnOptInPage(action);
}

void LocationPreferencePresenter::trackContinueClickAnalytics() {
    const std::string action = std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP) +
                               " : " + settingsSubsection() + " : " +
                               std::string(LocationAnalytics::LOCATION_PREFERENCE_CONTINUE);
    trackAction(settingsSubsection(), action, std::string(LocationAnalytics::LOCATION_PREFERENCE_PAGENAME),
                AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_NON_OFFER_IMPRESSION),
                                     "Location SDK " + switchState()}});
}

void LocationPreferencePresenter::trackActionOnOptInPage(const std::string& actionname) {
    trackAction(settingsSubsection(), actionname, std::string(LocationAnalytics::LOCATION_PREFERENCE_PAGENAME));
}

} // namespace veltro
