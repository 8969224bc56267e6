#pragma once

#include "Platform/UI/Image.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentType.hpp"

#include <optional>
#include <string>

namespace veltro {

// What the payment screens show of the chosen payment method. `number` may
// be the whole number of a card or account entered for one payment: it is
// only ever shown through maskedNumber(), and the record has no printed form.
struct PaymentMethodViewModel {
    std::optional<std::string> expDate;  // "MM/yy" as the server gives it
    rizirara::PaymentType type = rizirara::PaymentType::CreditCard;
    std::optional<platform::Image> cardImage;
    std::string number;
    std::optional<bool> isCardAOOwned;  // none: not answered
    std::optional<std::string> nickName;

    // The number as the screens show it: only its last four digits.
    std::string maskedNumber() const { return maskedNumber(number); }
    // "••••1234": the last four digits of the text behind four dots; "" when
    // the text has no digit.
    static std::string maskedNumber(const std::string& number);
};

} // namespace veltro
