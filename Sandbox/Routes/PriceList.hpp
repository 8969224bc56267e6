#pragma once

#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace sandbox {

class SandboxServer;

// The one price list of the sale items (sales/items.json): what the catalogue
// shows for a contract and what the cart charges for it come from here, so the
// wall, the product page, the pricing cards and the cart agree.
struct PriceList {
    // The contract as it is offered in `flow` ("UPGRADE" or "GROSS_ADD"): of
    // its one-time discounts only those whose "flows" name it (a discount
    // without "flows" is offered in every flow).
    static nlohmann::json inFlow(const nlohmann::json& contract, const std::string& flow);
    // The contract's one-time discounts ("discounts"), together.
    static double oneTimeDiscounts(const nlohmann::json& contract);
    // What the contract asks today before and after its one-time discounts
    // (never below nothing).
    static double baseToday(const nlohmann::json& contract);
    static double today(const nlohmann::json& contract);
    // The recurring credits a contract earns on each monthly bill (a device
    // in installments earns one for the months of its term), as the catalogue
    // and the cart list them.
    static nlohmann::json monthlyCredits(const nlohmann::json& contract);
    // The contract of `item` offered to a new line that brings its number:
    // a device that takes part in the port-in discount
    // (PARTICIPATES_IN_PORT_IN_DISCOUNT), bought in installments, earns the
    // port-in credit each month of its term (one more of monthlyCredits, and
    // off the installment the catalogue shows as final). Any other contract
    // comes back as it is.
    static nlohmann::json withPortIn(const nlohmann::json& contract, const nlohmann::json& item);
    // Whether the contract carries that credit.
    static bool hasPortInCredit(const nlohmann::json& contract);
    // The installment the catalogue shows as final: less the port-in credit.
    static double finalMonthly(const nlohmann::json& contract);

    // The order a device's contract pricings are offered in, the same in every
    // look-up (so the device wall and the device's page lead with the same
    // one): the lowest monthly payment of a contract in installments first, a
    // purchase outright last.
    static void offerOrder(nlohmann::json& contractPricings);

    // The sale plan of sales/plans.json whose SOC SKU is `sku`, and what it costs a month (less its discount).
    static std::optional<nlohmann::json> plan(const SandboxServer& server, const std::string& sku);
    static double planMonthly(const nlohmann::json& plan);
    // The financing offer of sales/financing.json named `offerId`.
    static std::optional<nlohmann::json> financingOffer(const SandboxServer& server, const std::string& offerId);

    // The sales-tax rate of a ZIP code (items.json's "taxRatesByZip", else its "default").
    static double taxRate(const SandboxServer& server, const std::string& zip);
    // The totals of the cart's details (GET /carts answer) made from its
    // rows, the shipping charge in its cartPrice kept: today the devices'
    // prices today less their one-time deals, what settling an upgraded
    // line's device contract costs today, the shipping, and the tax of
    // `taxRate` on the devices' part; each month (the first one too) the
    // installments, the services, the plans and a settled contract's
    // installments less the monthly credits, before the taxes of the bill;
    // the first month also that settlement's stamp tax (totalTaxesOnPPOIB).
    // A contract settled in installments (PPOIB) is on the bill only while
    // they run: the months with it are subsequentMonthsInvoiceTotalChargeForPPOIB,
    // subsequentMonthsInvoiceTotalCharge the months after it.
    static void total(nlohmann::json& details, double taxRate);
    // The cart's details paid with `offer`: its down payment is shared out
    // over the devices in installments, due today with each, and comes off
    // their installments over the offer's months; the totals follow.
    static nlohmann::json withFinancing(nlohmann::json details, const nlohmann::json& offer, double taxRate);
};

} // namespace sandbox
