#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

namespace rizirara {

// The details of a new card or bank account that the server is asked to
// check. A card's number is replaced by its token before the body is sent;
// a checking account keeps its account number. Absent fields are left out.
class PaymentMethodValidationRequestEntity {
public:
    PaymentMethodValidationRequestEntity(PaymentType type, std::string number,
                                         std::optional<std::string> routingNumber = std::nullopt,
                                         std::optional<std::string> expDate = std::nullopt,
                                         std::optional<std::string> zip = std::nullopt,
                                         std::optional<std::string> securityCode = std::nullopt);
    virtual ~PaymentMethodValidationRequestEntity() = default;

    virtual nlohmann::json encode() const;

    PaymentType type;
    std::string number;
    std::optional<std::string> routingNumber;
    std::optional<std::string> expDate;
    std::optional<std::string> zip;
    std::optional<std::string> securityCode;
};

} // namespace rizirara
