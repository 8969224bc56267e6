#pragma once

#include <optional>
#include <string>

namespace rizirara {

// The smallest and the largest amount of a payment, in dollars, from the
// remote configuration ("credit_card_min_payment_amount" and
// "credit_card_max_payment_amount"), each a PaymentLimit kept for the run.
double MIN_PAYMENT_AMOUNT();
double MAX_PAYMENT_AMOUNT();

// The checks a typed amount must pass before a bill payment goes on. The text
// is read without "$" and "," in fixed notation ("1,234.50" is 1234.5 on
// every device).
class PaymentUtils {
public:
    // True for text that is no number; otherwise whether it is above 0.
    static bool isValueGreaterThanZero(const std::string& amount);
    // False for text that is no number, and for an amount of 0 or less that
    // lies above the amount due (0 when none). Otherwise the amount's
    // magnitude must be within the limits, except that one below the minimum
    // is accepted when it covers the whole amount due.
    static bool isValidAmount(const std::string& amount, std::optional<double> due);
};

} // namespace rizirara
