#pragma once

#include "Rizirara/Domain/ActionList/AemActionTypes.hpp"

#include <nlohmann/json_fwd.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace platform {
class ViewController;
}
namespace veltroui {
class ListRowItem;
}

namespace veltro {

// Turns the payload of a tapped notification (a push, or one of the
// application's own local notifications) into navigation:
//   {"aps": {"alert": {"title": ..., "body": ...}},
//    "actionItem": {"actionType": "internal"|"external"|"webview"|"call", "actionUrl": ...}}
// An internal link goes to the deep-link router while the application is active
// with a usable session and the tab bar shows, otherwise to the root screen as
// the pending link; a web or external link runs as a list row on top of the
// Account tab. Main thread only.
class XRKNotificationManager {
public:
    // Receives the "ecid" query parameter of the payload's link.
    using Success = std::function<void(std::optional<std::string> ecid)>;

    static XRKNotificationManager& sharedInstance();

    // Keeps the alert and the action of an accepted payload and routes it; a
    // payload without the alert dictionary, the action item or a known action
    // kind is turned away and changes nothing. `success` runs once, after the
    // routing, when the payload carries a link.
    void handlePushNotification(const nlohmann::json& payload, const Success& success = {});
    // The same for a payload given as JSON text; false when the text is no
    // JSON object. No road of the program calls it: the delegate parses an
    // opened notice's text itself (and the program's --open entry hands a
    // payload to the delegate as a delivered notice), so only a holder of a
    // notice's raw text, such as a test's stand-in delegate, uses it.
    bool handlePushPayloadText(std::string_view text, const Success& success = {});

    // The last accepted payload.
    const std::optional<std::string>& title() const { return title_; }
    const std::optional<std::string>& body() const { return body_; }
    const std::optional<std::string>& actionUrl() const { return actionUrl_; }
    const std::optional<std::string>& actionType() const { return actionType_; }
    const std::optional<rizirara::AemActionTypes>& action() const { return action_; }

    // Tests start without a payload.
    void reset();

private:
    XRKNotificationManager() = default;

    void handleRemotePushNotification();
    void internalLink();
    void webviewLink();
    void externalLink();
    void callActionHandler(const std::shared_ptr<veltroui::ListRowItem>& item);
    std::shared_ptr<platform::ViewController> getTopViewController();

    std::optional<std::string> title_;
    std::optional<std::string> body_;
    std::optional<std::string> actionUrl_;
    std::optional<std::string> actionType_;
    std::optional<rizirara::AemActionTypes> action_;
};

} // namespace veltro
