/*
 * Declares the payoff body for a stored method; the amount and sequence number are handed to the
 * base class.
 */
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePayoffRequestEntity.hpp"

namespace rizirara {

// A payoff with a stored payment method.
class WalletPayoffRequestEntity : public BasePayoffRequestEntity {
public:
    WalletPayoffRequestEntity(double amount, std::string sequenceNumber, std::string paymentMethodId,
                              std::optional<bool> isCardAOOwned);

    nlohmann::json encode() const override;

    // The const members make the object unassignable, and moving the object copies this string
    // instead of stealing it.
    const std::string paymentMethodId;
    const std::optional<bool> isCardAOOwned;
};

} // namespace rizirara
