#include "CorvanaApp/Carrier/Presentation/Settings/SettingsPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/AnalyticsLayer/VeltroAnalyticsManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Domain/Settings/SettingsInteractor.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Settings/SettingsViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Domain/UserPreferences/Entity/UserPreference.hpp"
#include "Rizirara/Domain/UserPreferences/UserPreferenceInteractorImpl.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"

#include <algorithm>

namespace veltro {

namespace {

std::string settingsAction(std::string_view format, const std::string& state) {
    std::string action(format);
    if (const auto at = action.find("%@"); at != std::string::npos) action.replace(at, 2, state);
    return action;
}

} // namespace

std::shared_ptr<SettingsPresenterImpl> SettingsPresenterImpl::settingsSelf() {
    return std::static_pointer_cast<SettingsPresenterImpl>(appBaseWeak().lock());
}

std::shared_ptr<SettingsViewController> SettingsPresenterImpl::viewController() const {
    return std::dynamic_pointer_cast<SettingsViewController>(viewControllerObject());
}

std::shared_ptr<SettingsInteractor> SettingsPresenterImpl::settingsInteractor() {
    if (!settingsInteractor_) settingsInteractor_ = std::make_shared<SettingsInteractorImpl>();
    return settingsInteractor_;
}

void SettingsPresenterImpl::getSettings() {
    auto self = settingsSelf();
    settingsInteractor()->getSettings(
        [self](SettingsTable settings) {
            auto page = self->viewController();
            if (!page) return;
            page->displayActionListRow(SettingsViewModel(settings, self).listRowSections);
        },
        [](std::shared_ptr<ErrorEntity>) {});
}

void SettingsPresenterImpl::selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (!item) return;
    if (item->actionURI == std::string(kAboutInfo)) {
        if (++aboutItemTapCount_ == 8) showAnalyticsIDSwitch();
        return;
    }
    ActionHandler::execute(item, viewController());
}

void SettingsPresenterImpl::switchValueChanged(const std::shared_ptr<Switch01Item>& item, bool switchOn) {
    using Location = AnalyticsConstants::LocationPreferencesConstants;
    const std::string state(switchOn ? Location::LOCATION_PREFERENCE_CHECKED : Location::LOCATION_PREFERENCE_UNCHECKED);
    const std::string id = item ? item->id : std::string();
    if (id == kTouchIDSwitch) {
        reportAnalytics(switchOn);
        if (switchOn) {
            TouchIDManager::setIsTouchIDEnabled(true);
            return;
        }
        TouchIDManager::setIsTouchIDActive(false);
        TouchIDManager::setIsTouchIDEnabled(false);
        TouchIDManager().resetTouchID();
        toggleChangeActionAnalytics(settingsAction(AnalyticsConstants::SettingsConstants::SETTINGS_FINGERPRINT_ACCESS, state));
    } else if (id == SETTINGS_LOCATION_SDK_ID) {
        changeLocationSharing(switchOn, state);
    } else if (id == SETTINGS_ANALYTICS_ID_SWITCH) {
        platform::PropertyDictionary choice{{"toggleOnkey", platform::PropertyValue(switchOn)},
                                            {"toggleOnDateKey", platform::PropertyValue(platform::Clock::current()->now())}};
        platform::UserDefaults::standard()->set(std::string(UserDefaultsConstants::sendAnalyticsIDPreference),
                                                platform::PropertyValue(std::move(choice)));
    }
}

void SettingsPresenterImpl::changeLocationSharing(bool on, const std::string& state) {
    auto preference = std::make_shared<rizirara::UserPreference>(on, std::nullopt);
    // Stored first: starting the framework reads it.
    platform::UserDefaults::standard()->setBool(std::string(UserDefaultsConstants::locationSDKPreference), on);
    auto delegate = AppDelegate::shared();
    if (!delegate) return;
    if (on) {
        delegate->initializeLocationSDK();
    } else {
        delegate->stopLocationSDK();
    }
    auto self = settingsSelf();
    rizirara::UserPreferenceInteractorImpl().saveUserLocationPreference(
        preference, [] {}, [self](std::shared_ptr<ErrorEntity> error) { self->logError(error); });
    toggleChangeActionAnalytics(settingsAction(AnalyticsConstants::SettingsConstants::SETTINGS_LOCATION_PREFERENCE, state));
}

void SettingsPresenterImpl::reportAnalytics(bool enabled) {
    using Keys = AnalyticsConstants::KeyDefinitions;
    const std::string section(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP);
    const std::string page(AnalyticsConstants::TabLevelConstants::PAGE_NAME_SETTINGS);
    AnalyticsDataManager::sharedInstance().trackAction(
        std::string(AnalyticsConstants::BiometricConstants::PAGE_NAME_TOUCHID_TOGGLE),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SITE_SECTION), section},
            {std::string(Keys::KEY_APP_SITE_SUBSECTION),
             std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SETTING)},
            {std::string(Keys::KEY_APP_PAGENAME), page},
            {std::string(Keys::KEY_APP_PAGENAME_ONLCLICK), page},
            {std::string(Keys::KEY_APP_TOUCHID_ENABLED), enabled ? "enabled for app" : "disabled"},
            {std::string(Keys::KEY_APP_WIDGETINTERACTION), section + ":Touch ID" + (enabled ? "enabled" : "disabled")},
        });
}

void SettingsPresenterImpl::toggleChangeActionAnalytics(const std::string& actionname) {
    const std::string settings(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_SETTING);
    trackAction(settings, actionname, settings);
}

void SettingsPresenterImpl::showAnalyticsIDSwitch() {
    auto page = viewController();
    auto manager = page ? page->tableViewManager() : nullptr;
    // The rows the table shows; without them, the first place.
    const auto& shown = manager ? manager->dataManager() : std::nullopt;
    const int sections = shown ? shown->numberOfSections() : 1;
    const int section = std::max(sections - 1, 0);
    const int rows = shown ? shown->numberOfRows(section) : 1;
    const platform::IndexPath place{section, std::max(rows - 1, 0)};
    auto item = Switch01Item::make({.id = std::string(SETTINGS_ANALYTICS_ID_SWITCH),
                                    .title = std::string(kAnalyticsIdLabel),
                                    .action = rizirara::Action::ENABLED,
                                    .switchOn = VeltroAnalyticsManager::shouldSendAnalyticsId(),
                                    .cellDelegate = settingsSelf()});
    if (!manager) return;
    manager->insertRow(item, place);
    manager->insertRow(veltroui::ListRowDividerItem::create(), place);
}

} // namespace veltro
