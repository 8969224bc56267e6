#pragma once

#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

#include <string>

namespace veltro {

// A one-time payment the gateway accepted, as its confirmation shows it.
struct ConfirmationViewModel {
    double amount = 0.0;
    // The payment day, already written for display.
    std::string date;
    // The confirmation number the gateway returned.
    std::string confirmation;
    // The method's display name (never its number).
    std::string paymentMethodNickName;
    rizirara::PaymentType type = rizirara::PaymentType::CreditCard;
};

} // namespace veltro
