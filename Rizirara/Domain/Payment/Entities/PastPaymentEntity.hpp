#pragma once

#include <optional>
#include <string>

#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One payment of the account's history. "amount" is required; "type" never
// fails the payment (an unknown kind is absent).
class PastPaymentEntity : public veltro::BaseEntity {
public:
    explicit PastPaymentEntity(const veltro::Decoder& decoder);

    double amount = 0;
    std::optional<std::string> confirmationNumber;
    // "yyyy-MM-dd" as sent; empty when missing.
    std::string date;
    // "autopayInd"; false when missing.
    bool isAutopay = false;
    // Empty when missing.
    std::optional<std::string> nickname;
    std::optional<PaymentType> type;
};

} // namespace rizirara
