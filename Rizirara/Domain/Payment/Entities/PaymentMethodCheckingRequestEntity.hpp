#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Adds a bank account; the account number travels under "number".
class PaymentMethodCheckingRequestEntity : public BasePaymentMethodRequestEntity {
public:
    PaymentMethodCheckingRequestEntity(PaymentType type, std::string routingNumber, std::string accountNumber,
                                       std::optional<std::string> nickname, bool isAutopay, bool isPrimary);

    nlohmann::json encode() const override;

    std::string routingNumber;
    std::string accountNumber;
    std::optional<std::string> nickname;
    bool isAutopay;
    bool isPrimary;
};

} // namespace rizirara
