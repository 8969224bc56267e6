#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A bill payment authorised in the wallet. Every key is always written; the
// amount is a JSON number as given (a non-finite amount cannot be encoded).
class ApplePayRequestEntity : public veltro::BaseEntity {
public:
    ApplePayRequestEntity(double amount, std::string type, ApplePayInfo applePayInfo);

    virtual nlohmann::json encode() const;

    const double amount;
    const std::string type;
    const ApplePayInfo applePayInfo;
};

} // namespace rizirara
