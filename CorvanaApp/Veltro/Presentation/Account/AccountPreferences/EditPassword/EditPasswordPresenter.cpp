#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/Base/ListRowTextFieldTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditPassword/EditPasswordViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/PrimaryUserLoad.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/PasswordError.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
constexpr const char* kPasswordSaveTap = "editPassword.save";

std::string passwordSubsection() {
    return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_PROFILE);
}
std::string passwordErrorPage() {
    return std::string(AnalyticsConstants::AccountPreferencesConstants::ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE);
}
bool isRefusedPassword(const std::shared_ptr<ErrorEntity>& error) {
    return error && error->code && fromRawValue<PasswordError>(std::string_view(*error->code)).has_value();
}
} // namespace

std::shared_ptr<EditPasswordViewController> EditPasswordPresenter::viewController() const {
    return std::dynamic_pointer_cast<EditPasswordViewController>(viewControllerObject());
}

std::shared_ptr<EditPasswordViewManager> EditPasswordPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<EditPasswordViewManager>(
            std::static_pointer_cast<EditPasswordPresenter>(appBaseWeak().lock()));
    }
    return viewManager_;
}

void EditPasswordPresenter::createViewData() {
    auto self = std::static_pointer_cast<EditPasswordPresenter>(appBaseWeak().lock());
    if (auto screen = viewController()) {
        carrierTextDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextDelegate_->setTextFieldValidationDelegate(self);
    }
    PrimaryUserLoad::start<EditPasswordPresenter>(self, passwordErrorPage(), [](EditPasswordPresenter& shown, std::shared_ptr<rizirara::UserEntity> user) {
        shown.user_ = std::move(user);
        shown.viewManager()->buildUI();
    });
}

void EditPasswordPresenter::carrierTextFieldChanged(platform::TextField&) {
    if (!saveButton_) return;
    saveButton_->setEnabled(newPassword_ && newPassword_->isValid() && confirmNewPassword_ &&
                            confirmNewPassword_->isValid() && newPassword_->text() == confirmNewPassword_->text());
}

void EditPasswordPresenter::carrierTextFieldDidEndEditing(platform::TextField&) {
    auto row = confirmNewPassword_ ? confirmNewPassword_->parentView() : nullptr;
    if (!row) return;
    const std::string entered = newPassword_ ? newPassword_->text() : std::string();
    const std::string confirmed = confirmNewPassword_->text();
    if (entered != confirmed && !entered.empty() && !confirmed.empty()) {
        row->showError(getLocalizedString("Password.Requirements.Mismatch.Title"));
    } else {
        row->hideError();
    }
}

void EditPasswordPresenter::saveClicked() {
    const std::string password = newPassword_ ? newPassword_->text() : std::string();
    if (password.empty() || !user_) return;
    // The change carries a user of its own: the loaded one is shared (with the
    // users list it came from, and with a change still on its way, whose
    // request is written when it is sent), so a Save refused meanwhile must
    // not put its text into what the earlier change sends.
    auto changed = std::make_shared<rizirara::UserEntity>(*user_);
    changed->password = password;
    handleEditPassword(changed);
}

void EditPasswordPresenter::handleEditPassword(const std::shared_ptr<rizirara::UserEntity>& user) {
    if (!viewController()) return;
    std::weak_ptr<EditPasswordPresenter> weak = std::static_pointer_cast<EditPasswordPresenter>(appBaseWeak().lock());
    // Save is off while the change is on its way (the loading indicator does
    // not block the fields): a second Save after the fields were changed
    // would send another password while the first is still on its way, and
    // the person could not tell which one the account kept. Save is back as
    // it was once the server has answered (on, after a refusal).
    runGuardedTap(
        kPasswordSaveTap,
        [weak, user](std::function<void()> done) {
            rizirara::UsersInteractor().updatePassword(
                user,
                RecoveryRequests::answer<EditPasswordPresenter>(
                    weak, [](EditPasswordPresenter& self) { self.passwordSaved(); }, done),
                RecoveryRequests::answer<EditPasswordPresenter, std::shared_ptr<ErrorEntity>>(
                    weak, [](EditPasswordPresenter& self, std::shared_ptr<ErrorEntity> error) { self.passwordRefused(error); },
                    done),
                RecoveryRequests::status(weak, false, done));
        },
        saveButton_);
}

void EditPasswordPresenter::passwordSaved() {
    auto screen = viewController();
    if (!screen) return;
    std::weak_ptr<EditPasswordPresenter> weak = std::static_pointer_cast<EditPasswordPresenter>(appBaseWeak().lock());
    std::weak_ptr<EditPasswordViewController> weakScreen = screen;
    // The title is one whole sentence of each language: "Password" and
    // "updated" joined word by word would not agree in Spanish.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("PasswordInfo.Updated"),
        getLocalizedString("BillingInfo.Pending.Message"), getLocalizedString("OK"), std::nullopt, screen,
        [weak, weakScreen] {
            if (auto presenter = weak.lock()) presenter->reportAnalyticsForSave();
            if (auto shown = weakScreen.lock()) shown->popVC(true);
        });
}

void EditPasswordPresenter::passwordRefused(const std::shared_ptr<ErrorEntity>& error) {
    auto screen = viewController();
    if (isRefusedPassword(error) && screen) {
        showErrorAlertMessage("", getLocalizedString("AccountPreference.Password.Error"), screen, false, false);
    } else {
        handleError(error, screen, false);
    }
    reportErrorAnalytics(passwordErrorPage(), error);
}

void EditPasswordPresenter::cancelClicked() {
    if (auto screen = viewController()) screen->popVC(true);
}

void EditPasswordPresenter::reportAnalyticsForSave() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    using Constants = AnalyticsConstants::AccountPreferencesConstants;
    trackPage(passwordSubsection(), std::string(Constants::ID_ACCOUNT_PREFERENCES_PAGENAME_ACCOUNT_PROFILE_SAVED),
              AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                   std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                  {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                                   std::string(Constants::ID_ACCOUNT_PREFERENCES_SELF_SERVICE_TYPE_EDIT_PASSWORD)}});
}

void EditPasswordPresenter::reportErrorAnalytics(const std::string& pageName,
                                                 const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(passwordSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
