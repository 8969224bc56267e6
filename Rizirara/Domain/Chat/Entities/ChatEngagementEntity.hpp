#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {
class KeyedDecodingContainer;
}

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

    // Fixed by decoding: what the session, the pre-chat form and the chat
    // screens read is the server's answer as it came.
    const std::optional<std::string> customerID;
    const std::optional<std::string> engagementID;
    const std::optional<EngagementStatus> status;
    const std::optional<std::string> agentGroupID;
    const std::optional<std::string> businesUnitID;  // "businessUnitID"
    const std::optional<AvailabilityStatus> chatStatus;  // "chat_status"
    const bool availability;                             // "chat_available"
    const std::optional<std::string> inHOP;
    const std::optional<std::string> nuance_access_token;
    const std::optional<std::string> priority;
    const std::optional<std::string> scriptID;
    const std::optional<std::string> queueThreshold;
    const std::optional<std::string> siteID;

private:
    explicit ChatEngagementEntity(const veltro::KeyedDecodingContainer& container);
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
