#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

// A bill payment with a bank account entered for this payment only; the
// account number travels under "number".
class OneTimePaymentCheckingRequestEntity : public BasePaymentRequestEntity {
public:
    OneTimePaymentCheckingRequestEntity(double amount, PaymentType type, std::string accountNumber,
                                        std::string routingNumber);

    nlohmann::json encode() const override;

    // Set when the body is made, read-only afterwards.
    const PaymentType type;
    const std::string routingNumber;
    const std::string accountNumber;
};

} // namespace rizirara
