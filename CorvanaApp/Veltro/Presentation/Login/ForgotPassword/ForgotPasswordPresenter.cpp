/*
 * Runs the first step of password recovery: it takes a user name, asks the password service for a
 * reset and hands the transaction ID of the reply to the next screen. presentScene comes first, as
 * it prepares the text field delegate and the form. Typing then switches the button on or off, and
 * a tap sends the name through a guarded request. A good reply replaces this screen with the reset
 * screen, while a failure is reported and shown here.
 */
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ForgotPasswordViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/ForgotPassword/ResetPasswordVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRefusal.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/RecoveryRequests.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Login/PasswordInteractor.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace veltro {

namespace {
using LoginNames = AnalyticsConstants::LoginConstants;
// Names this tap for runGuardedTap.
constexpr const char* kForgotPasswordTap = "forgotPassword.next";
} // namespace

// Created on first use rather than in a constructor, because shared_from_this works only once a
// shared_ptr owns the presenter. Later calls return the same manager.
std::shared_ptr<ForgotPasswordViewManager> ForgotPasswordPresenter::viewManager() {
    if (!viewManager_) {
        viewManager_ = std::make_shared<ForgotPasswordViewManager>(
            std::dynamic_pointer_cast<ForgotPasswordPresenter>(shared_from_this()));
    }
    return viewManager_;
}

std::shared_ptr<ForgotPasswordVC> ForgotPasswordPresenter::viewController() const {
    return std::dynamic_pointer_cast<ForgotPasswordVC>(viewControllerObject());
}

void ForgotPasswordPresenter::presentScene() {
    auto screen = viewController();
    // Made once, and only when there is a screen to make it for; a call without one leaves it to a
    // later call. It is ready before the form is built below.
    if (screen && !carrierTextFieldDelegate_) {
        carrierTextFieldDelegate_ = CarrierTextFieldDelegate::make(screen);
        carrierTextFieldDelegate_->setTextFieldValidationDelegate(
            std::dynamic_pointer_cast<ForgotPasswordPresenter>(shared_from_this()));
    }
    // Sent on each call, also when the form already exists.
    forgotPasswordClickedAnalytics();
    // The form is built once: a later call keeps what was typed.
    if (!userNameField_) viewManager()->setUpBuilderView();
}

// "Next" waits for a user name that is more than white space: such a name is
// never sent (nextButtonTapped), so an enabled button would do nothing.
void ForgotPasswordPresenter::carrierTextFieldChanged(platform::TextField& textField) {
    if (continueButton_) continueButton_->setEnabled(!trim(textField.text()).empty());
}

void ForgotPasswordPresenter::nextButtonTapped() {
    if (!userNameField_) return;
    // Copied now, so the request carries the name as it stood at the tap even if the field changes
    // later. Trimming serves only the test below: " ann " passes and is sent with its spaces,
    // while "   " trims to nothing and stops here.
    const std::string userName = userNameField_->text();
    // A user name of white space only names nobody: nothing is sent.
    if (trim(userName).empty()) return;
    using Entity = std::shared_ptr<rizirara::PasswordEntity>;
    // The request holds the presenter weakly, so waiting for a reply does not keep a closed
    // screen's presenter alive.
    std::weak_ptr<ForgotPasswordPresenter> weak = std::dynamic_pointer_cast<ForgotPasswordPresenter>(shared_from_this());
    runGuardedTap(
        kForgotPasswordTap,
        [weak, userName](std::function<void()> done) {
            // The success, failure and blocking-status handlers all receive the same done, so
            // whichever ending comes can close the guarded tap. A further ending added here needs
            // it too.
            rizirara::PasswordInteractor().forgotPassword(
                userName,
                RecoveryRequests::answer<ForgotPasswordPresenter, Entity>(
                    weak,
                    [](ForgotPasswordPresenter& self, Entity entity) {
                        // Reported before showResetPassword runs its checks, so the page counts
                        // even when the reply holds no transaction ID.
                        self.forgotPasswordNextClickedAnalytics();
                        // A null entity is passed on as an absent ID, which showResetPassword
                        // treats like a reply without one.
                        self.showResetPassword(entity ? entity->transactionID : std::nullopt);
                    },
                    done),
                RecoveryRequests::answer<ForgotPasswordPresenter, std::shared_ptr<ErrorEntity>>(
                    weak, [](ForgotPasswordPresenter& self, std::shared_ptr<ErrorEntity> error) { self.requestFailed(error); },
                    done),
                RecoveryRequests::blockingStatus(weak, done));
        },
        continueButton_);
}

// Every check comes before the navigation: without a screen, storyboard, reset screen or
// transaction ID, the user stays on the present form.
void ForgotPasswordPresenter::showResetPassword(const std::optional<std::string>& transactionID) {
    auto screen = viewController();
    auto storyboard = platform::Storyboard::named("ForgotPassword");
    if (!screen || !storyboard) return;
    auto reset = std::dynamic_pointer_cast<ResetPasswordVC>(storyboard->instantiateViewController("ResetPassword"));
    if (!reset || !transactionID) return;
    // Set before the screen is pushed, so the ID is in place when its view loads.
    reset->setTransactionID(*transactionID);
    Utils::popCurrentAndPushNewViewController(reset, screen, true);
}

// The report comes first because the next step may end the method. When showForbidden answers true
// it has dealt with the error, and handleError is skipped so that the user is not told twice.
void ForgotPasswordPresenter::requestFailed(const std::shared_ptr<ErrorEntity>& error) {
    reportErrorAnalytics(std::string(LoginNames::PAGE_NAME_FORGOT_PASSWORD), error);
    if (RecoveryRefusal::showForbidden(*this, error, viewController())) return;
    handleError(error, viewController(), false);
}

void ForgotPasswordPresenter::cancelButtonTapped() {
    if (auto screen = viewController()) screen->popVC(true);
    // Runs outside the screen check, so the cancel is reported even if there is no screen left to
    // pop.
    forgotPasswordCancelClickedAnalytics();
}

void ForgotPasswordPresenter::forgotPasswordClickedAnalytics() {
    using Keys = AnalyticsConstants::KeyDefinitions;
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
              std::string(LoginNames::PAGE_NAME_FORGOT_PASSWORD),
              {{std::string(Keys::KEY_APP_SELF_SERVICE_INITIATION),
                std::string(AnalyticsConstants::KeyValues::KEY_VALUE_TRUE)},
               {std::string(Keys::KEY_APP_SELF_SERVICE_TYPE), std::string(LoginNames::SERVICE_TYPE_PASSWORD)}});
}

void ForgotPasswordPresenter::forgotPasswordCancelClickedAnalytics() {
    trackAction(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
                std::string(LoginNames::PAGE_NAME_FORGOT_PASSWORD_CANCEL_CLICKED),
                std::string(LoginNames::PAGE_NAME_FORGOT_PASSWORD));
}

// Called for a successful reply, not for the tap itself, and sent as a view of the reset page
// rather than as an action.
void ForgotPasswordPresenter::forgotPasswordNextClickedAnalytics() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN),
              std::string(LoginNames::PAGE_NAME_RESET_PASSWORD));
}

// An error is sent as a page view with the error attached. The caller names the page, and the
// empty braces mean no extra values.
void ForgotPasswordPresenter::reportErrorAnalytics(const std::string& pageName,
                                                   const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN), pageName, {},
              errorEntity);
}

} // namespace veltro
