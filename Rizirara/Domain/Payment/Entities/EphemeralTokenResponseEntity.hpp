#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The card tokenizer's answer: "token" is a required text, passed on unchecked.
class EphemeralTokenResponseEntity : public veltro::BaseEntity {
public:
    explicit EphemeralTokenResponseEntity(const veltro::Decoder& decoder);

    std::string token;
};

} // namespace rizirara
