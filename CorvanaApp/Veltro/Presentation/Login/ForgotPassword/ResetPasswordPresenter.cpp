#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StyledText.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Configuration/ConfigurationInteractorImpl.hpp"
#include "Rizirara/Domain/Configuration/ConstantKeys.hpp"
#include "Rizirara/Domain/Login/PasswordInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"

namespace veltro {

namespace {
using ResetNames = AnalyticsConstants::LoginConstants;
constexpr const char* kResetPasswordTap = "resetPassword.save";
std::string resetPasswordSubsection() { return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN); }
} // namespace

std::shared_ptr<ResetPasswordViewManager> ResetPasswordPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<ResetPasswordViewManager>(
            std::dynamic_pointer_cast<ResetPasswordPresenter>(shared_from_this()));
    }
    return viewManager_;
}

std::shared_ptr<ResetPasswordVC> ResetPasswordPresenter::viewController() const {
    return std::dynamic_pointer_cast<ResetPasswordVC>(viewControllerObject());
}

void ResetPasswordPresenter::presentScene() {
    // The form is built once; appearing again (after an alert or an error
    // screen) keeps the typed passwords and the delegate the fields are bound to.
    if (newPassword_ || loadingRules_) return;
    auto screen = viewController();
    if (screen && !carrierTextFieldDelegate_) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(
            std::dynamic_pointer_cast<ResetPasswordPresenter>(shared_from_this()));
    }
    loadingRules_ = true;
    std::weak_ptr<ResetPasswordPresenter> weak = std::dynamic_pointer_cast<ResetPasswordPresenter>(shared_from_this());
    rizirara::ConfigurationInteractorImpl().getData(
        RecoveryRequests::answer<ResetPasswordPresenter>(weak, [](ResetPasswordPresenter& self) { self.rulesLoaded(); }),
        RecoveryRequests::answer<ResetPasswordPresenter, std::shared_ptr<ErrorEntity>>(
            weak,
            [](ResetPasswordPresenter& self, std::shared_ptr<ErrorEntity> error) {
                self.loadingRules_ = false;
                self.handleError(error, self.viewController(), true);
            }),
        RecoveryRequests::blockingStatus(weak));
}

void ResetPasswordPresenter::rulesLoaded() {
    auto rules = rizirara::ConfigurationInteractorImpl().getString(std::string(rizirara::ConstantKeys::passwordRules));
    if (!rules) {
        loadingRules_ = false;
        handleError(std::make_shared<ErrorEntity>(ErrorConstants::error_SYSTEM), viewController(), true);
        return;
    }
    // The rules are the content server's HTML: read off the main thread. The
    // form is built once they are in (still loading until then).
    std::weak_ptr<ResetPasswordPresenter> weak = std::dynamic_pointer_cast<ResetPasswordPresenter>(shared_from_this());
    StyledText::renderHTMLAttributedString(*rules, ornamentable::FontStyle::Body1, platform::FontWeight::light, false,
                                           [weak](platform::AttributedString rendered) {
                                               auto self = weak.lock();
                                               if (!self) return;
                                               self->loadingRules_ = false;
                                               self->passwordRules_ = std::move(rendered);
                                               self->viewManager()->setUpBuilderView();
                                           });
}

void ResetPasswordPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    if (!continueButton_) return;
    if (trim(textField.text()).empty()) {
        continueButton_->setEnabled(false);
        return;
    }
    const std::string typed = newPassword_ ? newPassword_->text() : std::string();
    const std::string confirmed = confirmNewPassword_ ? confirmNewPassword_->text() : std::string();
    continueButton_->setEnabled(typed == confirmed);
}

void ResetPasswordPresenter::carrierTextFieldShouldReturn(platform::TextField& textField) {
    if (newPassword_ && &textField == newPassword_.get() && confirmNewPassword_) {
        confirmNewPassword_->becomeFirstResponder();
    }
}

void ResetPasswordPresenter::save() {
    auto screen = viewController();
    if (!screen || !newPassword_) return;
    const std::string password = newPassword_->text();
    // A password of blanks is no password (Save is off for it too).
    if (trim(password).empty()) return;
    const std::string transactionID = screen->transactionID();
    std::weak_ptr<ResetPasswordPresenter> weak = std::dynamic_pointer_cast<ResetPasswordPresenter>(shared_from_this());
    runGuardedTap(
        kResetPasswordTap,
        [weak, transactionID, password](std::function<void()> done) {
            rizirara::PasswordInteractor().resetPassword(
                transactionID, password,
                RecoveryRequests::answer<ResetPasswordPresenter, bool>(
                    weak, [](ResetPasswordPresenter& self, bool) { self.passwordSaved(); }, done),
                RecoveryRequests::answer<ResetPasswordPresenter, std::shared_ptr<ErrorEntity>>(
                    weak,
                    [](ResetPasswordPresenter& self, std::shared_ptr<ErrorEntity> error) {
                        self.reportErrorAnalytics(std::string(ResetNames::PAGE_NAME_RESET_PASSWORD), error);
                        self.handleError(error, self.viewController(), false);
                    },
                    done),
                // Blocking, and one request at a time: a second "Save" while the
                // first is on its way would send the same reset twice and show
                // two answers for one change.
                RecoveryRequests::blockingStatus(weak, done));
        },
        continueButton_);
}

void ResetPasswordPresenter::passwordSaved() {
    reportSaveClickedAnalytics();
    // The confirmation goes to the screen as it is now, not the one read at
    // the tap: a screen no longer shown could not show it to anybody. While
    // the reset is on its way the loading screen blocks the window, so the
    // screen is still there when the answer comes.
    auto screen = viewController();
    if (!screen) return;
    std::weak_ptr<ResetPasswordVC> weakScreen = screen;
    // The title is one whole sentence of each language: "Password" and
    // "updated" joined word by word would not agree in Spanish.
    veltroui::BaseAlertController::showSimpleAlert(
        getLocalizedString("PasswordInfo.Updated"),
        getLocalizedString("BillingInfo.Pending.Message"), getLocalizedString("OK"), std::nullopt, screen,
        [weakScreen] {
            if (auto shown = weakScreen.lock()) shown->popToRootViewController(true);
        });
}

void ResetPasswordPresenter::cancelButtonTapped() {
    resetPasswordCancelClickedAnalytics();
    if (auto screen = viewController()) screen->popToRootViewController(true);
}

void ResetPasswordPresenter::resetPasswordCancelClickedAnalytics() {
    trackAction(resetPasswordSubsection(), std::string(ResetNames::PAGE_NAME_RESET_PASSWORD_CANCEL_CLICKED),
                std::string(ResetNames::PAGE_NAME_RESET_PASSWORD));
}

void ResetPasswordPresenter::reportErrorAnalytics(const std::string& pageName,
                                                  const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(resetPasswordSubsection(), pageName, {}, errorEntity);
}

void ResetPasswordPresenter::reportSaveClickedAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackAction(resetPasswordSubsection(), std::string(ResetNames::PAGE_NAME_RESET_PASSWORD_SAVE_CLICKED),
                std::string(ResetNames::PAGE_NAME_RESET_PASSWORD),
                AnalyticsDictionary{{std::string(Keys::KEY_APP_SELF_SERVICE_COMPLETE),
                                     std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
                                    {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE),
                                     std::string(ResetNames::SERVICE_TYPE_PASSWORD)}});
}

} // namespace veltro
