/*
 * Declares the request record for a security message and the table that maps its setting to the
 * text that is sent. The values are fixed at construction; encode reads them to build the JSON,
 * which either goes inside a NotificationRequestEnclosure or is written alone by postData.
 */
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Rizirara/Domain/Accounts/Notification/NotificationRequestProtocol.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The security message: the PIN or the security answer, texted to `preferenceOpted`.
class NotificationRequest final : public NotificationRequestProtocol {
public:
    // The enumerator names differ from the text sent: SMSPIN goes out as "SECURITYPIN".
    enum class Setting { SMSPIN, SMSANSWER };

    NotificationRequest(NotificationRequestEnclosure::Method notificationMethod, NotificationRequestEnclosure::Flow flow,
                        std::string preferenceOpted, Setting notificationSetting);

    NotificationRequestEnclosure::Method notificationMethod() const override { return notificationMethod_; }
    NotificationRequestEnclosure::Flow flow() const override { return flow_; }
    const std::string& preferenceOpted() const { return preferenceOpted_; }
    Setting notificationSetting() const { return notificationSetting_; }

    nlohmann::json encode() const override;
    // The record alone, without the enclosure.
    std::optional<std::string> postData() const;

private:
    NotificationRequestEnclosure::Method notificationMethod_;
    NotificationRequestEnclosure::Flow flow_;
    // Taken as given, with no check for an empty or malformed value.
    std::string preferenceOpted_;
    Setting notificationSetting_;
};

} // namespace rizirara

namespace veltro {
template <>
struct RawValues<rizirara::NotificationRequest::Setting> {
    // A new Setting needs a row here and a larger array size.
    static constexpr std::array<std::pair<rizirara::NotificationRequest::Setting, std::string_view>, 2> table{{
        {rizirara::NotificationRequest::Setting::SMSPIN, "SECURITYPIN"},
        {rizirara::NotificationRequest::Setting::SMSANSWER, "SECURITYANSWER"},
    }};
};
} // namespace veltro
