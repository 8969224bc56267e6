#include "Sandbox/Routes/PriceList.hpp"

#include <algorithm>
#include <cstdio>

#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"

namespace sandbox {

namespace {

// The credit a device in installments earns on each monthly bill.
constexpr double kMonthlyDeviceCredit = 5.0;

double number(const nlohmann::json& object, const char* key) {
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

std::string priceMoney(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", amount);
    return text;
}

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

nlohmann::json PriceList::monthlyCredits(const nlohmann::json& contract) {
    const int term = contract.is_object() ? contract.value("term", 0) : 0;
    if (term <= 0) return nlohmann::json::array();
    return nlohmann::json::array({{{"macId", "MAC-" + text(contract, "contractId")},
                         {"macStatus", "NEW_MAC"},
                         {"macType", "DEVICE"},
                         {"amount", kMonthlyDeviceCredit},
                         {"duration", term},
                         {"title", "Monthly device credit"},
                         {"description", priceMoney(kMonthlyDeviceCredit) + " off each monthly bill for the " +
                                             std::to_string(term) + " months of the installments."},
                         {"legalese", "Credits stop if the installments are paid off early or the line is cancelled."},
                         {"displayPriority", 1}}});
}

void PriceList::offerOrder(nlohmann::json& contractPricings) {
    if (!contractPricings.is_array()) return;
    auto outright = [](const nlohmann::json& pricing) { return number(pricing, "finalMonthlyPayment") <= 0.0; };
    std::stable_sort(contractPricings.begin(), contractPricings.end(), [&](const nlohmann::json& a, const nlohmann::json& b) {
        if (outright(a) != outright(b)) return outright(b);
        return number(a, "finalMonthlyPayment") < number(b, "finalMonthlyPayment");
    });
}

std::optional<nlohmann::json> PriceList::plan(const SandboxServer& server, const std::string& sku) {
    for (const auto& plan : RouteAnswers::fixtureObject(server, "sales/plans.json").value("plans", nlohmann::json::array())) {
        if (plan.value("planSOCSKU", "") == sku) return plan;
    }
    return std::nullopt;
}

double PriceList::planMonthly(const nlohmann::json& plan) {
    return cents(std::max(0.0, number(plan, "monthly") - number(plan, "discount")));
}

std::optional<nlohmann::json> PriceList::financingOffer(const SandboxServer& server, const std::string& offerId) {
    for (const auto& offer : RouteAnswers::fixtureObject(server, "sales/financing.json").value("offers", nlohmann::json::array())) {
        if (offer.value("hcOfferId", "") == offerId) return offer;
    }
    return std::nullopt;
}

nlohmann::json PriceList::withFinancing(nlohmann::json details, const nlohmann::json& offer) {
    auto& price = details["cartPrice"];
    const double down = number(offer, "downPayment");
    const int months = std::max(1, offer.value("months", 24));
    price["todaysTotalCharge"] = cents(price.value("todaysTotalCharge", 0.0) + down);
    for (const char* bill : {"firstMonthInvoiceTotalCharge", "subsequentMonthsInvoiceTotalCharge"}) {
        price[bill] = cents(std::max(0.0, price.value(bill, 0.0) - down / months));
    }
    return details;
}

} // namespace sandbox
