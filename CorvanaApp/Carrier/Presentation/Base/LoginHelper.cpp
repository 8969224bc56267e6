#include "CorvanaApp/Carrier/Presentation/Base/LoginHelper.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "VeltroCommon/Data/EndPoint/WebViewEndPoint.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/WebURLKeys.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

#include <algorithm>
#include <cctype>

namespace veltro {

namespace {

// The native recovery switch counts in any letter case ("True", "TRUE"):
// it only chooses between the native recovery screens and the web pages,
// and either recovers the account, so a capital in the served document is
// read as the "on" it was written for.
bool loginHelperSwitchIsOn(std::string value) {
    std::transform(value.begin(), value.end(), value.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return value == "true";
}

// After the profile check: the native screen, or the alert for a profile
// without an administrator or owner.
void loginHelperProfileChecked(const std::weak_ptr<AppBaseViewController>& weakScreen, const std::string& storyboard,
                               bool exists) {
    auto screen = weakScreen.lock();
    if (!screen) return;
    auto open = [weakScreen, storyboard, exists] {
        auto shown = weakScreen.lock();
        if (!shown) return;
        if (exists) {
            Utils::pushViewController(storyboard, shown, true);
        } else if (auto helper = dynamic_cast<LoginHelper*>(shown.get())) {
            helper->displayAlertAction();
        }
    };
    // The presenter is wanted only to take a loading screen down first, and a
    // screen without one (a tab's root, where a recovery link may land) shows
    // none: the check ran without an indicator. Stopping there would answer
    // the person's tap with nothing, so the recovery screen opens all the same.
    if (auto presenter = screen->appBasePresenter()) {
        presenter->indicateNotLoading(std::move(open));
    } else {
        open();
    }
}

} // namespace

std::shared_ptr<AppBaseViewController> LoginHelper::loginHelperScreen() {
    auto* screen = dynamic_cast<AppBaseViewController*>(this);
    if (!screen) return nullptr;
    return std::dynamic_pointer_cast<AppBaseViewController>(screen->shared_from_this());
}

void LoginHelper::showForgotUsername() {
    const auto page = WebViewEndPoint::accountForgotUsername().endpointString();
    if (SessionRepository::sharedInstance()->getMAGSession()) {
        launchVC(kForgotUsernameStoryboard, page);
    } else {
        presentWebView(page, getLocalizedString("Account.ForgotUsername.Title"));
    }
}

void LoginHelper::showForgotPassword() {
    const auto page = WebViewEndPoint::accountForgotPassword().endpointString();
    if (SessionRepository::sharedInstance()->getMAGSession()) {
        launchVC(kForgotPasswordStoryboard, page);
    } else {
        presentWebView(page, getLocalizedString("Account.ForgotPassword.Title"));
    }
}

void LoginHelper::showCreateProfile() {
    presentWebView(WebViewEndPoint::accountRegister().endpointString(), getLocalizedString("Account.Register.Title"));
}

void LoginHelper::moreInfoClicked() {
    presentWebView(ConfigManager().getStringValueForKey(WebURLKeys::FederalFAQURL));
}

void LoginHelper::launchVC(const std::string& storyboardName, const std::string& webViewUrl) {
    const bool nativeAllowed = loginHelperSwitchIsOn(ConfigManager().getStringValueForKey("enable_forgot_unpw"));
    if (!SessionRepository::sharedInstance()->getMAGSession() || !nativeAllowed) {
        presentWebView(webViewUrl, getLocalizedString(storyboardName == kForgotUsernameStoryboard
                                                          ? "Account.ForgotUsername.Title"
                                                          : "Account.ForgotPassword.Title"));
        return;
    }
    // The screen is held weakly while the check runs: a screen left in the
    // meantime opens nothing over whatever replaced it.
    std::weak_ptr<AppBaseViewController> weakScreen = loginHelperScreen();
    rizirara::UsersInteractor().checkIsAAAOProfileExists(
        [weakScreen, storyboardName](bool exists) { loginHelperProfileChecked(weakScreen, storyboardName, exists); },
        // A failed check does not stop recovery: the native screen opens.
        [weakScreen, storyboardName](std::shared_ptr<ErrorEntity>) {
            loginHelperProfileChecked(weakScreen, storyboardName, true);
        },
        [](std::function<void()> work) {
            if (work) work();
        });
}

void LoginHelper::presentWebView(const std::string& url, const std::optional<std::string>& title) {
    auto screen = loginHelperScreen();
    auto web = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
    if (!web) return;
    web->setIsAuthenticatedPage(false);
    web->setIsLoginMenuAllowed(false);
    web->setUrl(url);
    web->setPageTitle(title);
    showDebugMessage("LOGIN WebView URL: " + url);
    if (auto navigation = screen ? screen->navigationController() : nullptr) navigation->pushViewController(web, true);
}

void LoginHelper::displayAlertAction() {
    auto screen = loginHelperScreen();
    if (!screen) return;
    auto alert = platform::AlertController::make(getLocalizedString("ForgotPassword.Alert.Title"),
                                                 getLocalizedString("ForgotPassword.Alert.Message"));
    alert->addAction(platform::AlertAction::make(getLocalizedString("Cancel"), platform::AlertAction::Style::cancel));
    std::weak_ptr<AppBaseViewController> weakScreen = screen;
    alert->addAction(platform::AlertAction::make(getLocalizedString("Continue"), platform::AlertAction::Style::standard,
                                                 [weakScreen](const auto&...) {
                                                     auto shown = weakScreen.lock();
                                                     if (auto helper = dynamic_cast<LoginHelper*>(shown.get())) {
                                                         helper->registerButtonAction();
                                                     }
                                                 }));
    screen->present(alert, true);
}

void LoginHelper::registerButtonAction() { showCreateProfile(); }

} // namespace veltro
