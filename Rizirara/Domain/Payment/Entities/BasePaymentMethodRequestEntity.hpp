#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Base of the bodies that change the stored payment methods: the kind of
// instrument under "type". Each subclass adds its keys to the same flat
// object; the body's own class chooses the encoding, also when it is held
// as this base. Absent optional fields are left out, never written as null.
class BasePaymentMethodRequestEntity : public veltro::BaseEntity {
public:
    explicit BasePaymentMethodRequestEntity(PaymentType type);

    virtual nlohmann::json encode() const;

    PaymentType type;
};

} // namespace rizirara
