/*
 * Builds the action sheet behind the navigation bar's menu button and runs the entry the person
 * picks. show chooses the entries from the screen's type, its place in the navigation stack, its
 * presenter and the sign-in state, then presents the sheet on that screen. The entries hold the
 * screen weakly and do nothing once it is gone. Signing out goes through a second sheet that asks
 * for confirmation, and refreshing empties the cache, downloads the configuration and has the
 * presenter load its scene again.
 */
#include "CorvanaApp/Veltro/Presentation/TabNavigation/OverflowMenu.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsConstants.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBasePresenter.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppBaseViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Base/ActionHandler.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Sales.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/BarButtonItem.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Alerts/BaseAlertController.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace veltro {

namespace {

using Screen = std::shared_ptr<AppBaseViewController>;
using platform::AlertAction;

// An action that runs `body` with its screen while the screen is alive.
std::shared_ptr<AlertAction> overflowMenuAction(const std::string& titleKey, AlertAction::Style style, const Screen& screen,
                                                std::function<void(const Screen&)> body) {
    // The screen presents the sheet that owns this action, so a strong pointer here would keep the
    // screen alive for as long as the action exists. While body runs, the locked pointer keeps the
    // screen in place.
    std::weak_ptr<AppBaseViewController> weak = screen;
    return AlertAction::make(getLocalizedString(titleKey), style, [weak, body = std::move(body)](AlertAction&) {
        if (auto shown = weak.lock()) body(shown);
    });
}

// A storyboard that yields no initial scene presents nothing.
void presentInitialScene(const Screen& screen, const std::string& storyboard) {
    if (auto scene = Utils::getStoryboardInitialViewController(storyboard)) screen->present(scene, true);
}

// A screen of the shop flow: leaving the flow, once the person confirms. The
// menu is where the window offers it: the flow's screens have no Cancel of
// their own in the bar, and without it a person could only step back screen
// by screen.
std::shared_ptr<AlertAction> buildLeaveShoppingButton(const Screen& screen) {
    return overflowMenuAction("Sales.Leave.Shopping", AlertAction::Style::standard, screen, [](const Screen& shown) {
        // The action knows its screen only by the base type, so it asks again for the Sales side
        // that show found before adding this entry.
        if (auto* sales = dynamic_cast<Sales*>(shown.get())) sales->handleShoppingCancel();
    });
}

} // namespace

// Entries appear in the order they are added. With withLogin, a signed-in person on the first
// screen of a stack, outside the shop flow and with a profile item, gets five: account, settings,
// refresh, sign-out and cancel. A pushed screen outside the shop flow, without withLogin, gets
// only settings and cancel.
void OverflowMenu::show(const Screen& screen, bool withLogin) {
    if (!screen) return;
    auto menu = veltroui::BaseAlertController::make(std::nullopt, std::nullopt,
                                                    platform::AlertController::Style::actionSheet);
    // The sheet shows no title; a screen reader names it by the bar button that opened it.
    for (const auto& item : screen->navigationItem().rightBarButtonItems()) {
        // A null bar item gets an empty identifier, which matches neither name, so the item is
        // used only when it exists. If both buttons are present, the later one names the sheet.
        const auto& id = item ? item->accessibilityIdentifier() : std::string();
        if (id == "navBar.profile" || id == "navBar.menu") menu->setTitle(item->accessibilityLabel());
    }
    auto presenter = screen->appBasePresenter();
    // A screen may have no presenter, and a presenter may have no profile item; in either case the
    // account entry is left out.
    if (withLogin && presenter && presenter->profileActionListItem()) {
        menu->addAction(buildManageAccountButton(screen, presenter->profileActionListItem()));
    }
    menu->addAction(buildAppSettingsButton(screen));
    if (dynamic_cast<Sales*>(screen.get())) menu->addAction(buildLeaveShoppingButton(screen));
    if (showRefreshButton(*screen)) menu->addAction(buildAppRefreshButton(screen));
    if (withLogin) menu->addAction(buildAuthenticationButton(screen));
    menu->addAction(buildCancelButton());
    // Only the account dashboard reports the opening of the menu as a page. The cast also gives
    // null when there is no presenter.
    if (auto dashboard = std::dynamic_pointer_cast<DashboardPresenter>(presenter)) {
        dashboard->trackPage(std::string(AnalyticsConstants::ContextVariables::CONTEXT_SITE_SUBSECTION_ACCOUNT),
                             std::string(AnalyticsConstants::AccountPreferencesConstants::PAGE_NAME_NAVIGATION_MENU));
    }
    screen->present(menu, true);
}

// Does not use overflowMenuAction, because the title comes from the row and not from a
// localisation key. The row is held strongly, so it outlives any change to the presenter's own
// item while the sheet is open.
std::shared_ptr<AlertAction> OverflowMenu::buildManageAccountButton(
    const Screen& screen, const std::shared_ptr<veltroui::ListRowItem>& listRowItem) {
    std::weak_ptr<AppBaseViewController> weak = screen;
    return AlertAction::make(listRowItem ? listRowItem->displayTitle() : std::string(), AlertAction::Style::standard,
                             [weak, listRowItem](AlertAction&) {
                                 if (auto shown = weak.lock()) ActionHandler::execute(listRowItem, shown);
                             });
}

std::shared_ptr<AlertAction> OverflowMenu::buildAppSettingsButton(const Screen& screen) {
    return overflowMenuAction("Overflow.Settings", AlertAction::Style::standard, screen,
                              [](const Screen& shown) { presentInitialScene(shown, "Settings"); });
}

// True only for the first screen of a navigation stack: a count of 1 offers the refresh, while a
// pushed screen (2 or more) or one without a navigation controller does not.
bool OverflowMenu::showRefreshButton(const platform::ViewController& screen) {
    auto navigation = screen.navigationController();
    return navigation && navigation->viewControllers().size() == 1;
}

std::shared_ptr<AlertAction> OverflowMenu::buildAppRefreshButton(const Screen& screen) {
    return overflowMenuAction("Overflow.Menu.refresh", AlertAction::Style::standard, screen, [](const Screen& shown) {
        // Emptying the cache also empties the configuration held in memory; the
        // one in use stays until the new one has arrived, so a failed download
        // leaves the links, switches and version check as they were.
        const auto inUse = ConfigManager::configurationDict();
        CacheManager().getCacheSystem(CacheSystem::disk)->refreshClean();
        // Puts the old configuration back only if the clean-up really removed it.
        if (ConfigManager::configurationDict().empty()) ConfigManager::setConfigurationDict(inUse);
        auto delegate = AppDelegate::shared();
        if (!delegate) return;
        std::weak_ptr<AppBaseViewController> weak = shown;
        // The scene is loaded again only from this callback, so that the presenter works after the
        // configuration step and not alongside it. The screen is held weakly because it may be
        // closed while the download runs.
        delegate->setConfigData([weak] {
            auto screen = weak.lock();
            if (auto presenter = screen ? screen->appBasePresenter() : nullptr) presenter->presentScene();
        });
    });
}

// The sign-in state is read when the menu is built, so an open sheet keeps its entry even if the
// state changes meanwhile.
std::shared_ptr<AlertAction> OverflowMenu::buildAuthenticationButton(const Screen& screen) {
    return OAuthInteractor().isSignedIn() ? buildLogoutButton(screen) : buildLoginButton(screen);
}

// Signs nobody out by itself: it opens a second sheet, and only that sheet's destructive entry
// ends the session.
std::shared_ptr<AlertAction> OverflowMenu::buildLogoutButton(const Screen& screen) {
    return overflowMenuAction("Overflow.Logout", AlertAction::Style::standard, screen, [](const Screen& shown) {
        auto confirmation = veltroui::BaseAlertController::make(std::nullopt, getLocalizedString("SignOut.AlertMsg"),
                                                                platform::AlertController::Style::actionSheet);
        confirmation->addAction(buildCancelButton());
        confirmation->addAction(buildLogoutAlertButton(shown));
        shown->present(confirmation, true);
    });
}

std::shared_ptr<AlertAction> OverflowMenu::buildLoginButton(const Screen& screen) {
    return overflowMenuAction("Overflow.Login", AlertAction::Style::standard, screen,
                              [](const Screen& shown) { presentInitialScene(shown, "Login"); });
}

std::shared_ptr<AlertAction> OverflowMenu::buildLogoutAlertButton(const Screen& screen) {
    return overflowMenuAction("Overflow.Logout", AlertAction::Style::destructive, screen, [](const Screen& shown) {
        // With a presenter, the session ends first, then the tabs are reset, and the account
        // landing page is set last, on the fresh tabs. The return keeps the fallback below from
        // ending the session a second time.
        if (auto presenter = shown->appBasePresenter()) {
            presenter->logOut();
            presenter->resetTabs();
            presenter->setAccountLandingPage();
            return;
        }
        // A screen without a presenter still has to sign out, so the session is ended through the
        // static call and the analytics visitor identifier is synchronised here.
        AppBasePresenter::endSignInSession();
        AnalyticsDataManager::sharedInstance().syncVisitorIdentifier();
    });
}

// Has no handler, so choosing it changes nothing in the app. Each call makes a new action, as both
// the menu and the sign-out confirmation need one of their own.
std::shared_ptr<AlertAction> OverflowMenu::buildCancelButton() {
    return AlertAction::make(getLocalizedString("Cancel"), AlertAction::Style::cancel);
}

} // namespace veltro
