#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace rizirara {

// How the customer is known to the application: only the device session, or signed in.
enum class DataPassAuthType { DEVICE, USER };

// The data pass: tells the agent of an engagement how the customer is known,
// which account the device session belongs to and which device is in use.
class DataPassRequestEntity : public veltro::BaseEntity {
public:
    DataPassRequestEntity(std::string engagementId, std::string agentId, DataPassAuthType authType,
                          std::optional<std::string> magBAN, std::optional<std::string> userId = std::nullopt,
                          std::optional<std::string> messageId = std::nullopt);

    // The body: "engagementId", "authType", "agentId", the present optional
    // values ("deviceIdentifiedBAN", "chatMessageId", "networkUserId", an
    // empty text included) and "deviceParameters" (OS name, hardware model
    // and application version joined by "_").
    virtual nlohmann::json toDictionary() const;

    const std::string engagementId;
    const std::string agentId;
    const DataPassAuthType authType;
    const std::optional<std::string> magBAN;
    const std::optional<std::string> userId;
    const std::optional<std::string> messageId;
};

} // namespace rizirara

template <>
struct veltro::RawValues<rizirara::DataPassAuthType> {
    using A = rizirara::DataPassAuthType;
    static constexpr std::array<std::pair<A, std::string_view>, 2> table{{
        {A::DEVICE, "DEVICE"},
        {A::USER, "USER"},
    }};
};
