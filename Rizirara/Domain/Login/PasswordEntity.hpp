#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer that starts a password recovery, and the bodies of its two requests.
class PasswordEntity : public veltro::BaseEntity {
public:
    // "transactionId" must be present and a text.
    explicit PasswordEntity(const veltro::Decoder& decoder);

    std::optional<std::string> transactionID;

    static nlohmann::json postUserNameDictionary(const std::string& userName);
    static nlohmann::json postDictionary(const std::string& newPassword, const std::string& transactionId);
};

} // namespace rizirara
