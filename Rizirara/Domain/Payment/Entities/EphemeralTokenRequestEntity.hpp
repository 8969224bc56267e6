#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The card tokenizer's request: the full card number under "pan", exactly as
// given. Its body is never logged and the record is never kept.
class EphemeralTokenRequestEntity : public veltro::BaseEntity {
public:
    explicit EphemeralTokenRequestEntity(std::string pan);

    virtual nlohmann::json encode() const;

    // Fixed when the record is built.
    const std::string pan;
};

} // namespace rizirara
