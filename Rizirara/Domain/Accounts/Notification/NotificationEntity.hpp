#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace rizirara {

// The answer to a text-message request.
class NotificationEntity {
public:
    // From {"sendnotificationresponse": {"status": "..."}}; nothing when either is missing or of another type.
    static std::shared_ptr<NotificationEntity> make(const nlohmann::json& json);
    static std::shared_ptr<NotificationEntity> parse(const std::string& data);

    explicit NotificationEntity(bool isSuccess) : isSuccess(isSuccess) {}

    // The status is "success" in any letter case.
    const bool isSuccess;
};

} // namespace rizirara
