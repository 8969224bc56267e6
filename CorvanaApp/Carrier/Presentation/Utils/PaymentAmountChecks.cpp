#include "CorvanaApp/Carrier/Presentation/Utils/PaymentAmountChecks.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>
#include <optional>

#include "CorvanaApp/Carrier/Presentation/Utils/InputValidators.hpp"
#include "Platform/Text/Graphemes.hpp"
#include "Rizirara/Domain/Payment/Entities/CardType.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentPolicyEntity.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "VeltroCommon/Domain/Configuration/ConstantsKeys.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace veltro {

namespace {

// An amount as the payment forms write it ("$1,500.00": a "." before the
// cents, "," between thousands), read in that fixed notation rather than the
// device's: on a device that writes cents after a "," and thousands with
// ".", a typed "1499.50" would not read as an amount at all, or as another.
std::optional<double> amountValue(const std::string& amount) {
    auto value = toDouble(formatForValue(amount), NumberNotation::posix);
    if (!value || !std::isfinite(*value)) {
        return std::nullopt;
    }
    return value;
}

std::string wholeDollars(double limit) {
    if (!std::isfinite(limit) || std::fabs(limit) >= 9.0e18) {
        return "0";
    }
    return std::to_string(static_cast<long long>(std::trunc(limit)));
}

// The localised format with the limit in its one placeholder.
std::string refusalText(const std::string& key, double limit) {
    const std::string format = getLocalizedString(key);
    const std::string value = wholeDollars(limit);
    const auto at = format.find("%@");
    if (at == std::string::npos) {
        return format;
    }
    return format.substr(0, at) + value + format.substr(at + 2);
}

} // namespace

// The two limits of the remote configuration, read at each check rather than
// kept for the run as MIN_PAYMENT_AMOUNT and MAX_PAYMENT_AMOUNT are: a
// configuration downloaded again counts here at once. Until then both give
// the same figures, those of the first download.
double PaymentAmountChecks::minimumAmount() {
    return ConfigManager().getDoubleValueForKey(ConstantsKeys::CreditCardMinPaymentAmount);
}

double PaymentAmountChecks::maximumAmount() {
    return ConfigManager().getDoubleValueForKey(ConstantsKeys::CreditCardMaxPaymentAmount);
}

bool PaymentAmountChecks::isEnteredAmountValid(const std::string& amount) {
    const auto value = amountValue(amount);
    if (!value || *value < 0) {
        return false;
    }
    return minimumAmount() <= *value && *value <= maximumAmount();
}

AmountType PaymentAmountChecks::getInvalidAmountType(const std::string& amount) {
    const auto value = amountValue(amount);
    if (!value || *value < 0) {
        return AmountType::INVALID_MIN_AMOUNT;
    }
    if (*value < minimumAmount()) {
        return AmountType::INVALID_MIN_AMOUNT;
    }
    if (*value > maximumAmount()) {
        return AmountType::AMOUNT_EXCEEDS_LIMIT;
    }
    return AmountType::AMOUNT_VALID;
}

std::string PaymentAmountChecks::invalidMinAmountString() {
    return refusalText("Billing.PaymentAmountInvalid.Label.Suffix", minimumAmount());
}

std::string PaymentAmountChecks::amountExceedsString() {
    return refusalText("Billing.AmountExceedsMaxLimit.Label.Suffix", maximumAmount());
}

std::string PaymentAmountChecks::maskString(const std::string& str) {
    const auto characters = platform::Graphemes::split(str);
    if (characters.size() <= 4) {
        return str;
    }
    std::string out = characters[0] + characters[1];
    out.append(characters.size() - 4, '*');
    return out + characters[characters.size() - 2] + characters[characters.size() - 1];
}

std::string PaymentAmountChecks::lastFourDigits(const std::string& number) {
    std::string digits;
    for (char c : number) {
        if (c >= '0' && c <= '9') {
            digits.push_back(c);
        }
    }
    return digits.size() <= 4 ? digits : digits.substr(digits.size() - 4);
}

std::string PaymentAmountChecks::getNickName(rizirara::PaymentType paymentType, const std::string& number) {
    const std::string last4 = lastFourDigits(number);
    if (paymentType == rizirara::PaymentType::Checking) {
        return "Checking-*" + last4;
    }
    const auto brand = rizirara::CardType::fromNumber(number);
    if (brand.kind() == rizirara::CardType::Case::unknown) {
        return "Credit-*" + last4;
    }
    return brand.stringRepresentation() + "-*" + last4;
}

std::string PaymentAmountChecks::storedMethodName(const rizirara::PaymentMethodEntity& method) {
    if (method.nickname && isValidString(*method.nickname)) return *method.nickname;
    if (!method.number) return {};
    // A bank account's brand reads as checking, a savings account's too.
    using Case = rizirara::CardType::Case;
    const auto brand = method.getCardType().kind();
    if (brand == Case::checking) return getNickName(rizirara::PaymentType::Checking, *method.number);
    if (brand == Case::unknown || brand == Case::applePay) return "Credit-*" + lastFourDigits(*method.number);
    return rizirara::CardType(brand).stringRepresentation() + "-*" + lastFourDigits(*method.number);
}

std::string PaymentAmountChecks::getSalesCardNickname(const std::string& cardNumber) {
    return rizirara::CardType::fromNumber(cardNumber).salesStringRepresentation() + "-*" + lastFourDigits(cardNumber);
}

std::vector<rizirara::CardType> PaymentAmountChecks::acceptedBrands(const rizirara::PaymentPolicyEntity* policy) {
    std::vector<rizirara::CardType> brands;
    if (!policy || !policy->minMaxAmounts) return brands;
    const auto& entries = *policy->minMaxAmounts;
    const auto billPay = std::find_if(entries.begin(), entries.end(), [](const auto& entry) {
        return entry.transactionType == rizirara::PaymentPolicyEntity::TransactionType::billPay;
    });
    if (billPay == entries.end() || !billPay->nonWallet || !billPay->nonWallet->allowedPaymentMethods) return brands;
    for (const auto& method : *billPay->nonWallet->allowedPaymentMethods) {
        std::string name(rawValue(method));
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        auto brand = rizirara::CardType::fromCardName(name);
        if (std::find(brands.begin(), brands.end(), brand) == brands.end()) brands.push_back(std::move(brand));
    }
    return brands;
}

} // namespace veltro
