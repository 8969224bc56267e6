#pragma once

#include <string>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The answer of a bill payment: both members are required texts.
class PaymentEntity : public veltro::BaseEntity {
public:
    explicit PaymentEntity(const veltro::Decoder& decoder);

    std::string confirmation;
    std::string paymentId;
};

} // namespace rizirara
