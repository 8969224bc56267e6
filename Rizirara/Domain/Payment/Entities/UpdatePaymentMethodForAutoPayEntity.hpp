#pragma once

#include <optional>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Switches automatic payment of a stored method on or off.
class UpdatePaymentMethodForAutoPayEntity : public BasePaymentMethodRequestEntity {
public:
    UpdatePaymentMethodForAutoPayEntity(PaymentType type, bool isAutopay, std::optional<bool> isCardAOOwned);

    nlohmann::json encode() const override;

    bool isAutopay;
    std::optional<bool> isCardAOOwned;
};

} // namespace rizirara
