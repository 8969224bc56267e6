#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePayoffRequestEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

// A payoff with a card entered for this payment only. The repository sends a
// copy whose number is the card's token.
class OneTimePayoffRequestEntity : public BasePayoffRequestEntity {
public:
    // `creditCardType` has no default (absent) as the name, ZIP and ownership
    // answer follow it: the screens pass std::nullopt, leaving the brand out.
    OneTimePayoffRequestEntity(double amount, std::string sequenceNumber, PaymentType type, std::string number,
                               std::string securityCode, std::string expDate,
                               std::optional<PaymentMethods> creditCardType, std::string name, std::string zip,
                               std::optional<bool> isCardAOOwned);

    nlohmann::json encode() const override;

    const PaymentType type;
    const std::optional<PaymentMethods> creditCardType;
    const std::string number;
    const std::string expDate;
    const std::string securityCode;
    const std::string name;
    const std::string zip;
    const std::optional<bool> isCardAOOwned;
};

} // namespace rizirara
