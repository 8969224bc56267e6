#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

class NotificationRequestProtocol;

// The body of a text-message request: {"notificationRequest": <record>}.
class NotificationRequestEnclosure {
public:
    enum class Method { SMS };
    enum class Flow { SMS, videoChoice };

    explicit NotificationRequestEnclosure(std::shared_ptr<const NotificationRequestProtocol> notificationRequest);
    virtual ~NotificationRequestEnclosure() = default;

    virtual nlohmann::json encode() const;
    // Compact JSON, or nothing when it cannot be written.
    virtual std::optional<std::string> postData() const;

    std::shared_ptr<const NotificationRequestProtocol> notificationRequest;
};

// Compact JSON text of `value`, or nothing when it cannot be written (text that is not UTF-8).
std::optional<std::string> notificationPostData(const nlohmann::json& value);

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::NotificationRequestEnclosure::Method> {
    static constexpr std::array<std::pair<rizirara::NotificationRequestEnclosure::Method, std::string_view>, 1> table{{
        {rizirara::NotificationRequestEnclosure::Method::SMS, "SMS"},
    }};
};
template <>
struct RawValues<rizirara::NotificationRequestEnclosure::Flow> {
    static constexpr std::array<std::pair<rizirara::NotificationRequestEnclosure::Flow, std::string_view>, 2> table{{
        {rizirara::NotificationRequestEnclosure::Flow::SMS, "accountSecurityForgotPinSQASMS"},
        {rizirara::NotificationRequestEnclosure::Flow::videoChoice, "videoChoiceSMSLink"},
    }};
};
} // namespace veltro
