/*
 * Answers four GET lookups about an account and its lines, all mounted below one path prefix. Each
 * handler first has RouteAnswers check the caller's access to the account and returns the refusal
 * before it reads any data. The upgrade lookup then joins the account's subscriptions with the
 * fixture, the current cart and the refusals known to CheckoutCart, and the contract lookup also
 * takes its termination part from CheckoutCart. The handlers store nothing themselves, so an
 * answer changes with the cart, the documents or the fixtures.
 */
#include <algorithm>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The eligibility lookups of the shop, per account: which lines may upgrade
// (following the account's current cart: a line in it already is not offered
// again, nor one its placed orders upgrade), whether a line may be added, what becomes of a line's device
// contract (asked for in version "v2" only) and whether a device may be
// traded in under a promotion. Fixtures: sales/eligibility*.json.

constexpr const char* kLookup = "/api/digital/lookup/accounts/";

// An account the fixture does not list gives an empty object, so callers can go on with value()
// and its defaults. The entry is returned as a copy because the document it comes from is local to
// this function.
json accountFixture(const SandboxServer& server, const std::string& accountId) {
    const auto all = RouteAnswers::fixtureObject(server, "sales/eligibility.json");
    const auto accounts = all.value("accounts", json::object());
    auto found = accounts.find(accountId);
    return found != accounts.end() && found->is_object() ? *found : json::object();
}

// An account without a subscriptions document, or with one that is not an array, reads as having
// no lines.
json lines(const SandboxServer& server, const std::string& accountId) {
    auto document = server.documents().get(accountId, "subscriptions");
    return document && document->is_array() ? *document : json::array();
}

// The match is exact, including case. An empty or unlisted code ends as "others", so each line
// gets some device type.
std::string deviceTypeOf(const std::string& code) {
    if (code == "SMRTPH") return "Smart Phones";
    if (code == "FEATPH") return "Featured Phone";
    if (code == "TABLET") return "Tablets";
    if (code == "LAPTOP") return "Laptops";
    if (code == "WEARABLE") return "wearable";
    if (code == "CONNECTED") return "Connected Device with Voice";
    return "others";
}

// The numbers of the lines the account's current cart upgrades.
json upgradesInCart(SandboxServer& server, const RouteCall& call, const std::string& accountId) {
    // The eligibility path names no cart, so this builds a call with the same request and token
    // whose one path parameter is the cart id CURRENT, the form in which the cart routes hand
    // their cart to CheckoutCart::of.
    RouteCall current{call.request, {{"cartId", "CURRENT"}}, call.token};
    const auto cart = CheckoutCart::of(server, current);
    json numbers = json::array();
    // A refused cart, or one that belongs to another account, counts as holding no upgrades. The
    // lookup thus still answers when there is no usable cart.
    if (cart.refusal || cart.accountId != accountId) return numbers;
    for (const auto& package : cart.details.value("packages", json::array())) {
        // Only upgrade packages count; a number that stands in another type of package does not
        // block its line.
        if (package.value("packageType", "") != "UPG") continue;
        for (const auto& sub : package.value("subpackages", json::array())) {
            const auto info = sub.value("currentSubscriberInfo", json::object());
            if (info.contains("ptn")) numbers.push_back(info["ptn"]);
        }
    }
    return numbers;
}

// Lists the account's lines under two different keys: the fixture and CheckoutCart::upgradeRefusal
// go by the line's id, the cart by its ptn. Both have to be read from the line before the sources
// can be joined.
SandboxResponse upgradeEligibility(SandboxServer& server, const RouteCall& call) {
    const auto accountId = call.parameter("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    const auto fixture = accountFixture(server, accountId).value("lines", json::object());
    const auto inCart = upgradesInCart(server, call, accountId);
    json entries = json::array();
    for (const auto& line : lines(server, accountId)) {
        if (!line.is_object()) continue;
        const auto id = line.value("id", "");
        const auto ptn = line.value("ptn", "");
        const auto given = fixture.value(id, json::object());
        json eligibility = {{"eligibilityDetermined", true}};
        // A line without a status in the fixture is still listed, with eligibilityDetermined true
        // and no details. The date is added only beside a status.
        if (given.contains("status")) {
            json details = {{"upgradeEligiblityStatus", given["status"]}};
            if (given.contains("eligibilityDate")) details["eligibilityDate"] = given["eligibilityDate"];
            eligibility["upgradeEligibilityDetails"] = details;
        }
        // The cart is tested first, so a line that is both in the cart and refused shows
        // SUBSCRIBER_IN_CART. The failure code stands beside the details above and does not
        // replace them.
        if (std::find(inCart.begin(), inCart.end(), ptn) != inCart.end()) {
            eligibility["eligibilityDeterminationFailureCode"] = "SUBSCRIBER_IN_CART";
        } else if (const auto refusal = CheckoutCart::upgradeRefusal(server, accountId, id)) {
            eligibility["eligibilityDeterminationFailureCode"] = *refusal;
        }
        // A line without a nickname is displayed by its id. Other missing texts go out empty, and
        // a missing device type becomes "others".
        entries.push_back({{"subscriptionInfo",
                            {{"subscriberId", id},
                             {"ptn", ptn},
                             {"subscriberDisplayName", line.value("nickName", id)},
                             {"itemId", line.value("itemId", "")},
                             {"itemModelName", line.value("modelName", "")},
                             {"deviceType", deviceTypeOf(line.value("deviceType", ""))}}},
                           {"upgradeEligiblityInfo", eligibility}});
    }
    // The count is that of the entries sent, so elements skipped for not being objects are not in
    // it.
    return RouteAnswers::json(
        {{"ban", accountId}, {"totalSubscriberCount", entries.size()}, {"subscriberUpgradeInfo", entries}});
}

SandboxResponse addLineEligibility(SandboxServer& server, const RouteCall& call) {
    const auto accountId = call.parameter("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    // The default is true: an account may add a line unless its fixture entry says otherwise, and
    // so may an account without an entry.
    const bool eligible = accountFixture(server, accountId).value("addLine", true);
    return RouteAnswers::json({{"addLineEligibility", {{"accountId", accountId}, {"isEligible", eligible}}}});
}

SandboxResponse contractTermination(SandboxServer& server, const RouteCall& call) {
    const auto accountId = call.parameter("accountId");
    const auto subscriberId = call.parameter("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    // The header is compared as an optional, so a request without one is refused just like one
    // that asks for another version.
    if (call.request.header("version") != "v2") {
        return CheckoutCart::errorTopLevel(400, "UNSUPPORTED_VERSION", "Ask for version v2 of the lookup.");
    }
    // Starts as null, which is the sign for "not found" after the loop. Should two lines carry the
    // same id, the last one is used.
    json line;
    for (const auto& candidate : lines(server, accountId)) {
        if (candidate.is_object() && candidate.value("id", "") == subscriberId) line = candidate;
    }
    if (line.is_null()) return CheckoutCart::errorList(404, "SUBSCRIBER_NOT_FOUND", "The line is not on the account.");
    const auto fixture = RouteAnswers::fixtureObject(server, "sales/eligibility-contract-termination.json");
    const auto given = fixture.value("lines", json::object()).value(subscriberId, json::object());
    json subscription = {{"itemId", line.value("itemId", "")},
                         {"currentDeviceESN", given.value("currentDeviceESN", "ESN-" + subscriberId)}};
    for (const char* key : {"openContractItemID", "openContractESN"}) {
        if (given.contains(key)) subscription[key] = given[key];
    }
    // The termination part comes from CheckoutCart by the subscriber's id, not from the fixture
    // entry read above.
    const auto info = CheckoutCart::terminationInfo(server, subscriberId);
    return RouteAnswers::json({{"contractSubscriptionTerminationInfo",
                                json::array({{{"subscriptionInfo", subscription}, {"contractTerminationInfo", info}}})}});
}

SandboxResponse tradeInEligibility(SandboxServer& server, const RouteCall& call) {
    const auto accountId = call.parameter("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    const auto query = RouteAnswers::query(call.request);
    // The first missing parameter, in this order, is the one named in the answer. The at() calls
    // below depend on this loop, since at() throws on a missing key; a parameter that is present
    // but empty passes here.
    for (const char* key : {"promoCode", "tradeInESN", "tradeInProductId"}) {
        if (!query.count(key)) return CheckoutCart::errorList(400, "MISSING_PARAMETER", std::string("No ") + key + ".");
    }
    const auto fixture = RouteAnswers::fixtureObject(server, "sales/eligibility-trade-in.json");
    const auto locked = fixture.value("lockedESNs", json::array());
    const bool isLocked = std::find(locked.begin(), locked.end(), query.at("tradeInESN")) != locked.end();
    // An unknown promotion turns into an empty object and then an empty product list, so it ends
    // as "not eligible" and not as an error.
    const auto promotion = fixture.value("promotions", json::object()).value(query.at("promoCode"), json::object());
    const auto products = promotion.value("products", json::object());
    auto product = products.find(query.at("tradeInProductId"));
    // The product has to be in the promotion, and the device number has to be given and not
    // locked. The lock is also reported on its own, so a locked device answers eligibility false
    // and appleLocked true.
    const bool eligible = product != products.end() && !isLocked && !query.at("tradeInESN").empty();
    json answer = {{"eligibility", eligible}, {"appleLocked", isLocked}};
    // Testing eligible first matters: it implies that product is not the end iterator, which must
    // not be dereferenced.
    if (eligible && product->contains("alternateProductId")) answer["alternateProductId"] = (*product)["alternateProductId"];
    return RouteAnswers::json(answer);
}

} // namespace

void installSalesEligibilityRoutes(SandboxServer& server) {
    const std::string accounts = kLookup;
    // Turns a function that takes the server into a handler that takes only the call. The stored
    // lambda keeps a pointer to the server, which therefore has to outlive its routes.
    auto route = [&server](std::string path, std::function<SandboxResponse(SandboxServer&, const RouteCall&)> handler) {
        SandboxServer* target = &server;
        server.addRoute({"GET", std::move(path), ServerKind::Gateway, true, "",
                         [target, handler](const RouteCall& call) { return handler(*target, call); }});
    };
    route(accounts + "{accountId}/upgrade-eligibility-info", upgradeEligibility);
    route(accounts + "{accountId}/addline-eligibility-info", addLineEligibility);
    route(accounts + "{accountId}/subscriptions/{subscriberId}/contract-termination-info", contractTermination);
    route(accounts + "{accountId}/device/tradein-eligibility-info", tradeInEligibility);
}

} // namespace sandbox
