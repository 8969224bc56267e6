/*
 * Checks a notification payload, stores its alert and action, and opens what the action names. The
 * routing methods take no arguments and read the stored fields, so handlePushNotification() must
 * fill these before it calls handleRemotePushNotification(). Internal links go straight to the
 * router or wait at the root screen, while web and external links become a list row whose action
 * runs later on the main queue. The stored fields stay in place after routing, until the next
 * accepted payload or reset().
 */
#include "CorvanaApp/Carrier/Presentation/XRK/XRKNotificationManager.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "CorvanaApp/AnalyticsLayer/AnalyticsDataManager.hpp"
#include "CorvanaApp/Carrier/App/AppDelegate.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/AppScreenHooks.hpp"
#include "CorvanaApp/Carrier/Presentation/DeepLinkHandler/DeepLinkHandler.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/TabViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/App/Rootview/RootViewController.hpp"
#include "CorvanaApp/Veltro/App/VeltroConstants.hpp"
#include "CorvanaApp/Carrier/Presentation/TabNavigation/CoreTabs.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

#include <nlohmann/json.hpp>

namespace veltro {

namespace {

// A value that is null, a number or anything else but a string counts as absent. Without the type
// check get<std::string>() would throw on it.
std::optional<std::string> xrkText(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    if (found == object.end() || !found->is_string()) return std::nullopt;
    return found->get<std::string>();
}

} // namespace

// The object is never deleted, so the reference stays valid even while the process shuts down.
XRKNotificationManager& XRKNotificationManager::sharedInstance() {
    static auto* manager = new XRKNotificationManager();
    return *manager;
}

// Assigns over the same object, so references already taken from sharedInstance() stay valid and
// see the cleared fields.
void XRKNotificationManager::reset() { *this = XRKNotificationManager(); }

// True means only that the text was a JSON object. "{}" returns true although
// handlePushNotification() turns it away for want of "aps".
bool XRKNotificationManager::handlePushPayloadText(std::string_view text, const Success& success) {
    auto payload = JSONParser::parse(text);
    if (!payload || !payload->is_object()) return false;
    handlePushNotification(*payload, success);
    return true;
}

void XRKNotificationManager::handlePushNotification(const nlohmann::json& payload, const Success& success) {
    showDebugMessage("APNS Payload: " + payload.dump());
    if (!payload.is_object()) return;
    auto aps = payload.find("aps");
    if (aps == payload.end() || !aps->is_object()) return;
    auto alert = aps->find("alert");
    if (alert == aps->end() || !alert->is_object()) return;
    auto item = payload.find("actionItem");
    if (item == payload.end() || !item->is_object()) return;
    auto kind = fromRawValue<rizirara::AemActionTypes>(xrkText(*item, "actionType").value_or(""));
    if (!kind) return;

    // The checks all stand above this first assignment; one moved below it could leave fields of
    // two payloads mixed. An absent text is stored as empty, so the link or title of an earlier
    // notification does not linger.
    actionType_ = std::string(rawValue(*kind));
    actionUrl_ = xrkText(*item, "actionUrl");
    title_ = xrkText(*alert, "title");
    body_ = xrkText(*alert, "body");
    action_ = kind;

    handleRemotePushNotification();
    // A "call" action opens nothing, yet its link still reaches success here.
    if (actionUrl_ && success) success(Utils::getURLParameter(*actionUrl_, std::string(VeltroConstants::ECID)));
}

void XRKNotificationManager::handleRemotePushNotification() {
    if (!action_) return;
    switch (*action_) {
        case rizirara::AemActionTypes::Internal:
            internalLink();
            return;
        case rizirara::AemActionTypes::External:
            externalLink();
            return;
        case rizirara::AemActionTypes::Webview:
            webviewLink();
            return;
        case rizirara::AemActionTypes::Call:
            showDebugMessage("Invalid Notification Action Sent");
            return;
    }
}

void XRKNotificationManager::internalLink() {
    if (!actionUrl_) return;
    auto delegate = AppDelegate::shared();
    // The router works inside the tab bar only: a tap while the welcome road
    // runs leaves the link waiting at the root, as an inactive application does.
    if (platform::Application::shared()->state() == platform::Application::State::active &&
        OAuthInteractor().hasValidSession() && delegate && delegate->getTabController()) {
        DeepLinkHandler::handleDeepLinking(*actionUrl_);
        return;
    }
    // Without a delegate or a root screen the link is dropped, not kept for later.
    if (auto root = delegate ? delegate->rootViewController() : nullptr) root->loadInitialViewController(*actionUrl_);
}

void XRKNotificationManager::webviewLink() {
    callActionHandler(veltroui::ListRowItem::make(
        {.id = "NOTIFICATION", .title = title_, .action = rizirara::Action::WEBVIEW, .actionURI = actionUrl_}));
}

void XRKNotificationManager::externalLink() {
    callActionHandler(veltroui::ListRowItem::make(
        {.id = "NOTIFICATION", .title = title_, .action = rizirara::Action::APP, .actionURI = actionUrl_}));
}

// The link is tracked before the screen is looked up, so it is counted even when there is no
// screen to run it on. A row without a link is not tracked but still runs.
void XRKNotificationManager::callActionHandler(const std::shared_ptr<veltroui::ListRowItem>& item) {
    if (item && item->actionURI) AnalyticsDataManager::sharedInstance().trackDeepLink(*item->actionURI);
    auto top = getTopViewController();
    if (!top) return;
    // The closure holds the row and the screen strongly, so both live until it runs. Since this
    // class is used on the main thread, that is after the current call has returned, and so after
    // success.
    platform::DispatchQueue::main()->async([item, top] { AppScreenHooks::shared().runAction(item, top); });
}

// A missing delegate, tab bar or Account tab gives null, and callActionHandler() then runs
// nothing.
std::shared_ptr<platform::ViewController> XRKNotificationManager::getTopViewController() {
    auto delegate = AppDelegate::shared();
    auto tabs = delegate ? delegate->getTabController() : nullptr;
    auto account = tabs ? tabs->selectAndFindTab(CoreTabs::Account) : nullptr;
    return account ? account->topViewController() : nullptr;
}

} // namespace veltro
