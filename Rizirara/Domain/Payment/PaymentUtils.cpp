#include "Rizirara/Domain/Payment/PaymentUtils.hpp"

#include <cmath>
#include <string_view>

#include "Rizirara/Domain/Payment/PaymentLimit.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

PaymentLimit& minimumLimit() {
    static PaymentLimit limit(veltro::ConstantsKeys::CreditCardMinPaymentAmount);
    return limit;
}

PaymentLimit& maximumLimit() {
    static PaymentLimit limit(veltro::ConstantsKeys::CreditCardMaxPaymentAmount);
    return limit;
}

// Read with a point as the decimal separator, not in the device's notation:
// the amount fields write dollars with a point on every device ("12.50", the
// typed digits as cents), and a device whose decimals take a comma reads the
// point as a thousands mark, so "12.50" would be checked as 1250 (or as no
// number) and a payment refused or let through on the wrong figure.
std::optional<double> typedValue(const std::string& amount) {
    return veltro::toDouble(veltro::formatForValue(amount), veltro::NumberNotation::posix);
}

} // namespace

double MIN_PAYMENT_AMOUNT() {
    return minimumLimit().value();
}

double MAX_PAYMENT_AMOUNT() {
    return maximumLimit().value();
}

bool PaymentUtils::isValueGreaterThanZero(const std::string& amount) {
    const auto value = typedValue(amount);
    return !value || *value > 0;
}

bool PaymentUtils::isValidAmount(const std::string& amount, std::optional<double> due) {
    const auto value = typedValue(amount);
    if (!value) {
        return false;
    }
    if (*value <= 0 && *value > due.value_or(0)) {
        return false;
    }
    const double magnitude = std::fabs(*value);
    if (magnitude < MIN_PAYMENT_AMOUNT()) {
        return due && magnitude >= *due;
    }
    return magnitude <= MAX_PAYMENT_AMOUNT();
}

} // namespace rizirara
