#include "Sandbox/Routes/PriceList.hpp"

#include <algorithm>
#include <cmath>

namespace sandbox {

namespace {

double number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

double cents(double amount) { return std::round(amount * 100.0) / 100.0; }

} // namespace

double PriceList::oneTimeDiscounts(const nlohmann::json& contract) {
    double total = 0;
    const auto discounts = contract.find("discounts");
    if (discounts == contract.end() || !discounts->is_array()) return 0;
    for (const auto& discount : *discounts) {
        if (discount.is_object()) total += std::max(0.0, number(discount, "amount"));
    }
    return cents(total);
}

double PriceList::baseToday(const nlohmann::json& contract) { return cents(number(contract, "downPayment")); }

double PriceList::today(const nlohmann::json& contract) {
    return cents(std::max(0.0, baseToday(contract) - oneTimeDiscounts(contract)));
}

} // namespace sandbox
