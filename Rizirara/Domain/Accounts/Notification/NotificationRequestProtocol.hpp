/*
 * Sets what a record must offer to be sent; it includes the enclosure header for the nested enums,
 * while that header only forward-declares this class, which avoids an include cycle.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Accounts/Notification/NotificationRequestEnclosure.hpp"

namespace rizirara {

// A text-message request record; written inside NotificationRequestEnclosure.
class NotificationRequestProtocol {
public:
    virtual ~NotificationRequestProtocol() = default;
    virtual NotificationRequestEnclosure::Method notificationMethod() const = 0;
    virtual NotificationRequestEnclosure::Flow flow() const = 0;
    virtual nlohmann::json encode() const = 0;
};

} // namespace rizirara
