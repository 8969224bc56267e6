#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentRequestEntity.hpp"

namespace rizirara {

// A bill payment with a stored payment method.
class WalletPaymentRequestEntity : public BasePaymentRequestEntity {
public:
    WalletPaymentRequestEntity(double amount, std::string paymentMethodId, std::optional<bool> isCardAOOwned,
                               std::optional<std::string> expDate);

    nlohmann::json encode() const override;

    // Set when the body is made, read-only afterwards.
    const std::string paymentMethodId;
    const std::optional<bool> isCardAOOwned;
    const std::optional<std::string> expDate;
};

} // namespace rizirara
