/*
 * Computes the prices of device contracts, plans and whole carts from JSON contracts, fixtures and
 * cart details. Contract helpers filter discounts by flow, mark a contract with a port-in credit
 * and derive today's price, the monthly price and the credits from it; the mark has to be set
 * before the credits or the final monthly price are asked for. Cart totals are rebuilt from the
 * subpackages, so they must be run again after a price in them changes, as applying a financing
 * offer does. Amounts that are missing or not numbers count as zero.
 */
#include "Sandbox/Routes/PriceList.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The credit a device in installments earns on each monthly bill.
constexpr double kMonthlyDeviceCredit = 5.0;
// The credit a new line's device in installments earns on each monthly bill
// when the line brings its number.
constexpr double kMonthlyPortInCredit = 10.0;
// Key of the mark that withPortIn puts on a contract and that hasPortInCredit and finalMonthly
// read back.
constexpr const char* kPortInCreditKey = "portInCredit";

// A missing key, a value that is not a number and an object that is not one all give 0, so callers
// can add up optional amounts without checks.
double priceNumber(const json& object, const char* key) {
    if (!object.is_object()) return 0.0;
    const auto found = object.find(key);
    return found != object.end() && found->is_number() ? found->get<double>() : 0.0;
}

// Returns a reference, either into the object, which must outlive its use, or to the static empty
// array, which lets callers loop without a check.
const json& priceArray(const json& object, const char* key) {
    static const json empty = json::array();
    if (!object.is_object()) return empty;
    const auto found = object.find(key);
    return found != object.end() && found->is_array() ? *found : empty;
}

std::string priceMoney(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "$%.2f", amount);
    return text;
}

// Each sub-package of the cart's details, in order.
template <typename Visit>
void eachPricedSubpackage(json& details, Visit visit) {
    auto packages = details.find("packages");
    if (packages == details.end() || !packages->is_array()) return;
    for (auto& package : *packages) {
        auto subs = package.find("subpackages");
        if (subs == package.end() || !subs->is_array()) continue;
        for (auto& sub : *subs) {
            if (sub.is_object()) visit(sub);
        }
    }
}

} // namespace

// Works on a copy and leaves the contract as it was. A discount without "flows" is offered in
// every flow; one whose list lacks the flow, or whose "flows" is no array, is dropped. Kept
// discounts lose the "flows" key, so the result no longer tells where they apply.
json PriceList::inFlow(const json& contract, const std::string& flow) {
    json offered = contract;
    if (!offered.is_object() || !offered.contains("discounts") || !offered["discounts"].is_array()) return offered;
    json discounts = json::array();
    for (auto discount : offered["discounts"]) {
        if (discount.is_object() && discount.contains("flows")) {
            const auto flows = discount["flows"];
            if (!flows.is_array() || std::find(flows.begin(), flows.end(), flow) == flows.end()) continue;
            discount.erase("flows");
        }
        discounts.push_back(std::move(discount));
    }
    offered["discounts"] = std::move(discounts);
    return offered;
}

// A negative amount counts as zero, so it can't raise the price: amounts 50 and -10 give 50.
double PriceList::oneTimeDiscounts(const json& contract) {
    double total = 0;
    for (const auto& discount : priceArray(contract, "discounts")) {
        if (discount.is_object()) total += std::max(0.0, priceNumber(discount, "amount"));
    }
    return cents(total);
}

double PriceList::baseToday(const json& contract) { return cents(priceNumber(contract, "downPayment")); }

// Discounts stop at zero: a down payment of 100 with discounts of 120 gives 0, not -20.
double PriceList::today(const json& contract) {
    return cents(std::max(0.0, baseToday(contract) - oneTimeDiscounts(contract)));
}

// Without a positive term there are no installments and so no credits. Otherwise each credit lasts
// as long as the term, and its texts are built from the same amount and term as its fields, so
// they agree.
json PriceList::monthlyCredits(const json& contract) {
    const int term = contract.is_object() ? contract.value("term", 0) : 0;
    if (term <= 0) return json::array();
    // Each credit says on the order's confirmation when it starts and what keeps it.
    const auto credit = [term](std::string id, double amount, const char* title, const char* legalese, int priority) {
        return json{{"macId", std::move(id)},
                    {"macStatus", "NEW_MAC"},
                    {"macType", "DEVICE"},
                    {"amount", amount},
                    {"duration", term},
                    {"title", title},
                    {"description", priceMoney(amount) + " off each monthly bill for the " + std::to_string(term) +
                                        " months of the installments."},
                    {"legalese", legalese},
                    {"displayPriority", priority},
                    {"confirm",
                     {{"title", title},
                      {"displayPriority", priority},
                      {"instructions", "<p>Your " + priceMoney(amount) + " credit starts on your second bill and comes off each of the " +
                                           std::to_string(term) + " bills of the installments. Keep the line active to keep it.</p>"}}}};
    };
    // json::array is spelled out because plain braces around a single json value may be read as a
    // copy of it instead of a list of one.
    json credits = json::array({credit("MAC-" + text(contract, "contractId"), kMonthlyDeviceCredit, "Monthly device credit",
                                       "Credits stop if the installments are paid off early or the line is cancelled.", 1)});
    // Depends on the mark from withPortIn. The separate id prefix keeps the two credits of one
    // contract apart.
    if (hasPortInCredit(contract)) {
        credits.push_back(credit("MAC-PORTIN-" + text(contract, "contractId"), kMonthlyPortInCredit,
                                 "Bring your number credit", "The line must bring its number from another carrier.", 2));
    }
    return credits;
}

// Marks the contract only when it has a positive term and the item lists the port-in
// characteristic; in other cases it comes back unchanged.
json PriceList::withPortIn(const json& contract, const json& item) {
    if (!contract.is_object() || contract.value("term", 0) <= 0 || !item.is_object()) return contract;
    const auto traits = item.find("deviceCharacteristics");
    if (traits == item.end() || !traits->is_array() ||
        std::find(traits->begin(), traits->end(), "PARTICIPATES_IN_PORT_IN_DISCOUNT") == traits->end()) {
        return contract;
    }
    json offered = contract;
    offered[kPortInCreditKey] = kMonthlyPortInCredit;
    return offered;
}

bool PriceList::hasPortInCredit(const json& contract) {
    return contract.is_object() && priceNumber(contract, kPortInCreditKey) > 0;
}

// Takes off only the port-in credit, not the monthly device credit: a monthly price of 30 with the
// mark gives 20, and one of 8 gives 0.
double PriceList::finalMonthly(const json& contract) {
    return cents(std::max(0.0, priceNumber(contract, "monthly") - priceNumber(contract, kPortInCreditKey)));
}

// Puts installment prices first, cheapest to dearest, and those with no monthly payment last: 30,
// 0, 20 becomes 20, 30, 0. A pricing without the field counts as 0 and goes last too. The stable
// sort keeps equal prices in their given order.
void PriceList::offerOrder(json& contractPricings) {
    if (!contractPricings.is_array()) return;
    auto outright = [](const json& pricing) { return priceNumber(pricing, "finalMonthlyPayment") <= 0.0; };
    std::stable_sort(contractPricings.begin(), contractPricings.end(), [&](const json& a, const json& b) {
        if (outright(a) != outright(b)) return outright(b);
        return priceNumber(a, "finalMonthlyPayment") < priceNumber(b, "finalMonthlyPayment");
    });
}

// The first plan with the SKU wins. It is returned as a copy, since the list looped over lives
// only as long as the loop.
std::optional<json> PriceList::plan(const SandboxServer& server, const std::string& sku) {
    for (const auto& plan : RouteAnswers::fixtureObject(server, "sales/plans.json").value("plans", json::array())) {
        if (plan.value("planSOCSKU", "") == sku) return plan;
    }
    return std::nullopt;
}

double PriceList::planMonthly(const json& plan) {
    return cents(std::max(0.0, priceNumber(plan, "monthly") - priceNumber(plan, "discount")));
}

std::optional<json> PriceList::financingOffer(const SandboxServer& server, const std::string& offerId) {
    for (const auto& offer : RouteAnswers::fixtureObject(server, "sales/financing.json").value("offers", json::array())) {
        if (offer.value("hcOfferId", "") == offerId) return offer;
    }
    return std::nullopt;
}

// Falls back from the zip's own rate to "default", and to 0 when that is missing as well. The rate
// is a fraction, as total multiplies it directly.
double PriceList::taxRate(const SandboxServer& server, const std::string& zip) {
    const auto rates = RouteAnswers::fixtureObject(server, "sales/items.json").value("taxRatesByZip", json::object());
    if (rates.contains(zip) && rates[zip].is_number()) return rates[zip].get<double>();
    return priceNumber(rates, "default");
}

// Rebuilds the cart's price fields from its subpackages and overwrites the earlier ones, so it can
// be run again after any change. The shipping charge is the one figure taken from the cart price
// itself.
void PriceList::total(json& details, double taxRate) {
    double devicesToday = 0;
    double monthly = 0;
    double oneTime = 0;
    double credits = 0;
    double settled = 0;
    double settledMonthly = 0;
    double settlementTax = 0;
    // Kept apart from the amount so that a stamp tax of 0 is still shown, while a cart without one
    // has no such field.
    bool settlementTaxed = false;
    eachPricedSubpackage(details, [&](json& sub) {
        const json device = sub.value("device", json::object());
        const json price = device.is_object() ? device.value("devicePrice", json::object()) : json::object();
        // Each device stops at zero by itself, so a discount larger than its price doesn't lower
        // another device: 100 less 150 and a second device at 80 make 80, not 30.
        double today = priceNumber(price, "discountedPrice");
        for (const auto& deal : priceArray(price, "prePurchaseDiscounts")) today -= std::max(0.0, priceNumber(deal, "amount"));
        devicesToday += std::max(0.0, today);
        monthly += priceNumber(price, "firstMonthInstallmentPrice");
        // One-time charges reach the first bill only; any other charge type counts for every
        // month.
        for (const auto& service : priceArray(sub, "services")) {
            (service.value("chargeType", "") == "ONE_TIME_CHARGE" ? oneTime : monthly) += priceNumber(service, "price");
        }
        monthly += priceNumber(sub.value("plan", json::object()), "price");
        // Credits the system removed stay listed on the line but no longer lower the bill.
        for (const auto& credit : priceArray(sub, "macDiscounts")) {
            if (credit.value("macStatus", "") != "SYSTEM_REMOVED_MAC") credits += std::max(0.0, priceNumber(credit, "amount"));
        }
        // The line's device contract settled with the upgrade: paid off or
        // turned in today, or its balance in installments on the bill (whose
        // stamp tax the first bill carries).
        const json subscriber = sub.value("currentSubscriberInfo", json::object());
        // Every level is checked before value() is called on it, because value() throws on
        // anything but an object.
        const json loan = subscriber.is_object() ? subscriber.value("loanDetails", json::object()) : json::object();
        const json terms = loan.is_object() ? loan.value("contractTerminationDetails", json::object()) : json::object();
        if (terms.is_object()) {
            settled += std::max(0.0, priceNumber(terms, "contractTerminationTodaysAmount"));
            settledMonthly += std::max(0.0, priceNumber(terms, "contractTerminationMonthlyAmount"));
            if (terms.contains("contractTerminationStampTax")) {
                settlementTaxed = true;
                settlementTax += std::max(0.0, priceNumber(terms, "contractTerminationStampTax"));
            }
        }
    });
    // operator[] adds the entry when the cart has none; it is then null, reads as 0 for shipping
    // and becomes an object with the first write.
    auto& price = details["cartPrice"];
    const double shipping = cents(priceNumber(price, "shippingCharge"));
    // Only the devices' price today is taxed, not shipping or the settled contract.
    const double tax = cents(taxRate * devicesToday);
    // Credits are set against the monthly charges alone, before the settlement and one-time
    // charges are added. With monthly 60, credits 70, a monthly settlement of 15, one-time charges
    // of 10 and a stamp tax of 1, this is 0 and the first bill is 26.
    const double bill = std::max(0.0, monthly - credits);
    price["totalTax"] = tax;
    price["totalTaxesAndFees"] = tax;
    price["shippingCharge"] = shipping;
    price["todaysTotalCharge"] = cents(devicesToday + settled + shipping + tax);
    price["firstMonthInvoiceTotalCharge"] = cents(bill + settledMonthly + oneTime + settlementTax);
    // Erasing matters when totals are rebuilt: a figure from an earlier run would otherwise stay
    // after the settlement is gone.
    if (settledMonthly > 0) {
        price["subsequentMonthsInvoiceTotalChargeForPPOIB"] = cents(bill + settledMonthly);
    } else {
        price.erase("subsequentMonthsInvoiceTotalChargeForPPOIB");
    }
    if (settlementTaxed) {
        price["totalTaxesOnPPOIB"] = cents(settlementTax);
    } else {
        price.erase("totalTaxesOnPPOIB");
    }
    price["subsequentMonthsInvoiceTotalCharge"] = cents(bill);
    price["totalMonthlyPriceBeforeDiscount"] = cents(monthly + settledMonthly);
}

// Changes and returns its own copy of the details. The down payment is added to the prices already
// there, so a result passed in again would carry it twice.
json PriceList::withFinancing(json details, const json& offer, double taxRate) {
    const double down = cents(std::max(0.0, priceNumber(offer, "downPayment")));
    // At least 1, because the share is divided by it below.
    const int months = std::max(1, offer.is_object() ? offer.value("months", 24) : 24);
    // These point into the details, so the package and subpackage arrays must not grow or be
    // replaced until the shares are handed out.
    std::vector<json*> financed;
    eachPricedSubpackage(details, [&](json& sub) {
        auto& device = sub["device"];
        if (device.is_object() && device.value("contractInfo", json::object()).value("purchaseMethod", "") == "EIP") {
            financed.push_back(&device["devicePrice"]);
        }
    });
    if (!financed.empty() && down > 0) {
        // Whole cents for each device; the last one takes what is left over.
        const double each = std::floor(down * 100 / static_cast<double>(financed.size())) / 100;
        for (std::size_t i = 0; i < financed.size(); ++i) {
            auto& price = *financed[i];
            const double share = i + 1 == financed.size() ? cents(down - each * static_cast<double>(i)) : each;
            const double installment = priceNumber(price, "firstMonthInstallmentPrice");
            // The part of the share that leaves each installment but the last, which drops by what
            // remains. A share of 48 over 24 months cuts 2 a month: 23 cuts make 46 and the last
            // month loses the other 2.
            const double cut = cents(share / months);
            // What leaves the installments is due today instead, and so enters the taxed device
            // price in total.
            price["discountedPrice"] = cents(priceNumber(price, "discountedPrice") + share);
            price["firstMonthInstallmentPrice"] = cents(std::max(0.0, installment - cut));
            // The last installment evens out the rounding of the others.
            price["lastMonthInstallmentPrice"] =
                cents(std::max(0.0, priceNumber(price, "lastMonthInstallmentPrice") - (share - cut * (months - 1))));
        }
    }
    // Runs last because it reads the prices changed above, and runs even when nothing was
    // financed.
    total(details, taxRate);
    return details;
}

} // namespace sandbox
