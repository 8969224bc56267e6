#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Adds a card. The repository sends a copy whose number is the card's token.
class PaymentMethodCreditRequestEntity : public BasePaymentMethodRequestEntity {
public:
    PaymentMethodCreditRequestEntity(PaymentType type, std::string number, std::string expDate, std::string name,
                                     std::optional<std::string> nickname, bool isAutopay, bool isPrimary,
                                     std::string zip, std::string securityCode, bool isCardAOOwned);

    nlohmann::json encode() const override;

    std::string number;
    std::string expDate;
    std::string name;
    std::optional<std::string> nickname;
    bool isAutopay;
    bool isPrimary;
    std::string zip;
    std::string securityCode;
    bool isCardAOOwned;
};

} // namespace rizirara
