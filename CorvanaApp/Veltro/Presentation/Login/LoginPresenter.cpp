/*
 * Carries a sign-in from a typed name and password, or from biometrics, to its end. Both ways meet
 * in checkPrimaryAccount, which turns away an unsupported account, begins the session and picks
 * the next step. That step leads to handleLoginSuccess, either directly or by way of the biometric
 * enrolment screen. The intercept item and the completion block live on the LoginVC and are either
 * used here or handed to the enrolment screen. Follow-up work is passed to indicateNotLoading as a
 * block, to go with the end of the loading state.
 */
#include "CorvanaApp/Veltro/Presentation/Login/LoginPresenter.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/Presentation/TouchID/TouchIDSplashViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Error/AuthErrorPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Login/LoginVC.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatUtil.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/TextField.hpp"
#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Users/AccountSecurityContexts.hpp"
#include "Rizirara/Domain/Users/UserEntity.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Domain/Errors/BiometricsError.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Errors/GenericError.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "VeltroCommon/Shared/Constants/GlobalConstants.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Alerts/ErrorMessages.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {

using Analytics = AnalyticsConstants;

std::string loginPage() { return std::string(Analytics::BillingConstants::PAGE_NAME_BILLING_LOGIN); }
std::string loginSubsection() { return std::string(Analytics::ContextVariables::CONTEXT_SITE_SUBSECTION_LOGIN); }

// False for a null error and for one without a code. The callers check for error_EXTERNAL first,
// so a code from another kind of error is not read as a biometric one.
bool hasCode(const std::shared_ptr<ErrorEntity>& error, BiometricsError code) {
    return error && error->code && *error->code == rawValue(code);
}

// Used for comparing names without regard to case. The parameter is unsigned char because
// std::tolower is undefined for negative values, which a plain char can hold.
std::string loginLowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

LoginPresenter::LoginPresenter() = default;

// Needs the presenter to be owned by a shared_ptr already, so it cannot be used from the
// constructor. The static cast holds because this object is a LoginPresenter.
std::shared_ptr<LoginPresenter> LoginPresenter::loginSelf() {
    return std::static_pointer_cast<LoginPresenter>(shared_from_this());
}

// Null when there is no screen or it is not a LoginVC; the methods here check for that, since an
// answer can arrive after the screen has gone.
std::shared_ptr<LoginVC> LoginPresenter::viewController() const {
    return std::dynamic_pointer_cast<LoginVC>(viewControllerObject());
}

// Trims the name and reduces a ten-digit phone number to digits. " (555) 010-1234 " is trimmed to
// "(555) 010-1234" and returned as "5550101234". A text of blanks alone gives nullopt.
std::optional<std::string> LoginPresenter::usernameToSend(const std::string& typed) {
    const auto first = typed.find_first_not_of(" \t\r\n");
    if (first == std::string::npos) return std::nullopt;
    const auto last = typed.find_last_not_of(" \t\r\n");
    // Both positions are inclusive, hence the + 1: for "  ab " first is 2 and last is 3, which
    // gives a length of 2.
    std::string name = typed.substr(first, last - first + 1);
    // A phone number in any of its written forms goes as its ten digits.
    std::string digits;
    for (char c : name) {
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
        } else if (c != '-' && c != '(' && c != ')' && c != '+' && c != ' ' && c != '.') {
            // One character that is neither a digit nor phone punctuation makes this an ordinary
            // user name, returned trimmed but otherwise unchanged: "ann.5550101234" stops at its
            // first letter.
            return name;
        }
    }
    // Any other number of digits also leaves the name as typed, so "12-34" keeps its hyphen.
    return digits.size() == 10 ? digits : name;
}

// --- Sign-in ---

void LoginPresenter::login(const std::string& username, const std::string& password) {
    auto name = usernameToSend(username);
    if (!name) {
        // Nothing to sign in with: no request, and nothing stored.
        showMessageAlert(getLocalizedString("Login.Username.Required"), false);
        return;
    }
    indicateLoading({}, true);
    auto self = loginSelf();
    std::weak_ptr<LoginPresenter> weak = self;
    // The success and failure answers hold the presenter weakly, so a pending request does not
    // keep it alive through them; the last callback, which receives further work to run under the
    // loading state, holds it strongly.
    rizirara::AuthenticationInteractorImpl().login(
        *name, password,
        [weak, typed = username](std::shared_ptr<rizirara::UserEntity> user) {
            // The name becomes the biometric user name only now that it signed
            // in: stored before the answer, a mistyped name that was refused
            // would be the one biometric sign-in offers next time.
            if (!TouchIDManager::isTouchIDActive() || TouchIDManager::username().empty()) {
                TouchIDManager::setUsername(typed);
            }
            // Only this step depends on the presenter. Storing the name above and syncing the
            // visitor identifier below happen even if the presenter has gone, because the sign-in
            // itself succeeded.
            if (auto presenter = weak.lock()) presenter->handleLogin(user);
            AnalyticsDataManager::sharedInstance().syncVisitorIdentifier();
        },
        [weak](std::shared_ptr<ErrorEntity> error) {
            auto presenter = weak.lock();
            if (!presenter) return;
            presenter->indicateNotLoading([presenter, error] { presenter->handlePasswordFailure(error); });
            presenter->reportErrorAnalytics(loginPage(), error);
        },
        [self](std::function<void()> work) { self->indicateLoading({}, true, nullptr, std::move(work)); });
}

// Picks one way to show the failure: the maintenance screen, a message for an account that is not
// open, or the general alert. A null error falls through to the general alert unless the presenter
// made from it reports maintenance.
void LoginPresenter::handlePasswordFailure(const std::shared_ptr<ErrorEntity>& error) {
    auto errorPresenter = AuthErrorPresenter::make(error, std::nullopt, true);
    auto screen = viewController();
    const bool modal = screen ? screen->isModal() : true;
    if (errorPresenter->isMaintenanceError() && modal) {
        // Maintenance is shown from the dismissal's completion, so that it does not compete with a
        // modal screen still on its way out.
        if (screen) screen->dismissScreen(true, [errorPresenter] { errorPresenter->showMaintenance(); });
    } else if (error && error->code == rawValue(GenericError::ACCOUNT_NOT_OPEN)) {
        showMessageAlert(getLocalizedString("Account.Not.Open"), false);
    } else {
        AuthErrorPresenter::make(error, std::nullopt, true)->show(ErrorDisplayType::alert, screen);
    }
    // The chat agent is told of the failure whichever branch ran, with wrong credentials kept
    // apart from all other causes.
    ChatUtil::sendLoginStatusToAgent(
        std::string(errorPresenter->isInvalidCredentials() ? SIGNIN_FAILURE_INVALID : SIGNIN_FAILURE_SERVER));
}

// Unlike login, this stores no user name, and its callbacks hold the presenter strongly, so it
// lives until the answer has been handled.
void LoginPresenter::biometricLogin() {
    indicateLoading({}, true);
    auto self = loginSelf();
    rizirara::AuthenticationInteractorImpl().biometricLogin(
        [self](std::shared_ptr<rizirara::UserEntity> user) {
            self->indicateNotLoading([self, user] { self->checkPrimaryAccount(user, true); });
        },
        [self](std::shared_ptr<ErrorEntity> error) {
            self->indicateNotLoading([self, error] { self->handleBiometricFailure(error); });
            self->reportErrorAnalytics(loginPage(), error);
        },
        [self](std::function<void()> work) { self->indicateLoading({}, true, self->viewController(), std::move(work)); });
}

// Errors other than error_EXTERNAL get the general sign-in text, including a null one. Among
// external errors, a code without a message of its own gets the general biometric text.
std::string LoginPresenter::getBiometricsErrorMessage(const std::shared_ptr<ErrorEntity>& error) {
    if (!error || error->errorConstant != ErrorConstants::error_EXTERNAL) {
        return veltroui::ErrorMessages::getAuthErrorMessage(error);
    }
    if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_TOKEN)) return getLocalizedString("TouchID.Token.Error");
    if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_MODIFIED)) return getLocalizedString("TouchID.Modified.Error");
    if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_LOCKOUT)) return getLocalizedString("TouchID.Lockout.Error");
    return getLocalizedString("TouchID.Error.Message");
}

// Turns the error into three independent steps: resetting the biometric set-up, refreshing its
// button and showing an alert. An error that is neither a refused sign-in nor external goes to the
// general handler and takes none of them.
void LoginPresenter::handleBiometricFailure(const std::shared_ptr<ErrorEntity>& error) {
    if (!error) return;
    bool reset = false;
    bool refresh = false;
    bool alert = false;
    if (error->errorConstant == ErrorConstants::error_AUTH_FAIL) {
        reset = refresh = alert = true;
    } else if (error->errorConstant != ErrorConstants::error_EXTERNAL) {
        handleError(error, viewController(), false);
        return;
    } else if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_CANCELED)) {
        // The user closed the prompt, so nothing is reset or shown.
        return;
    } else if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_LOCKOUT)) {
        refresh = true;
    } else if (hasCode(error, BiometricsError::ERROR_BIOMETRICS_TOKEN)) {
        alert = true;
    } else {
        // An external error not singled out above, such as ERROR_BIOMETRICS_MODIFIED, is treated
        // like a refused sign-in: all three steps run.
        reset = refresh = alert = true;
    }
    // The reset comes before the refresh, so the button is worked out from the state after the
    // reset and not from the old one.
    if (reset) TouchIDManager().resetTouchID();
    if (refresh) {
        if (auto screen = viewController()) screen->manageTouchIDButton();
    }
    if (alert) showMessageAlert(getBiometricsErrorMessage(error), false);
}

// --- After a sign-in ---

void LoginPresenter::handleLogin(const std::shared_ptr<rizirara::UserEntity>& user) {
    auto self = loginSelf();
    indicateNotLoading([self, user] { self->checkPrimaryAccount(user, false); });
}

// The biometric flag decides two things: whether the biometric success page is reported, and
// whether the enrolment decision is skipped, since that user has just signed in with biometrics.
void LoginPresenter::checkPrimaryAccount(const std::shared_ptr<rizirara::UserEntity>& user, bool biometric) {
    auto self = loginSelf();
    rizirara::UsersInteractor().getPrimaryAccount(
        [self, user, biometric](std::shared_ptr<rizirara::AccountSecurityContexts> account) {
            self->indicateNotLoading([self, user, biometric, account] {
                if (biometric) self->reportAnalyticsFortouchIdLoginSuccess();
                if (!account) return;
                // Checked before signInSessionBegan and setAccountId, so an unsupported account
                // reaches neither.
                if (!account->isSupportedATST) {
                    self->showNotSupportedATSTAlert();
                    return;
                }
                signInSessionBegan(user ? user->securedSubscriberId : std::nullopt);
                // This path stops here and goes on from the alert's "OK", which leads to the
                // enrolment decision.
                if (user && user->isMultiBan()) {
                    self->showMultiBanAlert(user, account->role);
                    return;
                }
                self->setAccountId(account->accountId);
                if (biometric) {
                    self->handleLoginSuccess(account->role, true);
                } else {
                    self->decideToDisplayTouchIDScreen(user, account->role);
                }
            });
        },
        [self](std::shared_ptr<ErrorEntity> error) {
            self->indicateNotLoading([self, error] { self->handleError(error, self->viewController(), false); });
            self->reportErrorAnalytics(loginPage(), error);
        },
        [self](std::function<void()> work) { self->indicateLoading({}, true, nullptr, std::move(work)); });
}

// Without a screen this returns and onOK never runs. A caller whose follow-up must happen anyway
// has to check for the screen itself, as showNotSupportedATSTAlert does.
void LoginPresenter::showWarningAlert(const std::string& messageKey, std::function<void()> onOK) {
    auto screen = viewController();
    if (!screen) return;
    auto alert = veltroui::BaseAlertController::make(getLocalizedString("Alert.Warning.Title"),
                                                     getLocalizedString(messageKey),
                                                     platform::AlertController::Style::alert);
    alert->addAction(platform::AlertAction::make(getLocalizedString("OK"), platform::AlertAction::Style::standard,
                                                 [onOK = std::move(onOK)](platform::AlertAction&) {
                                                     if (onOK) onOK();
                                                 }));
    screen->present(alert, true);
}

void LoginPresenter::showNotSupportedATSTAlert() {
    // The session ends now, whatever happens to the alert; its "OK" (or, with
    // no screen to show it, this call) brings the tabs back to signed out.
    // Signing out only on "OK", and without a screen not at all, would keep
    // an account the application does not serve signed in behind an
    // alert that is never seen or never answered.
    endSignInSession();
    auto self = loginSelf();
    if (!viewController()) {
        logOut();
        return;
    }
    // The strong capture keeps the presenter alive until the alert is answered, so logOut still
    // has an object to run on.
    showWarningAlert("User.Not.Supported.Atst", [self] { self->logOut(); });
}

void LoginPresenter::showMultiBanAlert(const std::shared_ptr<rizirara::UserEntity>& user, AccountRoleType userRole) {
    // Held weakly, so an open alert does not keep the presenter alive; if it has gone by the time
    // "OK" is tapped, the sign-in goes no further.
    std::weak_ptr<LoginPresenter> weak = loginSelf();
    showWarningAlert("Account.Multiple.Ban.Error", [weak, user, userRole] {
        if (auto presenter = weak.lock()) presenter->decideToDisplayTouchIDScreen(user, userRole);
    });
}

// Enrolment is offered when biometrics can be used but are not active for the name just typed. In
// the other cases the sign-in finishes at once and launches the intercept item.
void LoginPresenter::decideToDisplayTouchIDScreen(const std::shared_ptr<rizirara::UserEntity>&,
                                                  AccountRoleType userRole) {
    if (!TouchIDManager::isTouchIDSupported() || !TouchIDManager::isTouchIDEnabled()) {
        handleLoginSuccess(userRole, true);
        return;
    }
    // No choice has been recorded yet, so "not active" is stored before the offer is made; the
    // next check covers a choice that is recorded as inactive.
    if (!TouchIDManager::isTouchIDActiveSet()) {
        TouchIDManager::setIsTouchIDActive(false);
        displayTouchIDScreen(userRole);
        return;
    }
    if (!TouchIDManager::isTouchIDActive()) {
        displayTouchIDScreen(userRole);
        return;
    }
    auto screen = viewController();
    auto field = screen ? screen->usernameField() : nullptr;
    // Biometrics belong to the stored name. With "Ann" stored, typing "ann" goes straight on,
    // while "bob" brings up enrolment. Without a field there is nothing to compare, so enrolment
    // is shown as well.
    if (!field || loginLowercased(TouchIDManager::username()) != loginLowercased(field->text())) {
        displayTouchIDScreen(userRole);
        return;
    }
    handleLoginSuccess(userRole, true);
}

void LoginPresenter::displayTouchIDScreen(AccountRoleType userRole) {
    auto self = loginSelf();
    indicateNotLoading([self, userRole] {
        auto splash = std::dynamic_pointer_cast<TouchIDSplashViewController>(
            Utils::getStoryboardInitialViewController("TouchIDSplash"));
        if (!splash) return;
        auto screen = self->viewController();
        // The splash takes over what the sign-in screen was holding (name, intercept item, pop
        // setting and completion), and all of it is set before the push so that it is there when
        // the splash appears.
        splash->setUserRole(userRole);
        if (screen) {
            auto field = screen->usernameField();
            splash->setUsername(field ? std::optional<std::string>(field->text()) : std::nullopt);
            splash->setLoginIntercept(screen->loginInterceptItem());
            splash->setShouldPopVC(screen->shouldPopVC());
            splash->setCompletionBlock(screen->completionBlock());
            // The completion now lives on the enrolment screen alone.
            screen->setCompletionBlock({});
            if (auto navigation = screen->navigationController()) navigation->pushViewController(splash, true);
        }
        // Passing false leaves the intercept item to the splash. The screen's completion block was
        // cleared above, so this call does not run it or dismiss the screen.
        self->handleLoginSuccess(userRole, false);
        // The sign-in screen is removed only after the splash has been pushed, so going back from
        // the splash does not return to it. A modally presented screen is left alone.
        if (screen && !screen->isUIViewControllerPresentedAsModal()) Utils::removeControllerFromStack(screen, false);
    });
}

// Needs no screen for the analytics and the chat hand-over; everything else here works on the
// screen. The password is emptied early, before any navigation.
void LoginPresenter::handleLoginSuccess(AccountRoleType userRole, bool launchIntercept) {
    reportAnalyticsForLoginSuccess();
    auto screen = viewController();
    if (screen && screen->passwordField()) screen->passwordField()->setText("");
    if (rizirara::ChatInteractorImpl().isChatSessionAlive()) dataPassForChat();
    if (!screen) return;
    if (launchIntercept) screen->launchLoginInterceptItem(userRole);
    // The block is copied out and cleared on the screen before it is called, so it runs once even
    // if it leads back here. The dismissal is started before the block runs.
    if (auto block = screen->completionBlock()) {
        screen->setCompletionBlock({});
        screen->dismissScreen(true);
        block();
    }
    screen->setCompletionBlock({});
}

// Checks the session itself, so it can be called without asking first. Success needs no action,
// and a failure is only logged and reported: the sign-in does not wait for it or fail with it.
void LoginPresenter::dataPassForChat() {
    rizirara::ChatInteractorImpl chat;
    if (!chat.isChatSessionAlive()) return;
    auto self = loginSelf();
    chat.dataPass([] {},
                  [self](std::shared_ptr<ErrorEntity> error) {
                      self->logError(error);
                      self->reportErrorAnalytics(loginPage(), error);
                  });
}

void LoginPresenter::moreInfoClicked() {
    // The qualified name calls the LoginHelper version directly, so an override in the screen
    // class is not run from here.
    if (auto screen = viewController()) screen->LoginHelper::moreInfoClicked();
}

// --- Analytics ---

void LoginPresenter::reportAnalyticsForLoginSuccess() {
    trackPage(loginSubsection(), loginPage(),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_LOGIN), std::string(Analytics::KeyValues::KEY_VALUE_TRUE)}});
}

void LoginPresenter::reportAnalyticsFortouchIdLoginSuccess() {
    trackPage(loginSubsection(), std::string(Analytics::BiometricConstants::PAGE_NAME_TOUCHID_LOGIN),
              {{std::string(Analytics::KeyDefinitions::KEY_APP_LOGIN), std::string(Analytics::KeyValues::KEY_VALUE_TRUE)}});
}

// The error travels with the page event, and the page name is the caller's choice; the subsection
// is fixed to login.
void LoginPresenter::reportErrorAnalytics(const std::string& pageName, const std::shared_ptr<ErrorEntity>& errorEntity) {
    trackPage(loginSubsection(), pageName, {}, errorEntity);
}

} // namespace veltro
