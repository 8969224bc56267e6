#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body of a reserve, change or cancel request. The optional members are
// left out when absent (never written as null).
class ReserveDeviceRequestEntity : public veltro::BaseEntity {
public:
    ReserveDeviceRequestEntity(std::string ban, std::string itemID, std::optional<std::string> subscriberID,
                               std::optional<std::int64_t> uniqueID, std::string deviceInfo);

    nlohmann::json encode() const;

    const std::string ban;
    const std::string itemID;
    const std::optional<std::int64_t> uniqueID;
    const std::optional<std::string> subscriberID;
    const std::string deviceInfo;
};

} // namespace rizirara
