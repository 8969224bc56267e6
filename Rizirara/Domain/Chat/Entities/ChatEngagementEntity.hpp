#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// The answer to an engagement request: ids, the chat service's access token,
// the engagement's status and the agents' availability. "chat_available" is
// required; a text member of another JSON type fails the answer; the two
// status codes never do (an unknown one reads as none).
class ChatEngagementEntity : public veltro::BaseEntity {
public:
    enum class EngagementStatus { Accepted, Queued, Denied };
    enum class AvailabilityStatus { ONLINE, OFFLINE, BUSY };

    explicit ChatEngagementEntity(const veltro::Decoder& decoder);

    // The last engagement answer kept in the memory cache (current sign-in
    // state), read anew; nothing when there is none or it does not read.
    static std::shared_ptr<ChatEngagementEntity> getFromCache();

    std::optional<std::string> customerID;
    std::optional<std::string> engagementID;
    std::optional<EngagementStatus> status;
    std::optional<std::string> agentGroupID;
    std::optional<std::string> businesUnitID;  // "businessUnitID"
    std::optional<AvailabilityStatus> chatStatus;  // "chat_status"
    bool availability = false;                     // "chat_available"
    std::optional<std::string> inHOP;
    std::optional<std::string> nuance_access_token;
    std::optional<std::string> priority;
    std::optional<std::string> scriptID;
    std::optional<std::string> queueThreshold;
    std::optional<std::string> siteID;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::ChatEngagementEntity::EngagementStatus> {
    using S = rizirara::ChatEngagementEntity::EngagementStatus;
    static constexpr std::array<std::pair<S, std::string_view>, 3> table{{
        {S::Accepted, "accepted"},
        {S::Queued, "queued"},
        {S::Denied, "denied"},
    }};
};

template <>
struct veltro::RawValues<rizirara::ChatEngagementEntity::AvailabilityStatus> {
    using A = rizirara::ChatEngagementEntity::AvailabilityStatus;
    static constexpr std::array<std::pair<A, std::string_view>, 3> table{{
        {A::ONLINE, "online"},
        {A::OFFLINE, "offline"},
        {A::BUSY, "busy"},
    }};
};
