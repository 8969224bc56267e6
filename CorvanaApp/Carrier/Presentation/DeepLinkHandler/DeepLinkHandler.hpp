#pragma once

#include "VeltroCommon/Shared/Constants/SecurityType.hpp"

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ViewController;
}

namespace veltro {

class AppBaseViewController;
class TabViewController;

// Turns links into the application's action ids and carries them out inside
// the tab bar: selects a tab, opens the sign-in screen, starts a sign-in help
// flow, or runs the action-list row of the id from the tab's first screen. It
// keeps no state; every routing call answers false while there is no tab bar.
// Main thread only.
class DeepLinkHandler {
public:
    // The action id that opens the sign-in screen. A text constant, not a
    // one-case text enumeration: ids arrive and are compared as
    // text, and a single case gives an enumeration nothing to choose between.
    static constexpr std::string_view kLoginActionURI = "LOGIN";
    // Action ids the path table gives that have no constant elsewhere.
    static constexpr std::string_view kMakePaymentActionURI = "MakePayment";
    static constexpr std::string_view kChatSurveyActionURI = "ChatSurvey";

    // Reports the link and routes its action id. False for a link without an
    // action id (nothing reported) and when the routing did not start.
    static bool handleDeepLinking(const std::string& url);
    // For one of the five tab ids selects that tab (through its first screen's
    // presenter when it has one) and answers true; the tab's stack stays as it
    // is. False, and nothing changes, for any other text or without a tab bar.
    static bool switchTab(const std::string& actionId);
    // "forgotusername", "forgotpassword" or "createprofile": starts that flow
    // from the selected tab's top screen when it offers the sign-in help.
    static bool checkLoginHelper(const std::string& actionURI, const std::shared_ptr<TabViewController>& tabs);
    // The base screen on top of the selected tab, or none.
    static std::shared_ptr<AppBaseViewController> getTopVC(const std::shared_ptr<TabViewController>& tabs);
    // Runs the action-list row of the id (for a link: of its last path word,
    // with the whole link as the row's action) from the screen, or, when the
    // list has no such row, a navigation row built from the id. Asynchronous.
    static void handleAEMRowItem(const std::string& actionURI,
                                 const std::shared_ptr<platform::ViewController>& viewController);
    // Step-up sign-in for "UPGRADE", none for every other id.
    static SecurityType getAuthType(const std::string& actionURI);
    // The action id of a link: by the last non-empty word of its path; none
    // for text without a host, a path of fewer than two pieces, or a word in
    // no row of the table.
    static std::optional<std::string> getActionURI(const std::string& url);
    // The tab that carries out an action id; the Account tab for ids in no row.
    static int getRequiredTabIndexForStoryboard(const std::string& actionId);
    // Whether a link the router cannot handle may go to the system to be
    // opened outside: web links (http, https) with a host, and the link to the
    // application's page of the device settings. A link of the
    // application's own scheme would come straight back and restart the
    // application, so it never qualifies.
    static bool mayOpenOutside(const std::string& url);

private:
    // Routes an action id. Its own name, since a link and an action id are
    // both text here and an overload
    // of handleDeepLinking would take the same argument type.
    static bool handleActionURI(const std::string& actionURI);
};

} // namespace veltro
