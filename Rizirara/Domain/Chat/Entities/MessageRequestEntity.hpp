#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A request record of five optional values; nothing fills or sends it.
class MessageRequestEntity : public veltro::BaseEntity {
public:
    MessageRequestEntity() = default;

    std::optional<std::string> customerID;
    std::optional<std::string> engagementID;
    std::optional<bool> instantResponse;
    std::optional<std::string> output;
    std::optional<bool> requestEntiretranscript;
};

} // namespace rizirara
