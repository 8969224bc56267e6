/*
 * Holds the values of a security message and writes them as a flat JSON object with four string
 * keys.
 */
#include "Rizirara/Domain/Accounts/Notification/NotificationRequest.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

using veltro::rawValue;

NotificationRequest::NotificationRequest(NotificationRequestEnclosure::Method notificationMethod,
                                         NotificationRequestEnclosure::Flow flow, std::string preferenceOpted,
                                         Setting notificationSetting)
    : notificationMethod_(notificationMethod), flow_(flow), preferenceOpted_(std::move(preferenceOpted)),
      notificationSetting_(notificationSetting) {}

nlohmann::json NotificationRequest::encode() const {
    // Each inner pair starts with a string, which is what makes the JSON library build an object
    // here and not an array.
    return {{"notificationMethod", std::string(rawValue(notificationMethod_))},
            {"flow", std::string(rawValue(flow_))},
            {"preferenceOpted", preferenceOpted_},
            {"notificationSetting", std::string(rawValue(notificationSetting_))}};
}

// Serialises through the helper that the enclosure also uses, so text that is not UTF-8 gives
// nothing here too.
std::optional<std::string> NotificationRequest::postData() const { return notificationPostData(encode()); }

} // namespace rizirara
