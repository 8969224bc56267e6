#pragma once

#include <optional>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// The server's verdict on a new card or bank account. Both members are
// optional Booleans; any other JSON type fails the answer.
class PaymentMethodValidationEntity : public veltro::BaseEntity {
public:
    explicit PaymentMethodValidationEntity(const veltro::Decoder& decoder);

    std::optional<bool> isPinlessDebit;
    std::optional<bool> isValid;
};

} // namespace rizirara
