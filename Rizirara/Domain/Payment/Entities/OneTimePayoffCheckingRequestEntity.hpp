#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

// A payoff with a bank account entered for this payment only; the account
// number travels under "number".
class OneTimePayoffCheckingRequestEntity : public BasePayoffRequestEntity {
public:
    OneTimePayoffCheckingRequestEntity(double amount, std::string sequenceNumber, PaymentType type,
                                       std::string accountNumber, std::string routingNumber);

    nlohmann::json encode() const override;

    const PaymentType type;
    const std::string routingNumber;
    const std::string accountNumber;
};

} // namespace rizirara
