#include "Rizirara/Domain/Payment/PaymentUtils.hpp"

#include <cmath>
#include <mutex>
#include <string_view>

#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

namespace {

// A configured limit: read on every use until the configuration has loaded,
// so an early use does not fix it at 0, then kept. Safe from any thread.
class ConfiguredLimit {
public:
    explicit ConfiguredLimit(std::string_view key) : key_(key) {}

    double value() {
        std::lock_guard lock(mutex_);
        if (kept_) {
            return *kept_;
        }
        const double read = veltro::ConfigManager().getDoubleValueForKey(key_);
        if (!veltro::ConfigManager::configurationDict().empty()) {
            kept_ = read;
        }
        return read;
    }

private:
    const std::string_view key_;
    std::mutex mutex_;
    std::optional<double> kept_;
};

ConfiguredLimit& minimumLimit() {
    static ConfiguredLimit limit(veltro::ConstantsKeys::CreditCardMinPaymentAmount);
    return limit;
}

ConfiguredLimit& maximumLimit() {
    static ConfiguredLimit limit(veltro::ConstantsKeys::CreditCardMaxPaymentAmount);
    return limit;
}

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
