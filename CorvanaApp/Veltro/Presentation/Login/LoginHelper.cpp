/*
 * Takes the user from a signing-in screen to a native storyboard or a web page by pushing onto
 * that screen's own navigation stack. Each public link ends in pushStoryboard or presentWebView,
 * and both do nothing when the screen, its navigation controller or the new page is not there.
 */
#include "CorvanaApp/Veltro/Presentation/Login/LoginHelper.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

// A cast across to a sibling base: it succeeds only when the complete object also derives from
// AppBaseViewController, and gives null otherwise.
AppBaseViewController* LoginHelper::helperScreen() { return dynamic_cast<AppBaseViewController*>(this); }

void LoginHelper::pushStoryboard(const std::string& storyboard) {
    auto* screen = helperScreen();
    if (!screen) return;
    auto navigation = screen->navigationController();
    auto next = Utils::getStoryboardInitialViewController(storyboard);
    if (navigation && next) navigation->pushViewController(next, true);
}

void LoginHelper::showForgotUsername() { pushStoryboard("ForgotUsername"); }

void LoginHelper::showForgotPassword() { pushStoryboard("ForgotPassword"); }

void LoginHelper::showCreateProfile() {
    presentWebView(ConfigManager().getStringValueForKey("account_register_url"),
                   getLocalizedString("Account.Register.Title"));
}

void LoginHelper::moreInfoClicked() { presentWebView(ConfigManager().getStringValueForKey("federal_faq_url")); }

void LoginHelper::presentWebView(const std::string& url, const std::optional<std::string>& title) {
    auto* screen = helperScreen();
    if (!screen) return;
    auto web = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
    if (!web) return;
    // These links serve users who have not signed in, so the page is marked as not authenticated.
    // The settings are made before the push, so the page is configured by the time it is shown.
    web->setIsAuthenticatedPage(false);
    web->setIsLoginMenuAllowed(false);
    web->setUrl(url);
    web->setPageTitle(title);
    showDebugMessage("LOGIN WebView URL: " + url);
    if (auto navigation = screen->navigationController()) navigation->pushViewController(web, true);
}

} // namespace veltro
