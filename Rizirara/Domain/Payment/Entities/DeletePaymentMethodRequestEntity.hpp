/*
 * Extends the common payment-method request with an autopay flag, which the encode() override adds
 * to the body the base class produces.
 */
#pragma once

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Deletes a stored method.
class DeletePaymentMethodRequestEntity : public BasePaymentMethodRequestEntity {
public:
    DeletePaymentMethodRequestEntity(PaymentType type, bool isAutoPay);

    nlohmann::json encode() const override;

    bool isAutoPay;
};

} // namespace rizirara
