/*
 * Runs the biometric enrolment page: fills its rows, answers its two buttons, reports analytics
 * and moves on to whatever the sign-in was for. Accepting leads from the sensor check to enrolment
 * at the OAuth client and then to handleSuccess; declining goes there directly, as do the error
 * alert's OK and some sensor refusals. The page is looked up afresh at each step, since it can go
 * while an answer is pending. Its role, intercept row, pop flag and completion have to be set
 * before handleSuccess runs, because they decide where it leads.
 */
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashPresenter.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewModelBuilder.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

namespace veltro {

namespace {

// A null error or one without a code matches nothing, so callers can test several codes in a row
// without checking first.
bool splashHasCode(const std::shared_ptr<ErrorEntity>& error, BiometricsError code) {
    return error && error->code && *error->code == rawValue(code);
}

using Biometric = AnalyticsConstants::BiometricConstants;

std::string splashLogin() { return std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN); }
std::string splashAppLaunchPage() { return std::string(Biometric::PAGE_NAME_BIOMETRIC_APP_LAUNCH); }


} // namespace

// Only the first "%@" is filled, and a text without one comes back unchanged. With "Face ID" as
// the type's text, "Use %@" becomes "Use Face ID": the two characters at the found position are
// replaced.
std::string TouchIDSplashPresenter::biometricText(const std::string& key) {
    std::string text = getLocalizedString(key);
    if (const auto at = text.find("%@"); at != std::string::npos) {
        text.replace(at, 2, TouchIDManager::getBiometricTypeText());
    }
    return text;
}

// Needs a shared_ptr to own the presenter already, as makeScene arranges, so it cannot be called
// from a constructor.
std::shared_ptr<TouchIDSplashPresenter> TouchIDSplashPresenter::splashSelf() {
    return std::static_pointer_cast<TouchIDSplashPresenter>(shared_from_this());
}

// Null when the page has gone or is of another type, so each caller has to check the result.
std::shared_ptr<TouchIDSplashViewController> TouchIDSplashPresenter::touchIDSplashViewController() const {
    return std::dynamic_pointer_cast<TouchIDSplashViewController>(viewControllerObject());
}

void TouchIDSplashPresenter::presentScene() {
    reportAnalytics(std::nullopt, std::nullopt);
    if (auto page = touchIDSplashViewController()) page->displayActionListRow(TouchIDSplashViewModelBuilder().build(splashSelf()));
    reportTouchIdSpalsh();
}

// Three outcomes: a flag missing reports the launch page, (true, true) reports the confirm page,
// and the other pairs send the decline action. A cancelled sensor check passes (false, true), so
// its decline is filed under the confirm page; (false, false) would file it under the launch page.
void TouchIDSplashPresenter::reportAnalytics(std::optional<bool> accepted, std::optional<bool> isAlert) {
    if (!accepted || !isAlert) {
        trackPage(splashLogin(), splashAppLaunchPage());
        return;
    }
    if (*accepted && *isAlert) {
        trackPage(splashLogin(), std::string(Biometric::PAGE_NAME_CONFIRM_BIOMETRIC));
        return;
    }
    using Keys = AnalyticsConstants::KeyDefinitions;
    const std::string page = *isAlert ? std::string(Biometric::PAGE_NAME_CONFIRM_BIOMETRIC) : splashAppLaunchPage();
    AnalyticsDataManager::sharedInstance().trackAction(
        std::string(Biometric::PAGE_NAME_DECLINE_TOUCHID),
        AnalyticsDictionary{
            {std::string(Keys::KEY_APP_SITE_SECTION),
             std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SECTION_MY_VELTRO_APP)},
            {std::string(Keys::KEY_APP_SITE_SUBSECTION), splashLogin()},
            {std::string(Keys::KEY_APP_PAGENAME), page},
            {std::string(Keys::KEY_APP_PAGENAME_ONLCLICK), page},
            {std::string(Keys::KEY_APP_TOUCHID_ENABLED), "enabled"},
        });
}

void TouchIDSplashPresenter::reportSuccess() {
    trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_BILLING),
              std::string(Biometric::PAGE_NAME_TOUCHID_CONFIRMED));
}

void TouchIDSplashPresenter::reportFailure(const std::string& message, const std::string& pageName) {
    trackPage(splashLogin(), pageName,
              AnalyticsDictionary{{std::string(AnalyticsConstants::KeyDefinitions::KEY_APP_MESSAGE), message}});
}

void TouchIDSplashPresenter::reportErrorAnalytics(const std::string& pageName,
                                                  const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(splashLogin(), pageName, {}, errorEntity);
}

void TouchIDSplashPresenter::reportTouchIdSpalsh() {
    trackPage(splashLogin(), std::string(Biometric::PAGE_NAME_BIOMETRIC_LOGIN));
}

void TouchIDSplashPresenter::authenticateTouchID() {
    // Reported before the sensor is asked, so an attempt that is then cancelled leaves both a
    // confirm page and a decline action.
    reportAnalytics(true, true);
    std::weak_ptr<TouchIDSplashPresenter> weak = splashSelf();
    // The check answers on the sensor's queue; the page reacts on the main queue.
    TouchIDManager().touchIDAuthenticate(
        getLocalizedString("TouchID.Confirm.Fingerprint"),
        [weak] {
            platform::DispatchQueue::main()->async([weak] {
                auto self = weak.lock();
                // Enrolment needs the page for its user name, so nothing is enrolled once the page
                // has gone.
                if (self && self->touchIDSplashViewController()) self->enrol();
            });
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            platform::DispatchQueue::main()->async([weak, error] {
                auto self = weak.lock();
                if (!self || !error) return;
                // Codes are compared only for external errors. Errors of other kinds are reported
                // and shown in the alert, whose OK moves on.
                if (error->errorConstant != ErrorConstants::error_EXTERNAL) {
                    self->reportErrorAnalytics(splashAppLaunchPage(), error);
                    self->displayTouchIDError();
                } else if (splashHasCode(error, BiometricsError::ERROR_BIOMETRICS_CANCELED)) {
                    // The page stays.
                    self->reportAnalytics(false, true);
                } else if (splashHasCode(error, BiometricsError::ERROR_BIOMETRICS_LOCKOUT) ||
                           splashHasCode(error, BiometricsError::ERROR_BIOMETRICS_PERMISSION_DENIED)) {
                    // A locked-out sensor or a denied permission does not hold up the sign-in: it
                    // moves on without an alert, and the stored flags stay as they were.
                    self->handleSuccess();
                } else if (splashHasCode(error, BiometricsError::ERROR_BIOMETRICS_MODIFIED)) {
                    if (auto page = self->touchIDSplashViewController()) {
                        // The words the sign-in page gives this same refusal, named
                        // here by their key: the base does not reach into the sign-in
                        // feature for its message table.
                        const auto message = getLocalizedString("TouchID.Modified.Error");
                        // The same message goes to the report and to the alert, so analytics
                        // records the words the user was shown.
                        self->reportFailure(message, std::string(Biometric::PAGE_NAME_TOUCHID_WARNING));
                        self->showErrorAlertMessage("", message, page, false);
                    }
                }
            });
        });
}

// Registers with the OAuth client first and records the user name and flags only when that
// succeeds, so a failed enrolment leaves the local settings untouched. Both callbacks hold the
// presenter strongly, which keeps it alive until the client answers even if the page is closed
// meanwhile.
void TouchIDSplashPresenter::enrol() {
    auto self = splashSelf();
    OAuthInteractor().enrollBiometric(
        [self] {
            auto page = self->touchIDSplashViewController();
            // The answer can arrive after the page has gone; the name recorded is then empty.
            TouchIDManager::setUsername(page && page->username() ? *page->username() : std::string());
            TouchIDManager::setIsTouchIDActive(true);
            TouchIDManager::setIsTouchIDEnabled(true);
            self->reportSuccess();
            // "<kind> is on" shows for two seconds; then the sign-in goes where it was headed.
            // It blocks the page and carries the check mark: a tap on Not now in those
            // two seconds would switch off what was just set up.
            std::weak_ptr<TouchIDSplashPresenter> weak = self;
            const auto confirmation = biometricText("TouchID.Setup");
            self->indicateLoading();
            self->convertStatusControllerToTranscient(confirmation, true, "Checkmark", [weak] {
                if (auto presenter = weak.lock()) presenter->handleSuccess();
            });
        },
        [self](std::shared_ptr<ErrorEntity> error) {
            self->displayTouchIDError();
            self->reportErrorAnalytics(splashAppLaunchPage(), error);
        });
}

void TouchIDSplashPresenter::declineTouchID() {
    // Biometric sign-in that is already active keeps its setting: declining here only switches off
    // one that was never set up.
    if (!TouchIDManager::isTouchIDActive()) TouchIDManager::setIsTouchIDEnabled(false);
    handleSuccess();
}

// Shows the general unknown-error text whatever went wrong; the cause itself goes only to
// analytics. Without a page there is nothing to present on, and the flow does not move on from
// here.
void TouchIDSplashPresenter::displayTouchIDError() {
    auto page = touchIDSplashViewController();
    if (!page) return;
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("Error"),
                                                     veltroui::ErrorMessages::getErrorMessage(ErrorConstants::error_UNKNOWN),
                                                     platform::AlertController::Style::alert);
    // Held weakly so that an alert still on screen does not keep the presenter alive.
    std::weak_ptr<TouchIDSplashPresenter> weak = splashSelf();
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard,
                                                 [weak](platform::AlertAction&) {
                                                     if (auto self = weak.lock()) self->handleSuccess();
                                                 }));
    page->present(alert, true);
}

// The shared exit of the accept, decline and error paths. Without a role on the page nothing
// happens and the page stays.
void TouchIDSplashPresenter::handleSuccess() {
    auto page = touchIDSplashViewController();
    if (page && page->userRole()) launchLoginInterceptItem(*page->userRole());
}

// The role's value plays no part in the route. The order of the checks does: the pop flag wins
// over an intercept row, and an intercept row wins over the completion block.
void TouchIDSplashPresenter::launchLoginInterceptItem(AccountRoleType) {
    auto page = touchIDSplashViewController();
    if (!page) return;
    // An unset flag counts as false. With the flag set, the page is only popped: neither the row
    // nor the completion runs.
    if (page->shouldPopVC().value_or(false)) {
        if (auto navigation = page->navigationController()) navigation->popViewController(false);
        return;
    }
    std::weak_ptr<TouchIDSplashViewController> weakPage = page;
    if (auto item = page->loginIntercept()) {
        // A check that returns true ends the route here, so the row is not executed below and the
        // page is not removed from the stack.
        if (ActionHandler::handleUserRole(item, page, true)) return;
        if (ActionHandler::handle2FASecurity(item, page, true)) return;
        // The page is held weakly across the wait and looked up again, so a page closed in the
        // meantime runs nothing. The row is held strongly, as it has to last until it is executed.
        platform::DispatchQueue::main()->async([weakPage, item] {
            auto shown = weakPage.lock();
            if (!shown) return;
            ActionHandler::execute(item, shown, [weakPage] {
                // The page leaves the stack only in the completion of the row's action, because
                // the action still needs it as the screen to run from.
                if (auto done = weakPage.lock()) Utils::removeControllerFromStack(done);
            });
        });
        return;
    }
    // Held strongly, unlike the page: the tabs are reset after the dismissal, when the page that
    // owned this presenter may already be gone.
    auto self = splashSelf();
    platform::DispatchQueue::main()->async([self, weakPage] {
        auto shown = weakPage.lock();
        auto parent = shown ? shown->parent() : nullptr;
        if (!parent) return;
        // A copy of the block is taken, so it stays callable whatever it does to the page. It runs
        // before the dismissal starts, and the tabs are not reset on this path.
        if (auto block = shown->completionBlock()) {
            block();
            parent->dismiss(true);
            return;
        }
        // The tabs are built again for the signed-in user once the sign-in
        // has gone: rebuilt first, they would free the screen that presented
        // it, and this page would stay drawn over tabs with nothing behind it.
        parent->dismiss(true, [self] { self->resetTabs(); });
    });
}

} // namespace veltro
