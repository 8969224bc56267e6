#pragma once

#include <memory>

namespace platform {
class AlertAction;
class ViewController;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

class AppBaseViewController;

// The overflow menu of a screen's navigation bar, an action sheet built each
// time it opens: the account entry, settings, refresh (on the root of a
// navigation stack only), sign in or sign out, and cancel. Every action holds
// its screen weakly.
//
// A class of its own, each operation taking the screen first, rather than
// members of the base screen: its entries open the settings and sign-in
// screens, whose headers the base (Carrier/) never includes, so the base's
// ShowOverflowMenu() and showNonLoginOverflowMenu() hand over to this.
class OverflowMenu {
public:
    // Builds the sheet (with or without the account and sign-in entries) and
    // presents it from the screen; opened on the dashboard it reports its page.
    static void show(const std::shared_ptr<AppBaseViewController>& screen, bool withLogin);

    static std::shared_ptr<platform::AlertAction> buildManageAccountButton(
        const std::shared_ptr<AppBaseViewController>& screen, const std::shared_ptr<veltroui::ListRowItem>& listRowItem);
    static std::shared_ptr<platform::AlertAction> buildAppSettingsButton(
        const std::shared_ptr<AppBaseViewController>& screen);
    // True when the screen is alone on its navigation stack.
    static bool showRefreshButton(const platform::ViewController& screen);
    // Empties the response cache and downloads the configuration again; the
    // configuration in use stays until the new one has arrived, and the screen
    // loads its content again only then.
    static std::shared_ptr<platform::AlertAction> buildAppRefreshButton(
        const std::shared_ptr<AppBaseViewController>& screen);
    // Sign out when a user is signed in (asked when the menu is built), else sign in.
    static std::shared_ptr<platform::AlertAction> buildAuthenticationButton(
        const std::shared_ptr<AppBaseViewController>& screen);
    static std::shared_ptr<platform::AlertAction> buildLogoutButton(const std::shared_ptr<AppBaseViewController>& screen);
    static std::shared_ptr<platform::AlertAction> buildLoginButton(const std::shared_ptr<AppBaseViewController>& screen);
    static std::shared_ptr<platform::AlertAction> buildLogoutAlertButton(
        const std::shared_ptr<AppBaseViewController>& screen);
    static std::shared_ptr<platform::AlertAction> buildCancelButton();
};

} // namespace veltro
