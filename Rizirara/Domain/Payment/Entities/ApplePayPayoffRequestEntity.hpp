#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Rizirara/Domain/Payment/Entities/ApplePayInfo.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// A device payoff authorised in the wallet: the lease's sequence number (a
// text of digits) beside the keys of a wallet bill payment.
class ApplePayPayoffRequestEntity : public veltro::BaseEntity {
public:
    ApplePayPayoffRequestEntity(std::string sequenceNumber, double amount, std::string type, ApplePayInfo applePayInfo);

    virtual nlohmann::json encode() const;

    const std::string sequenceNumber;
    const double amount;
    const std::string type;
    const ApplePayInfo applePayInfo;
};

} // namespace rizirara
