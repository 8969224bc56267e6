#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer of every payoff: both members are required texts.
class PayOffEntity : public veltro::BaseEntity {
public:
    explicit PayOffEntity(const veltro::Decoder& decoder);

    std::string confirmation;
    std::string paymentId;
};

} // namespace rizirara
