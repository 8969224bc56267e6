#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernamePresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditUsername/EditUsernameViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/PrimaryUserLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {
constexpr const char* kUsernameSaveTap = "editUsername.save";

std::string usernameSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string usernamePage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_CHANGE_USERNAME);
}
} // namespace

std::shared_ptr<EditUsernameViewController> EditUsernamePresenter::viewController() const {
    return std::dynamic_pointer_cast<EditUsernameViewController>(viewControllerObject());
}

std::shared_ptr<EditUsernameViewManager> EditUsernamePresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<EditUsernameViewManager>(
            std::static_pointer_cast<EditUsernamePresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

void EditUsernamePresenter::createViewData() {
    auto self = std::static_pointer_cast<EditUsernamePresenter>(appBaseWeak().lock());
    if (auto screen = viewController()) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(self);
    }
    PrimaryUserLoad::start<EditUsernamePresenter>(self, usernamePage(), [](EditUsernamePresenter& shown, std::shared_ptr<rizirara::UserEntity> user) {
        shown.user_ = std::move(user);
        shown.viewManager()->buildUI();
    });
}

// The characters of `typed` a user name cannot hold (each once, in the order typed), a space aside:
// the letters a to z without accents, digits and . _ - are all it takes.
std::vector<std::string> EditUsernamePresenter::refusedCharacters(const std::string& typed) {
    std::vector<std::string> refused;
    for (std::size_t at = 0; at < typed.size();) {
        const auto lead = static_cast<unsigned char>(typed[at]);
        const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        const std::string character = typed.substr(at, length);
        at += length;
        const bool taken = length == 1 && (std::isalnum(lead) || lead == '.' || lead == '_' || lead == '-');
        if (taken || character == " ") continue;
        if (std::find(refused.begin(), refused.end(), character) == refused.end()) refused.push_back(character);
    }
    return refused;
}

void EditUsernamePresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!saveButton_) return;
    saveButton_->setEnabled(usernameValue_ && usernameValue_->isValid());
    // A character the rule refuses is named under the field as soon as it is typed; a name
    // too short or too long is told once the field is left. The field takes every
    // character the keyboard types, so a Save that only turns off would leave the
    // person guessing which of them the rule refuses.
    auto row = viewManager()->username();
    if (!row || !usernameValue_) return;
    const auto refused = refusedCharacters(usernameValue_->text());
    if (refused.empty()) {
        row->hideError();
        return;
    }
    std::string named;
    for (const auto& character : refused) named += (named.empty() ? "" : ", ") + character;
    row->showError(StringFormatting::format(getLocalizedString("Invalid.Username.Characters"), {named}));
}

void EditUsernamePresenter::carrierTextFieldDidEndEditing(platform::TextField&) {
    auto row = viewManager()->username();
    if (!row || !usernameValue_ || !refusedCharacters(usernameValue_->text()).empty()) return;
    row->validateInput();
}

void EditUsernamePresenter::saveButtonClick() {
    if (!user_) return;
    // The change carries a user of its own, as a new password does: the
    // loaded one stays the account's current user until the server has taken
    // the new name, so a refused name is never shown as the current one.
    auto changed = std::make_shared<rizirara::UserEntity>(*user_);
    changed->userName = usernameValue_ ? usernameValue_->text() : std::string();
    handleEditUsername(changed);
}

void EditUsernamePresenter::handleEditUsername(const std::shared_ptr<rizirara::UserEntity>& user) {
    if (!viewController()) return;
    std::weak_ptr<EditUsernamePresenter> weak = std::static_pointer_cast<EditUsernamePresenter>(appBaseWeak().lock());
    runGuardedTap(
        kUsernameSaveTap,
        [weak, user](std::function<void()> done) {
            rizirara::UsersInteractor().updateUsername(
                user,
                RecoveryRequests::answer<EditUsernamePresenter>(
                    weak, [](EditUsernamePresenter& self) { self.usernameSaved(); }, done),
                RecoveryRequests::answer<EditUsernamePresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](EditUsernamePresenter& self, std::shared_ptr<ErrorEntity> error) {
                        self.reportErrorAnalytics(usernamePage(), error);
                        self.handleError(error, self.viewController(), false);
                    },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        saveButton_);
}

void EditUsernamePresenter::usernameSaved() {
    reportAnalyticsForSave();
    auto screen = viewController();
    if (!screen) return;
    std::weak_ptr<EditUsernameViewController> weakScreen = screen;
    // The title is one whole sentence of each language: the field's title and
    // "updated" joined word by word would not agree in Spanish.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("UsernameInfo.Updated"),
        getLocalizedString("BillingInfo.Pending.Message"), getLocalizedString("OK"), std::nullopt, screen,
        [weakScreen] {
            if (auto shown = weakScreen.lock()) shown->popVC(true);
        });
}

void EditUsernamePresenter::cancelButtonClick() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EditUsernamePresenter::reportAnalyticsForSave() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    trackPage(usernameSubsection(), std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE_SAVED),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                                   std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_USERNAME)}});
}

void EditUsernamePresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(usernameSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
