/*
 * Holds the values of a video-choice message and writes them as a flat JSON object.
 */
#include "Rizirara/Domain/Accounts/Notification/VideoChoiceNotificationRequest.hpp"

#include <nlohmann/json.hpp>

namespace rizirara {

using veltro::rawValue;

VideoChoiceNotificationRequest::VideoChoiceNotificationRequest(NotificationRequestEnclosure::Method notificationMethod,
                                                               NotificationRequestEnclosure::Flow flow,
                                                               std::string vcTextPtn)
    : notificationMethod_(notificationMethod), flow_(flow), vcTextPtn_(std::move(vcTextPtn)) {}

nlohmann::json VideoChoiceNotificationRequest::encode() const {
    // Unlike NotificationRequest there is no "notificationSetting" key, and the number goes under
    // "vcTextPtn". The flow is whatever the caller gave, not fixed to videoChoice.
    return {{"notificationMethod", std::string(rawValue(notificationMethod_))},
            {"flow", std::string(rawValue(flow_))},
            {"vcTextPtn", vcTextPtn_}};
}

} // namespace rizirara
