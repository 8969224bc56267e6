#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"

namespace rizirara {

// The two ids and the status of an engagement answer, read from a parsed object.
// No screen reads an engagement this way yet: the chat screens read the whole
// answer through ChatEngagementEntity::getFromCache().
class EngagementEntity : public veltro::BaseEntity {
public:
    // Nothing unless "status" is one of the three status codes.
    static std::shared_ptr<EngagementEntity> make(const nlohmann::json& json);
    static std::shared_ptr<EngagementEntity> parse(const std::string& data);
    static std::shared_ptr<EngagementEntity> getFromCache();

    const std::string customerID;
    const std::string engagementID;
    const ChatEngagementEntity::EngagementStatus status;

private:
    EngagementEntity(std::string customerID, std::string engagementID, ChatEngagementEntity::EngagementStatus status);
};

} // namespace rizirara
