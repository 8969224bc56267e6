#pragma once

#include "CorvanaApp/Carrier/Presentation/Base/BaseActionHandler.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace veltro {

// Runs the action of a tapped row, banner, deep link or notification for a
// screen. In this order: an item newer than the application opens the
// feature-not-supported screen; an item that needs sign-in asks for it when
// nobody is signed in, then is refused when the account's role may not open it
// or step-up is missing; then a NAV item switches tab or opens the storyboard
// its action id names, a POPUP item builds its sheet, and everything else goes
// to the base handling (web page, outside link, mail, call).
class ActionHandler : public BaseActionHandler {
public:
    // True when the item was consumed (run, refused with a message, or sent to
    // sign-in); false for no item (or no screen to run it from), for a NAV
    // item whose screen the application does not hold (nothing opened, so the
    // sign-in screen that runs the item stays instead of taking itself away),
    // or when the base handling answers false. The completion runs before the
    // call returns, and only when the item ran here.
    static bool execute(const std::shared_ptr<veltroui::ListRowItem>& item,
                        const std::shared_ptr<platform::ViewController>& viewController,
                        std::function<void()> completion = {});
    // The storyboard of an action id, of an in-app link (a path such as
    // "/account/profile") or of a deep link; the sales ids first seed the
    // shopping session. A tab's id, and an id without a row of its own, is its
    // own name. A bare in-app path is looked up by link as well as by id
    // (so "/app/chat" without a host opens the chat survey, not a storyboard
    // named "/app/chat"): the content server writes many rows' links that way,
    // and an id lookup alone would leave those rows opening nothing.
    static std::optional<std::string> getStoryboard(const std::string& actionId);
    // The action id an in-app link stands for ("/billing/summary" is the
    // billing tab's); any other text is its own id.
    static std::string actionId(const std::string& actionURI);
    // The rows of the action table, in its order: the action id (empty for a
    // row known only by its link) and the in-app link (lower case, without
    // query; empty for a row without one).
    struct TableEntry {
        std::string id;
        std::string link;
    };
    static std::vector<TableEntry> actionTable();
    // Pushes the sign-in screen (scene "LoginVC" of the storyboard "Login") on
    // the screen's navigation stack with the item, the flag and the
    // completion; nothing without a navigation controller.
    static void showLogin(const std::shared_ptr<veltroui::ListRowItem>& item,
                          const std::shared_ptr<platform::ViewController>& viewController,
                          std::optional<bool> shouldPopVC = std::nullopt, std::function<void()> completionBlock = {});
    // LOGIN_INTERCEPT or LOGIN_2FA_INTERCEPT.
    static bool isLoginRequiredItem(const veltroui::ListRowItem& item);
    // Whether execute does something with the item: one whose action is none,
    // the screen's own or a switch's does nothing, unless it needs a newer
    // version of the application or a sign-in.
    static bool answers(const veltroui::ListRowItem& item);
    // LOGIN_2FA_INTERCEPT.
    static bool is2FARequiredItem(const veltroui::ListRowItem& item);
    // True when the item needs step-up that the session lacks; the alert is shown.
    static bool handle2FASecurity(const std::shared_ptr<veltroui::ListRowItem>& item,
                                  const std::shared_ptr<platform::ViewController>& viewController,
                                  bool navigateBackOnCompletion = false);
    // True when the account's role is not among the item's allowed roles; the alert is shown.
    static bool handleUserRole(const std::shared_ptr<veltroui::ListRowItem>& item,
                               const std::shared_ptr<platform::ViewController>& viewController,
                               bool navigateBackOnCompletion = false);
    // Whether account data of the device session is loaded. No screen asks
    // it yet: the checks above read the session themselves.
    static bool isMagAuthenticated();
    // The step-up failure alert; its "OK" runs the item, then goes back when
    // asked. No screen shows it yet: a refused step-up is told by
    // handle2FASecurity's alert, which leaves the item unrun.
    static void show2FAErrorMessage(const std::shared_ptr<platform::ViewController>& viewController,
                                    const std::shared_ptr<veltroui::ListRowItem>& updated2FAItem,
                                    bool navigateBackOnCompletion = false);

private:
    enum class Outcome { handled, notHandled, refused };
    static Outcome launchNavigation(const veltroui::ListRowItem& item,
                                    const std::shared_ptr<platform::ViewController>& viewController);
    static Outcome showPopup(const veltroui::ListRowItem& item,
                             const std::shared_ptr<platform::ViewController>& viewController);
    static void showRefusal(const std::string& message, const std::shared_ptr<platform::ViewController>& viewController,
                            bool navigateBackOnCompletion);
};

} // namespace veltro
