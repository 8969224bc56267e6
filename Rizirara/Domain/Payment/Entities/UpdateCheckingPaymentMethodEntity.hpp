/*
 * Declares the update body for a checking method, which extends the base request entity's JSON
 * with two fields of its own.
 */
#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Changes a stored bank account.
class UpdateCheckingPaymentMethodEntity : public BasePaymentMethodRequestEntity {
public:
    UpdateCheckingPaymentMethodEntity(PaymentType type, std::optional<std::string> nickname, bool isPrimary);

    nlohmann::json encode() const override;

    // Empty means no nickname was given, which differs from an empty string.
    std::optional<std::string> nickname;
    bool isPrimary;
};

} // namespace rizirara
