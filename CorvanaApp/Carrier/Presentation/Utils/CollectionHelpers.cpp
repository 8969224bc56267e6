#include "CorvanaApp/Carrier/Presentation/Utils/CollectionHelpers.hpp"

#include "Rizirara/Domain/Payment/Entities/PaymentMethodEntity.hpp"
#include "Rizirara/Domain/Payment/Entities/PaymentMethods.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

#include <nlohmann/json.hpp>

#include <cctype>
#include <cmath>
#include <cstdio>

namespace veltro {

namespace {

// The brands in the order the accepted-brands row shows them, each as its
// gateway name gives it.
std::vector<rizirara::CardType> preferredBrandOrder() {
    using rizirara::PaymentMethods;
    std::vector<rizirara::CardType> order;
    for (auto method : {PaymentMethods::checking, PaymentMethods::visa, PaymentMethods::masterCard, PaymentMethods::amex,
                        PaymentMethods::discover, PaymentMethods::diners, PaymentMethods::ApplePay}) {
        std::string name(rawValue(method));
        for (auto& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        order.push_back(rizirara::CardType::fromCardName(name));
    }
    return order;
}

std::string dollars(std::string digits, unsigned cents, bool negative) {
    const bool zero = digits == "0" && cents == 0;
    for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
    char fraction[4];
    std::snprintf(fraction, sizeof fraction, "%02u", cents);
    return (negative && !zero ? "-$" : "$") + digits + "." + fraction;
}

// A whole number of dollars in its own digits, also one past what 64 bits hold.
std::string wholeDigits(double whole) {
    char text[400];
    std::snprintf(text, sizeof text, "%.0f", whole);
    return text;
}

} // namespace

std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>> CollectionHelpers::sort(
    const std::vector<std::shared_ptr<rizirara::PaymentMethodEntity>>& methods) {
    auto sorted = methods;
    auto enrolled = [](const std::shared_ptr<rizirara::PaymentMethodEntity>& m) { return m && m->isAutopay.value_or(false); };
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return enrolled(a) && !enrolled(b); });
    return sorted;
}

std::vector<rizirara::CardType> CollectionHelpers::reordered(const std::vector<rizirara::CardType>& cardTypes) {
    const auto order = preferredBrandOrder();
    auto position = [&](const rizirara::CardType& type) {
        auto it = std::find(order.begin(), order.end(), type);
        return it == order.end() ? order.size() : static_cast<std::size_t>(it - order.begin());
    };
    auto sorted = cardTypes;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [&](const auto& a, const auto& b) { return position(a) < position(b); });
    return sorted;
}

std::optional<std::string> CollectionHelpers::convertToData(const std::map<std::string, std::string>& dictionary) {
    try {
        return nlohmann::json(dictionary).dump();
    } catch (const nlohmann::json::exception&) {
        return std::nullopt;
    }
}

std::string CollectionHelpers::toCurrency(long long amount) {
    const unsigned long long magnitude = amount < 0 ? 0ULL - static_cast<unsigned long long>(amount)
                                                    : static_cast<unsigned long long>(amount);
    return dollars(std::to_string(magnitude), 0, amount < 0);
}

std::string CollectionHelpers::toCurrency(double amount) {
    if (!std::isfinite(amount)) return "";
    // Halves to the even cent, as a currency formatter rounds.
    const double cents = std::nearbyint(std::fabs(amount) * 100.0);
    if (!std::isfinite(cents)) return dollars(wholeDigits(std::fabs(amount)), 0, amount < 0);
    const double fraction = std::fmod(cents, 100.0);
    return dollars(wholeDigits((cents - fraction) / 100.0), static_cast<unsigned>(fraction), amount < 0);
}

double CollectionHelpers::roundToPlaces(double value, int places) {
    const double divisor = std::pow(10.0, places);
    return std::round(value * divisor) / divisor;
}

std::string CollectionHelpers::cleanValue(double value) {
    char text[64];
    std::snprintf(text, sizeof text, std::fmod(value, 1.0) == 0 ? "%.0f" : "%.1f", value);
    return text;
}

} // namespace veltro
