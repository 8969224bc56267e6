#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The body of an engagement request: seven texts, each written under its own
// name (an empty text as an empty string).
class ChatEngagementRequestEntity : public veltro::BaseEntity {
public:
    ChatEngagementRequestEntity(std::string ptn, std::string businessRuleID, std::string businessRuleName,
                                std::string initialMessage, std::string opener, std::string reasonCode,
                                std::string launchType);

    nlohmann::json encode() const;

    const std::string ptn;
    const std::string businessRuleID;
    const std::string businessRuleName;
    const std::string initialMessage;
    const std::string opener;
    const std::string reasonCode;
    const std::string launchType;
};

} // namespace rizirara
