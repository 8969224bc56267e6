#pragma once

#include <string>

#include "Rizirara/Domain/Accounts/Notification/NotificationRequestProtocol.hpp"

namespace rizirara {

// The video-choice message: the link, texted to `vcTextPtn`. No screen sends
// it yet (AccountsInteractor::sendVideoChoiceNotification has no caller).
class VideoChoiceNotificationRequest final : public NotificationRequestProtocol {
public:
    VideoChoiceNotificationRequest(NotificationRequestEnclosure::Method notificationMethod,
                                   NotificationRequestEnclosure::Flow flow, std::string vcTextPtn);

    NotificationRequestEnclosure::Method notificationMethod() const override { return notificationMethod_; }
    NotificationRequestEnclosure::Flow flow() const override { return flow_; }
    const std::string& vcTextPtn() const { return vcTextPtn_; }

    nlohmann::json encode() const override;

private:
    NotificationRequestEnclosure::Method notificationMethod_;
    NotificationRequestEnclosure::Flow flow_;
    std::string vcTextPtn_;
};

} // namespace rizirara
