#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/BasePaymentMethodRequestEntity.hpp"

namespace rizirara {

// Changes a stored card; never carries its number, name or security code.
class UpdateCreditPaymentMethodEntity : public BasePaymentMethodRequestEntity {
public:
    UpdateCreditPaymentMethodEntity(PaymentType type, std::string expDate, std::optional<std::string> nickname,
                                    std::string zip, bool isPrimary, bool isCardAOOwned);

    nlohmann::json encode() const override;

    std::string expDate;
    std::optional<std::string> nickname;
    std::string zip;
    bool isPrimary;
    bool isCardAOOwned;
};

} // namespace rizirara
