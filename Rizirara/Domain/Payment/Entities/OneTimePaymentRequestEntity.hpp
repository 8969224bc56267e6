#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

// A bill payment with a card entered for this payment only. The repository
// sends a copy whose number is the card's token.
class OneTimePaymentRequestEntity : public BasePaymentRequestEntity {
public:
    OneTimePaymentRequestEntity(double amount, PaymentType type, std::string number, std::string securityCode,
                                std::string expDate, std::optional<std::string> name, std::string zip,
                                bool isCardAOOwned);

    nlohmann::json encode() const override;

    // Set when the body is made, read-only afterwards.
    const PaymentType type;
    const std::string number;
    const std::string expDate;
    const std::string securityCode;
    const std::optional<std::string> name;
    const std::string zip;
    const bool isCardAOOwned;
};

} // namespace rizirara
