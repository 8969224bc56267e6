/*
 * Wraps a request record under one key and serialises it; the helper at the end does the writing
 * for the bare record as well.
 */
#include "Rizirara/Domain/Accounts/Notification/NotificationRequestEnclosure.hpp"

#include "Rizirara/Domain/Accounts/Notification/NotificationRequestProtocol.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

NotificationRequestEnclosure::NotificationRequestEnclosure(
    std::shared_ptr<const NotificationRequestProtocol> notificationRequest)
    : notificationRequest(std::move(notificationRequest)) {}

nlohmann::json NotificationRequestEnclosure::encode() const {
    nlohmann::json object = nlohmann::json::object();
    // A null request is allowed and gives {"notificationRequest": {}}, so the key is present
    // either way.
    object["notificationRequest"] = notificationRequest ? notificationRequest->encode() : nlohmann::json::object();
    return object;
}

// encode is virtual, so a subclass that overrides it changes this body too.
std::optional<std::string> NotificationRequestEnclosure::postData() const { return notificationPostData(encode()); }

std::optional<std::string> notificationPostData(const nlohmann::json& value) {
    try {
        return value.dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

} // namespace rizirara
