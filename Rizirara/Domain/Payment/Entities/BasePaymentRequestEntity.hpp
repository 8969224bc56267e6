#pragma once

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// Base of the bill-payment bodies: the amount in dollars, a JSON number.
// Subclasses add their keys to the same flat object; absent optional fields
// are left out, never written as null.
class BasePaymentRequestEntity : public veltro::BaseEntity {
public:
    explicit BasePaymentRequestEntity(double amount);

    virtual nlohmann::json encode() const;

    // Set when the body is made, read-only afterwards.
    const double amount;
};

} // namespace rizirara
