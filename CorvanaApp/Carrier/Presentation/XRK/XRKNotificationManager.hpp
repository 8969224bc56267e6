#pragma once

#include <functional>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace veltro {

// Routes the action of a push or local notice payload.
class XRKNotificationManager {
public:
    static XRKNotificationManager& sharedInstance();

    // Handles one payload; `success` gets the "ecid" of the payload's action
    // link when it has one.
    void handlePushNotification(const nlohmann::json& payload,
                                std::function<void(std::optional<std::string> ecid)> success = {});
};

} // namespace veltro
