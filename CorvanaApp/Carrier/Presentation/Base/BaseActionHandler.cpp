/*
 * Turns a row's action into a web page, a mail, a call or a link, and opens storyboard screens by
 * name. Both ways of pushing a screen first pass two gates, signInFirst and then
 * accountHoldersOnly; a gate that returns true has taken the request over, and the caller must
 * push nothing. For execute and launchStoryboard, true means that nothing is left for the caller
 * to do, not that a new screen is showing.
 */
#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"

#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/VeltroIdentifiers.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Carrier/Presentation/WebView/WebViewController.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

// Only the web page case passes the completion on; the other actions return without calling it.
// False means the action could not be carried out, for instance for want of a usable link or
// number.
bool BaseActionHandler::execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                                const std::shared_ptr<platform::ViewController>& viewController,
                                std::function<void()> completion) {
    if (!item) return true;
    switch (item->action) {
        case rizirara::Action::WEBVIEW: {
            auto web = std::dynamic_pointer_cast<WebViewController>(Utils::getStoryboardInitialViewController("WebView"));
            if (!web) return true;
            web->setUrl(item->actionURI);
            web->setPageTitle(item->title);
            web->setHidesBottomBarWhenPushed(true);
            BaseActionHandler::pushViewController(web, viewController, std::move(completion));
            return true;
        }
        case rizirara::Action::APP: {
            // Checked before the link is dereferenced below: a missing, empty or unparsable one
            // ends here.
            if (!item->actionURI || item->actionURI->empty() || !URLComponents::parse(*item->actionURI)) return false;
            const std::string& link = *item->actionURI;
            // Searching backwards from position 0 can match only at the start, so this is a prefix
            // test: "mailto:x" passes, "tel:mailto" does not.
            if (link.rfind("mailto", 0) == 0) {
                if (canAppSendEmail()) {
                    platform::Application::shared()->open(link);
                } else {
                    veltroui::BaseAlertController::showSimpleAlert(
                        getLocalizedString("Settings.Email.Alert.Title"), getLocalizedString("Settings.Email.Alert.Message"),
                        "OK", platform::TextAlignment::center, viewController);
                }
                return true;
            }
            if (DeepLinkHandler::mayOpenOutside(link)) {
                // The check above is made on the row's own link, while the one opened is what
                // getAnalyticsURL returns for it.
                platform::Application::shared()->open(AnalyticsDataManager::sharedInstance().getAnalyticsURL(link));
                return true;
            }
            // Any other link stays inside: given to the outside, a link of the
            // application's own scheme would come back and restart it at the
            // welcome screen. One that names an action is routed here instead.
            return DeepLinkHandler::handleDeepLinking(link);
        }
        case rizirara::Action::CALL: {
            if (!item->actionURI) return false;
            auto phone = StringConversions::getPhoneNumberURL(*item->actionURI);
            // The empty check must come first, as the number is dereferenced right after it. A
            // number the device cannot open gives false, so the caller can react.
            if (!phone || !platform::Application::shared()->canOpenURL(*phone)) return false;
            platform::Application::shared()->open(*phone);
            return true;
        }
        // These open nothing here, yet count as handled so that the caller does not take them for
        // a failure.
        case rizirara::Action::NONE:
        case rizirara::Action::SELF:
        case rizirara::Action::NAV:
        case rizirara::Action::POPUP:
        case rizirara::Action::ENABLED:
            return true;
    }
    return true;
}

// False when the name is not registered, its first screen is not an AppBaseViewController, or the
// caller has no navigation stack.
bool BaseActionHandler::launchStoryboard(const std::string& storyboard,
                                         const std::shared_ptr<platform::ViewController>& viewController,
                                         const std::optional<std::string>& url) {
    // Storyboards are registered by name in the program, not compiled files
    // of the bundle: the registry stands for the bundle's resource lookup.
    if (!platform::Storyboard::named(storyboard)) return false;
    auto screen = std::dynamic_pointer_cast<AppBaseViewController>(Utils::getStoryboardInitialViewController(storyboard));
    if (!screen) return false;
    if (auto delegate = AppDelegate::shared()) {
        if (auto tabs = delegate->getTabController()) {
            const int selected = tabs->selectedIndex();
            const auto& screens = tabs->viewControllers();
            // Guards the index before use: with five tabs 0 to 4 pass, while -1 or 5 skips the
            // check for a screen already open.
            if (selected >= 0 && selected < static_cast<int>(screens.size())) {
                auto navigation = std::dynamic_pointer_cast<platform::NavigationController>(screens[selected]);
                auto top = navigation ? navigation->topViewController() : nullptr;
                // A screen of the same class already on top of the selected tab counts as opened.
                // Nothing is pushed, and the parameters in the url are not handed to it.
                if (top && top->className() == screen->className()) return true;
            }
        }
    }
    auto navigation = viewController ? viewController->navigationController() : nullptr;
    if (!navigation) return false;
    // Held weakly so that the waiting sign-in does not keep the opener alive; if it is gone by
    // then, nothing opens.
    std::weak_ptr<platform::ViewController> weakFrom = viewController;
    // After the sign-in the whole launch runs again from the storyboard's name, building a new
    // screen. This gate then lets it through, and the next one can judge the account's role, which
    // it cannot do while signed out.
    if (signInFirst(*screen, viewController, [storyboard, weakFrom, url] {
            if (auto from = weakFrom.lock()) launchStoryboard(storyboard, from, url);
        })) {
        return true;
    }
    if (accountHoldersOnly(*screen)) return true;
    screen->setHidesBottomBarWhenPushed(true);
    // Set before the push, so the screen has its parameters by the time it comes into sight.
    if (url) {
        if (auto parameters = queryItemsDictionary(*url)) screen->setActionHandlerQueryParameters(std::move(parameters));
    }
    navigation->pushViewController(screen, true);
    return true;
}

void BaseActionHandler::pushViewController(const std::shared_ptr<platform::ViewController>& vc,
                                           const std::shared_ptr<platform::ViewController>& currentVC,
                                           std::function<void()> completion) {
    // The push waits for a later main-queue turn. The block holds both screens until then, and
    // looks up the navigation stack when it runs, not when this method is called.
    platform::DispatchQueue::main()->async([vc, currentVC, completion] {
        auto navigation = currentVC ? currentVC->navigationController() : nullptr;
        std::weak_ptr<platform::ViewController> weakFrom = currentVC;
        // Without a stack or a screen neither gate is asked, so no sign-in appears for something
        // that could not be pushed. The retry keeps this same screen object, unlike
        // launchStoryboard, and passes no completion because the line below has already run it.
        const bool asked = navigation && vc &&
                           (signInFirst(*vc, currentVC,
                                        [vc, weakFrom] {
                                            if (auto from = weakFrom.lock()) pushViewController(vc, from);
                                        }) ||
                            accountHoldersOnly(*vc));
        if (navigation && !asked) navigation->pushViewController(vc, true);
        // Runs whether the screen was pushed, held back by a gate or had no stack, so it does not
        // prove that the screen is showing.
        if (completion) completion();
    });
}

// False means go on and push: the screen lacks the marker, or the person is already signed in. On
// true, `open` belongs to the sign-in screen's hook, which decides when it runs.
bool BaseActionHandler::signInFirst(const platform::ViewController& screen,
                                    const std::shared_ptr<platform::ViewController>& from, std::function<void()> open) {
    if (!dynamic_cast<const SignedInMarker*>(&screen)) return false;
    if (SessionRepository::sharedInstance()->isLoggedIn()) return false;
    // The sign-in screen takes itself off once the person is signed in, then
    // opens what was asked for; Back from it leaves nothing open.
    AppScreenHooks::shared().showLogin(from, std::move(open), true);
    return true;
}

bool BaseActionHandler::accountHoldersOnly(const platform::ViewController& screen) {
    if (!dynamic_cast<const AccountHolderMarker*>(&screen)) return false;
    const auto session = SessionRepository::sharedInstance();
    const auto account = session->getLoginAccountData();
    // Only a known device_user is turned away. Signed out, or with no account data, the answer is
    // false and the push goes on, which is why signInFirst has to be asked before this.
    if (!session->isLoggedIn() || !account || account->role() != AccountRoleType::device_user) return false;
    DeepLinkHandler::switchTab(std::string(VeltroIdentifiers::ActionItemIdentifiers::BILLING_TAB));
    return true;
}

// Goes back to the root, not one step: with A, B and C stacked, a call for C leaves only A. A null
// screen or one without a stack does nothing.
void BaseActionHandler::popViewController(const std::shared_ptr<platform::ViewController>& vc) {
    if (auto navigation = vc ? vc->navigationController() : nullptr) navigation->popToRootViewController(true);
}

} // namespace veltro
