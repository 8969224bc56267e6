/*
 * Serves four requests about a cart's financing: list the offers, choose one, read the choice
 * back, and read the cart priced with an offer. Each handler first resolves the cart through
 * CheckoutCart::of and returns its refusal unchanged if there is one. Choosing writes the cart's
 * financing section, which the read of the choice looks at first. The offer list and the priced
 * cart both go through PriceList::withFinancing with the same unfinanced details and tax rate, so
 * their totals agree for the same offer.
 */
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/PriceList.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The financing offers of a cart (sales/financing.json): each offer moves a
// down payment from the devices' installments to today's charge. A cart without
// packages has no offers (an error answer). The chosen offer is kept per cart
// and completes HC_OFFERS_INFO; until the first choice on a cart that needs
// an offer, an account of the fixture's "storedSelections" has the offer it
// chose for its earlier cart stored (the checkout still asks to confirm it).
// The cart details can be read priced with any one offer.
namespace sandbox {

namespace {

using nlohmann::json;

// The section key shared by the write in choose and the read in choice; if the two differed, a
// stored choice would not be found again.
constexpr const char* kFinancingSection = "financing";
constexpr const char* kFinancingOrders = "/api/digital/inappupgrade/orders/";
constexpr const char* kFinancingCarts = "/api/digital/inappupgrade/carts/";

// A fixture without "offers" gives an empty array, so callers loop over nothing and no offer id is
// found.
json offerTable(const SandboxServer& server) {
    return RouteAnswers::fixtureObject(server, "sales/financing.json").value("offers", json::array());
}

std::optional<json> offerNamed(const SandboxServer& server, const std::string& offerId) {
    for (const auto& offer : offerTable(server)) {
        if (offer.value("hcOfferId", "") == offerId) return offer;
    }
    return std::nullopt;
}

// One answer for a cart without packages and for an empty offer table, so a client sees the same
// 404 in both cases.
SandboxResponse noOffers() {
    return CheckoutCart::errorList(404, "NO_FINANCING_OFFERS", "The cart has no financing offers.");
}

SandboxResponse offers(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    if (cart.details.value("packages", json::array()).empty()) return noOffers();
    json list = json::array();
    for (const auto& offer : offerTable(server)) {
        // Each offer is priced from the unfinanced details rather than from cart.details, so every
        // entry starts from the same cart and no offer's amounts build on another's.
        const auto priced = PriceList::withFinancing(cart.unfinancedDetails, offer, cart.taxRate)["cartPrice"];
        list.push_back({{"hcOfferId", offer["hcOfferId"]},
                        {"offerTodaysTotalCharge", priced["todaysTotalCharge"]},
                        {"offerFirstMonthTotalCharge", priced["firstMonthInvoiceTotalCharge"]},
                        {"offerSubsequentMonthsInvoiceTotalCharge", priced["subsequentMonthsInvoiceTotalCharge"]}});
    }
    if (list.empty()) return noOffers();
    return RouteAnswers::json({{"hcCartOfferDetails", {{"hcCartOffers", list}}}});
}

SandboxResponse choose(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    const auto body = RouteAnswers::jsonObject(call.request.body);
    // Each level falls back to null, because value() throws on anything but an object. A missing
    // body, a selection that isn't an object and a missing or numeric id all end in the same 400
    // below.
    const json selection = body ? body->value("hcOfferUserSelection", json()) : json();
    const json offerId = selection.is_object() ? selection.value("hcOfferId", json()) : json();
    if (!offerId.is_string()) {
        return CheckoutCart::errorList(400, "INVALID_REQUEST", "hcOfferUserSelection.hcOfferId is required.");
    }
    if (cart.details.value("packages", json::array()).empty()) return noOffers();
    // The id is checked against the table before anything is stored, so a refused choice leaves
    // the earlier one in place.
    if (!offerNamed(server, offerId.get<std::string>())) {
        return CheckoutCart::errorList(400, "INVALID_OFFER", "No such financing offer for the cart.");
    }
    // The stored object has the very shape that choice sends back, so it can be returned without
    // rebuilding it.
    CheckoutCart::storeSection(server, cart.accountId, kFinancingSection, {{"hcOfferUserSelection", {{"hcOfferId", offerId}}}},
                               "HC_OFFERS_INFO");
    return RouteAnswers::json(json::object());
}

// The offer the account chose for its earlier cart, when the cart holds a
// device in installments (the only carts with an offer to choose).
std::optional<std::string> carriedSelection(const SandboxServer& server, const CheckoutCart& cart) {
    // One device with the purchase method "EIP" in any subpackage is enough. Missing levels fall
    // back to empty objects, so a package without a device just doesn't count.
    bool financed = false;
    for (const auto& package : cart.details.value("packages", json::array())) {
        for (const auto& sub : package.value("subpackages", json::array())) {
            financed |= sub.value("device", json::object()).value("contractInfo", json::object()).value("purchaseMethod", "") ==
                        "EIP";
        }
    }
    if (!financed) return std::nullopt;
    const auto carried = RouteAnswers::fixtureObject(server, "sales/financing.json").value("storedSelections", json::object());
    auto found = carried.find(cart.accountId);
    // An id that is no longer in the offer table is dropped, so the account is not shown a
    // selection that choose would refuse.
    if (found == carried.end() || !found->is_string() || !offerNamed(server, found->get<std::string>())) return std::nullopt;
    return found->get<std::string>();
}

SandboxResponse choice(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    // The order matters: a choice made on this cart wins over the one carried from an earlier
    // cart. The carried one is only reported, not stored, so reading it doesn't complete
    // HC_OFFERS_INFO. With neither, the selection is an empty object and the answer is still a
    // success, even for a cart without packages.
    if (auto stored = CheckoutCart::section(server, cart.accountId, kFinancingSection)) return RouteAnswers::json(*stored);
    if (auto carried = carriedSelection(server, cart)) {
        return RouteAnswers::json({{"hcOfferUserSelection", {{"hcOfferId", *carried}}}});
    }
    return RouteAnswers::json({{"hcOfferUserSelection", json::object()}});
}

SandboxResponse pricedDetails(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    if (cart.details.value("packages", json::array()).empty()) return noOffers();
    const auto query = RouteAnswers::query(call.request);
    // The query spells the name "hcOfferID", unlike the "hcOfferId" of the bodies, and the lookup
    // is an exact match. A missing parameter and an unknown id get the same 404.
    auto named = query.find("hcOfferID");
    auto offer = named == query.end() ? std::nullopt : offerNamed(server, named->second);
    if (!offer) return CheckoutCart::errorList(404, "INVALID_OFFER", "No such financing offer for the cart.");
    // The priced cart is sent as an array with one element, not as a bare object.
    return RouteAnswers::json(json::array({PriceList::withFinancing(cart.unfinancedDetails, *offer, cart.taxRate)}));
}

} // namespace

void installFinancingRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    // Fixes the settings the four routes share, so that only method, path and handler differ. It
    // captures by reference but is used only inside this function, while the handlers, which
    // outlive it, copy the pointer s.
    auto route = [&server](const char* method, std::string path, RouteHandler handler) {
        server.addRoute({method, std::move(path), ServerKind::Gateway, true, "", std::move(handler)});
    };
    const std::string orders = kFinancingOrders;
    route("GET", orders + "{cartId}/hc-offers-options", [s](const RouteCall& call) { return offers(*s, call); });
    route("POST", orders + "{cartId}/hc-offers", [s](const RouteCall& call) { return choose(*s, call); });
    route("GET", orders + "{cartId}/hc-offers", [s](const RouteCall& call) { return choice(*s, call); });
    route("GET", std::string(kFinancingCarts) + "{cartId}/hc-offer-cart-details",
          [s](const RouteCall& call) { return pricedDetails(*s, call); });
}

} // namespace sandbox
