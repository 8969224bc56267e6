#pragma once

#include <memory>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Whether the account may be offered chat, a call back and a call to care. A
// flag that is missing or not a Boolean (or the number 0 or 1) reads as false.
class EligibleEntity : public veltro::BaseEntity {
public:
    explicit EligibleEntity(const nlohmann::json& jsondata);

    // Nothing unless the bytes hold a JSON object.
    static std::shared_ptr<EligibleEntity> parse(const std::string& data);
    // The answer kept in the memory cache for the account in the current
    // sign-in state; nothing when there is none or it does not read.
    static std::shared_ptr<EligibleEntity> getFromCache(const std::string& accountId);

    bool isChatEligible = false;      // "chat_treatment"
    bool isCallBackEligible = false;  // "outbound_call_agent"
    bool isCallCareEligible = false;  // "inbound_callback_treatment"
};

} // namespace rizirara
