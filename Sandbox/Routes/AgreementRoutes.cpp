/*
 * Registers the gateway routes that list a cart's agreements, print one as a PDF and take the
 * buyer's acceptance. Requests pass through one wrapper, which loads the cart and answers its
 * refusal before a handler runs. The device lists are worked out from the cart's details on each
 * request, for reading and for accepting alike, so an acceptance is checked against the cart as it
 * stands then. Acceptances that pass end in the same store step, which files the body under a
 * section name and a status code. The handlers keep no state between requests; what lasts is in
 * the server's documents.
 */
#include <algorithm>
#include <functional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/AgreementDocument.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The agreement sections of the current cart: the device agreements (one per
// device bought: "<subPackageId>", an installment agreement "EIP" for a
// financed device, a retail agreement "RETAIL" for one paid in full; and,
// listed first, a PPOIB agreement "<subPackageId>_PPOIB" for an upgraded
// line whose own device is settled in monthly installments, CREATE_PPO_IB or
// RETAIN_PPO_IB; plus the order's common agreements of sales/agreements.json),
// the terms and pricing agreements of that fixture, the document of each
// device agreement, and the automatic-upgrade options (the upgrade packages)
// and the buyer's decision. An acceptance must accept every required
// agreement listed; each accepted section counts as complete in the cart
// status. The two device-agreement requests need "version: v2".
namespace sandbox {

namespace {

using nlohmann::json;

// Ends in a slash because the path templates are appended to it directly, starting with {cartId}.
constexpr const char* kAgreementOrders = "/api/digital/inappupgrade/orders/";

// Callers pick their section with value() and a default, so a section the fixture lacks reads as
// an empty list or object instead of throwing.
json fixture(const SandboxServer& server) { return RouteAnswers::fixtureObject(server, "sales/agreements.json"); }

// Nothing returned means the request may go on. A missing header reads as empty text and is
// refused like a wrong version; the comparison is exact, so "V2" is refused too.
std::optional<SandboxResponse> versionRefusal(const RouteCall& call) {
    if (call.request.header("version").value_or("") == "v2") return std::nullopt;
    return CheckoutCart::errorList(400, "UNSUPPORTED_VERSION", "This resource needs the header version: v2.");
}

// Shared by the listing and the document lookup, so that the id a client is given is one it can
// ask for: subpackage "s1" gives "s1_PPOIB".
constexpr const char* kPurchaseOptionSuffix = "_PPOIB";

// A device without contract information reads as an empty purchase method, so it counts as not
// financed: it is listed as RETAIL and printed with no term.
bool financedDevice(const json& sub) {
    return sub.value("device", json::object()).value("contractInfo", json::object()).value("purchaseMethod", "") == "EIP";
}

// How the upgraded line's own device is settled in the cart; empty for a new line.
json settlementOf(const json& sub) {
    // Each level is tested before the next is read: the default of value() stands in only for a
    // missing key, and value() throws on JSON that is not an object, such as a null.
    const auto subscriber = sub.value("currentSubscriberInfo", json::object());
    const auto loan = subscriber.is_object() ? subscriber.value("loanDetails", json::object()) : json::object();
    const auto terms = loan.is_object() ? loan.value("contractTerminationDetails", json::object()) : json::object();
    return terms.is_object() ? terms : json::object();
}

// Whether the line's own device goes on in monthly installments: its PPOIB.
bool settledInInstallments(const json& sub) {
    // An empty settlement gives an empty option here, so a new line is never counted as settled in
    // installments.
    const auto option = settlementOf(sub).value("contractTerminationOption", "");
    return option == "CREATE_PPO_IB" || option == "RETAIN_PPO_IB";
}

// The account's line with this number, {} when it has none.
json lineOf(const SandboxServer& server, const std::string& accountId, const std::string& ptn) {
    // An empty number is turned away first, since a line without a "ptn" also reads as empty text
    // and would match it.
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array() || ptn.empty()) return json::object();
    for (const auto& line : *lines) {
        if (line.is_object() && line.value("ptn", "") == ptn) return line;
    }
    return json::object();
}

// The months of the sale item's contract that a device subpackage is bought on
// (sales/items.json); none for a device paid in full.
int termOf(const SandboxServer& server, const json& sub) {
    // Goes from the device's itemID to the sale item, then to that item's contract with the same
    // contractId. An unknown item or contract ends in 0.
    const json device = sub.value("device", json::object());
    const json item = RouteAnswers::fixtureObject(server, "sales/items.json")
                          .value("items", json::object())
                          .value(device.value("itemID", ""), json::object());
    const auto contractId = device.value("contractInfo", json::object()).value("contractId", "");
    for (const auto& contract : item.value("contracts", json::array())) {
        if (contract.is_object() && contract.value("contractId", "") == contractId) {
            // The first contract with the id decides. Its term is looked up with find() because a
            // term of another type must count as 0 rather than throw; a negative one is raised to
            // 0.
            const auto term = contract.find("term");
            return term != contract.end() && term->is_number_integer() ? std::max(0, term->get<int>()) : 0;
        }
    }
    return 0;
}

// Builds the answer of the device options, which acceptDevices also uses as its checklist. The two
// kinds are gathered apart so that the PPOIB agreements of the whole cart come before its device
// agreements: with "a" settled in installments and "b" a new line, the order is "a_PPOIB", "a",
// "b".
json deviceAgreements(const SandboxServer& server, const CheckoutCart& cart) {
    json settlements = json::array();
    json devices = json::array();
    for (const auto& package : cart.details.value("packages", json::array())) {
        for (const auto& sub : package.value("subpackages", json::array())) {
            const auto subPackageId = sub.value("subPackageId", "");
            if (settledInInstallments(sub)) {
                // The doubled braces matter: a list of key and value pairs becomes a JSON object,
                // while a single {"type", "PPOIB"} would become an array of two strings.
                settlements.push_back({{"uniqueId", subPackageId + kPurchaseOptionSuffix},
                                       {"required", true},
                                       {"contractTermInfo", {{"contractType", {{"type", "PPOIB"}}}}}});
            }
            devices.push_back({{"uniqueId", subPackageId},
                               {"required", true},
                               {"contractTermInfo",
                                {{"contractType", {{"type", financedDevice(sub) ? "EIP" : "RETAIL"}}}}}});
        }
    }
    for (auto& agreement : devices) settlements.push_back(std::move(agreement));
    json options = {{"specificContractAgreements", settlements}};
    const auto common = fixture(server).value("commonContractAgreements", json::array());
    // The key is left out when there are no common agreements, and acceptDevices takes its absence
    // to mean that there is nothing to check.
    if (!common.empty()) options["commonContractAgreements"] = common;
    return options;
}

// Whether `accepted` (a list of {<idKey>, "accepted"}) accepts every required entry of `listed`.
bool acceptsAll(const json& listed, const json& accepted, const char* idKey) {
    // A list the request left out arrives here as null and fails, even when nothing listed is
    // required.
    if (!accepted.is_array()) return false;
    std::set<std::string> yes;
    for (const auto& entry : accepted) {
        // One malformed entry fails the whole list. Entries with "accepted" false are valid but
        // not counted, and ids that were not listed are ignored. With "a" required and "b"
        // optional, accepting "a" and declining "b" passes.
        if (!entry.is_object() || !entry.contains(idKey) || !entry[idKey].is_string()) return false;
        if (!entry.contains("accepted") || !entry["accepted"].is_boolean()) return false;
        if (entry["accepted"].get<bool>()) yes.insert(entry[idKey].get<std::string>());
    }
    for (const auto& entry : listed) {
        // A listed entry without "required" is optional.
        if (entry.value("required", false) && !yes.count(entry.value(idKey, ""))) return false;
    }
    return true;
}

SandboxResponse notAccepted() {
    return CheckoutCart::errorList(400, "AGREEMENT_NOT_ACCEPTED", "Every required agreement must be accepted.");
}

// One instance serves all the routes. It holds just a reference to the server, which must outlive
// the handlers.
class AgreementRoutes {
public:
    explicit AgreementRoutes(SandboxServer& server) : server_(server) {}

    // The stored handlers capture `self`, and that keeps the object alive once
    // installAgreementRoutes returns. `this` is used only while the routes are being added.
    void install(const std::shared_ptr<AgreementRoutes>& self) {
        const std::string orders = kAgreementOrders;
        auto route = [this, self](const char* method, std::string path,
                                  SandboxResponse (AgreementRoutes::*handler)(const RouteCall&, const CheckoutCart&)) {
            server_.addRoute({method, std::move(path), ServerKind::Gateway, true, "",
                              [self, handler](const RouteCall& call) {
                                  // The refusal comes first, so a handler can rely on having a
                                  // usable cart and its account id.
                                  auto cart = CheckoutCart::of(self->server_, call);
                                  if (cart.refusal) return *cart.refusal;
                                  // std::shared_ptr has no ->* operator, so the object is
                                  // dereferenced before the member pointer is applied.
                                  return ((*self).*handler)(call, cart);
                              }});
        };
        route("GET", orders + "{cartId}/agreements/options/devices", &AgreementRoutes::deviceOptions);
        route("GET", orders + "{cartId}/agreements/options/terms", &AgreementRoutes::termsOptions);
        route("GET", orders + "{cartId}/agreements/options/pricing", &AgreementRoutes::pricingOptions);
        route("GET", orders + "{cartId}/agreements/devices/pdf/{commerceItemId}", &AgreementRoutes::document);
        route("POST", orders + "{cartId}/agreements/devices", &AgreementRoutes::acceptDevices);
        route("POST", orders + "{cartId}/agreements/terms", &AgreementRoutes::acceptTerms);
        route("POST", orders + "{cartId}/agreements/pricing", &AgreementRoutes::acceptPricing);
        route("GET", orders + "{cartId}/agreements/options/auto-upgrade", &AgreementRoutes::autoUpgradeOptions);
        route("GET", orders + "{cartId}/agreements/auto-upgrade", &AgreementRoutes::autoUpgradeStatus);
        route("POST", orders + "{cartId}/agreements/auto-upgrade", &AgreementRoutes::autoUpgradeDecision);
    }

private:
    SandboxResponse deviceOptions(const RouteCall& call, const CheckoutCart& cart) {
        if (auto refused = versionRefusal(call)) return *refused;
        return RouteAnswers::json(deviceAgreements(server_, cart));
    }
    // The terms, like the pricing below, do not depend on what is in the cart, but the wrapper
    // still refuses a request whose cart is refused. The default keeps the answer's shape when the
    // fixture has no such section.
    SandboxResponse termsOptions(const RouteCall&, const CheckoutCart&) {
        return RouteAnswers::json(fixture(server_).value("terms", json{{"agreementTemplates", json::array()}}));
    }
    SandboxResponse pricingOptions(const RouteCall&, const CheckoutCart&) {
        return RouteAnswers::json(fixture(server_).value("pricing", json{{"agreementTemplates", json::array()}}));
    }

    // The agreement of the cart's device, or of the line's own device it
    // settles in installments, made from the cart as it is now.
    SandboxResponse document(const RouteCall& call, const CheckoutCart& cart) {
        const auto id = call.parameters.at("commerceItemId");
        const bool spanish = RouteAnswers::inSpanish(call.request);
        for (const auto& package : cart.details.value("packages", json::array())) {
            for (const auto& sub : package.value("subpackages", json::array())) {
                // value() below would throw on an entry that is not an object.
                if (!sub.is_object()) continue;
                const auto subPackageId = sub.value("subPackageId", "");
                std::string file;
                if (id == subPackageId) {
                    // The term is looked up for a financed device alone; 0 tells cartDevice that
                    // the device is paid in full.
                    const int term = financedDevice(sub) ? termOf(server_, sub) : 0;
                    file = AgreementDocument::cartDevice(sub, id, term, BillingLedger::today(), spanish);
                } else if (id == subPackageId + kPurchaseOptionSuffix && settledInInstallments(sub)) {
                    // A PPOIB id is served only while the cart still settles the line in
                    // installments. After a change of that choice the same id ends in the 404
                    // below.
                    file = settlementDocument(cart, sub, id, spanish);
                } else {
                    // Without a match the search goes on, so the response below is built only once
                    // a file exists, and the first match ends both loops.
                    continue;
                }
                SandboxResponse response{200, std::move(file)};
                response.contentType = "application/pdf";
                return response;
            }
        }
        return CheckoutCart::errorList(404, "AGREEMENT_NOT_FOUND", "No agreement document for this item.");
    }

    // The line's own device in the installments its settlement chose, over
    // the months the contract-termination lookup offers them.
    std::string settlementDocument(const CheckoutCart& cart, const json& sub, const std::string& id, bool spanish) {
        // Follows the chain from the subpackage's number to the account's line, then by the line's
        // id to its termination options, and takes the months of the option with the name the cart
        // chose. The device name also comes from the account's line, not from the cart.
        const auto subscriber = sub.value("currentSubscriberInfo", json::object());
        const auto line = lineOf(server_, cart.accountId, subscriber.value("ptn", ""));
        const auto settlement = settlementOf(sub);
        int months = 0;
        // value() returns its own copy of the list, which the loop keeps alive until it ends.
        for (const auto& option : CheckoutCart::terminationInfo(server_, line.value("id", ""))
                                      .value("contractTerminationOptions", json::array())) {
            // For an entry that is not an object the iterator is its own end(), so the comparison
            // below stays within one container. The is_object test must still come first there,
            // because value() would throw.
            const auto duration = option.is_object() ? option.find("contractTerminationDurationInMonths") : option.end();
            if (option.is_object() &&
                option.value("contractTerminationOption", "") == settlement.value("contractTerminationOption", "") &&
                duration != option.end() && duration->is_number_integer()) {
                // The loop does not stop here, so the last matching option with a whole number
                // counts. With no match the months stay 0.
                months = std::max(0, duration->get<int>());
            }
        }
        return AgreementDocument::lineDevice(sub, id, line.value("modelName", ""), months, BillingLedger::today(), spanish);
    }

    // Nothing is stored until the version, the body and both lists have passed. The checklist is
    // made anew, so an agreement added by a cart change since the client last read the options
    // must be accepted as well.
    SandboxResponse acceptDevices(const RouteCall& call, const CheckoutCart& cart) {
        if (auto refused = versionRefusal(call)) return *refused;
        auto body = RouteAnswers::jsonObject(call.request.body);
        if (!body) return RouteAnswers::badRequest();
        const auto options = deviceAgreements(server_, cart);
        if (!acceptsAll(options["specificContractAgreements"], body->value("specificContractAgreements", json()),
                        "uniqueId")) {
            return notAccepted();
        }
        // The key must be known to exist before it is read, because operator[] on a constant
        // object does not add a missing one.
        if (options.contains("commonContractAgreements") &&
            !acceptsAll(options["commonContractAgreements"], body->value("commonContractAgreements", json()), "key")) {
            return notAccepted();
        }
        return accept(cart, "deviceAgreements", std::move(*body), "DEVICE_AGREEMENT_INFO");
    }
    SandboxResponse acceptTerms(const RouteCall& call, const CheckoutCart& cart) {
        return acceptTemplates(call, cart, "terms", "AGREEMENT_TERMS_INFO");
    }
    SandboxResponse acceptPricing(const RouteCall& call, const CheckoutCart& cart) {
        return acceptTemplates(call, cart, "pricing", "PRICING_AGREEMENT_INFO");
    }
    // `name` serves twice: as the fixture's section and, with "Agreements" added, as the name the
    // acceptance is stored under, so "terms" is filed as "termsAgreements".
    SandboxResponse acceptTemplates(const RouteCall& call, const CheckoutCart& cart, const std::string& name,
                                    const std::string& section) {
        auto body = RouteAnswers::jsonObject(call.request.body);
        if (!body) return RouteAnswers::badRequest();
        const auto templates = fixture(server_).value(name, json::object()).value("agreementTemplates", json::array());
        // Even with no templates to accept, the body must carry an "agreements" list.
        if (!acceptsAll(templates, body->value("agreements", json()), "key")) return notAccepted();
        return accept(cart, name + "Agreements", std::move(*body), section);
    }
    // The common end of every acceptance. It checks nothing itself, so callers must have validated
    // the body; the client gets an empty object.
    SandboxResponse accept(const CheckoutCart& cart, const std::string& name, json body, const std::string& section) {
        CheckoutCart::storeSection(server_, cart.accountId, name, std::move(body), section);
        return RouteAnswers::json(json::object());
    }

    // Lists one entry per subpackage of the upgrade packages, but under the package's id. A
    // package with two subpackages gives two entries with the same uniqueId and their own itemIds.
    static json templates(const CheckoutCart& cart) {
        json list = json::array();
        for (const auto& package : cart.details.value("packages", json::array())) {
            if (package.value("packageType", "") != "UPG") continue;
            for (const auto& sub : package.value("subpackages", json::array())) {
                list.push_back({{"uniqueId", package.value("packageId", "")},
                                {"itemId", sub.value("device", json::object()).value("itemID", "")}});
            }
        }
        return list;
    }
    SandboxResponse autoUpgradeOptions(const RouteCall&, const CheckoutCart& cart) {
        return RouteAnswers::json({{"autoUpgradeDeviceTemplates", templates(cart)}});
    }
    SandboxResponse autoUpgradeStatus(const RouteCall&, const CheckoutCart& cart) {
        auto stored = CheckoutCart::section(server_, cart.accountId, "autoUpgrade");
        // Before any decision the answer has the same shape as a stored one, with an empty list.
        return RouteAnswers::json(stored ? *stored : json{{"agreements", json::array()}});
    }
    // Unlike the other sections, this one takes a refusal as a full answer: "accepted" may be
    // false, and the section is stored either way.
    SandboxResponse autoUpgradeDecision(const RouteCall& call, const CheckoutCart& cart) {
        auto body = RouteAnswers::jsonObject(call.request.body);
        if (!body || !body->contains("agreements") || !(*body)["agreements"].is_array()) {
            return RouteAnswers::badRequest();
        }
        // A set folds the repeated package ids into one.
        std::set<std::string> offered;
        for (const auto& entry : templates(cart)) offered.insert(entry.value("uniqueId", ""));
        json agreements = json::array();
        for (const auto& entry : (*body)["agreements"]) {
            // One bad or unoffered entry refuses the whole request, and since storing waits until
            // after the loop, no part of it is kept.
            if (!entry.is_object() || !entry.contains("uniqueId") || !entry["uniqueId"].is_string() ||
                !entry.contains("accepted") || !entry["accepted"].is_boolean()) {
                return RouteAnswers::badRequest();
            }
            if (!offered.count(entry["uniqueId"].get<std::string>())) {
                return CheckoutCart::errorList(400, "INVALID_DEVICE", "The device is not offered automatic upgrade.");
            }
            // Copies just the two checked fields, so whatever else the client sent is dropped. The
            // other acceptances store the body whole.
            agreements.push_back({{"uniqueId", entry["uniqueId"]}, {"accepted", entry["accepted"]}});
        }
        return accept(cart, "autoUpgrade", {{"agreements", agreements}}, "AUTO_UPGRADE_AGREEMENT_INFO");
    }

    SandboxServer& server_;
};

} // namespace

void installAgreementRoutes(SandboxServer& server) {
    // Shared ownership is needed from the start: when this function returns, the copies held by
    // the route handlers are what keeps the object alive.
    auto routes = std::make_shared<AgreementRoutes>(server);
    routes->install(routes);
}

} // namespace sandbox
