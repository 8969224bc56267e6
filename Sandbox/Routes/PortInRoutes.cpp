#include <algorithm>
#include <cctype>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The number set-up of an order's new lines (the subpackages of the cart's
// "GROSS_ADD" packages, each named by its subpackage id): the options, the set-up the last
// submission stored (every line taking a new number before one) and the
// submission, which completes NUMBER_SETUP_INFO and must set up every new
// line. A ported number must have
// ten digits and belong to a carrier of sales/port-in.json (by its first six
// digits).

constexpr const char* kPortInOrders = "/api/digital/inappupgrade/orders/";
constexpr const char* kNumberSetupSection = "numberSetup";

// The new lines' subpackages, each with its line id (the subpackage id, as
// the cart details and the device agreements name the line).
json newLineSubpackages(const CheckoutCart& cart) {
    json lines = json::array();
    for (const auto& package : cart.details.value("packages", json::array())) {
        if (package.value("packageType", "") != "GROSS_ADD") continue;
        for (const auto& sub : package.value("subpackages", json::array())) lines.push_back(sub);
    }
    return lines;
}

json newLineIds(const CheckoutCart& cart) {
    json ids = json::array();
    for (const auto& sub : newLineSubpackages(cart)) ids.push_back(sub["subPackageId"]);
    return ids;
}

// --- Lines that must bring their number ---
// sales/port-in-transfer.json: a new line on a plan of "mandatoryTransferPlans"
// must transfer its number; an order with a new line on a plan of
// "orderTransferPlans" (or with a line that must) needs at least one of its
// new lines to transfer. A submission that breaks either is refused.

bool onPlanOf(const SandboxServer& server, const json& subpackage, const char* list) {
    const auto plans = RouteAnswers::fixtureObject(server, "sales/port-in-transfer.json").value(list, json::array());
    const auto plan = subpackage.contains("plan") && subpackage["plan"].is_object()
                          ? subpackage["plan"].value("planSOCSKU", "")
                          : std::string();
    return !plan.empty() && std::find(plans.begin(), plans.end(), plan) != plans.end();
}

bool transferMandatory(const SandboxServer& server, const json& subpackage) {
    return onPlanOf(server, subpackage, "mandatoryTransferPlans");
}

bool orderNeedsTransfer(const SandboxServer& server, const CheckoutCart& cart) {
    const auto lines = newLineSubpackages(cart);
    return std::any_of(lines.begin(), lines.end(), [&](const json& sub) {
        return transferMandatory(server, sub) || onPlanOf(server, sub, "orderTransferPlans");
    });
}

// The refusal of a set-up (the stored entries) that leaves a required transfer out; nothing when it is whole.
std::optional<SandboxResponse> transferRefusal(const SandboxServer& server, const CheckoutCart& cart, const json& entries) {
    const auto ported = [&](const json& id) {
        return std::any_of(entries.begin(), entries.end(),
                           [&](const json& entry) { return entry["uniqueId"] == id && entry["selectedLineType"] == "PORT"; });
    };
    bool anyPorted = false;
    for (const auto& sub : newLineSubpackages(cart)) {
        const bool port = ported(sub["subPackageId"]);
        anyPorted = anyPorted || port;
        if (transferMandatory(server, sub) && !port) {
            return CheckoutCart::errorObject(422, "TRANSFER_REQUIRED", "This line must transfer its number.");
        }
    }
    if (orderNeedsTransfer(server, cart) && !anyPorted) {
        return CheckoutCart::errorObject(422, "TRANSFER_REQUIRED", "The order needs a transferred number.");
    }
    return std::nullopt;
}

// --- end of lines that must bring their number ---

SandboxResponse numberSetupOptions(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    const auto fixture = RouteAnswers::fixtureObject(server, "sales/port-in.json");
    json lines = json::array();
    for (const auto& sub : newLineSubpackages(cart)) {
        lines.push_back({{"uniqueID", sub["subPackageId"]},
                         {"isPortInMandatory", transferMandatory(server, sub)},
                         {"participatesInPortInDiscount", true},
                         {"portInAllowed", true}});
    }
    json answer = {{"atleastOnePortInNeeded", orderNeedsTransfer(server, cart)},
                   {"defaultNPA", fixture.value("defaultNPA", "")},
                   {"subscriptionLineOptions", lines}};
    if (fixture.contains("requiredCarrier") && fixture["requiredCarrier"].is_string()) {
        answer["requiredCarrier"] = fixture["requiredCarrier"];
    }
    return RouteAnswers::json(answer);
}

SandboxResponse setup(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    if (auto stored = CheckoutCart::section(server, cart.accountId, kNumberSetupSection)) return RouteAnswers::json(*stored);
    json lines = json::array();
    for (const auto& id : newLineIds(cart)) lines.push_back({{"uniqueId", id}, {"selectedLineType", "LCA"}});
    return RouteAnswers::json({{"validateAccountInfoOffline", true}, {"subscriptionPortInInfo", lines}});
}

bool tenDigits(const std::string& number) {
    return number.size() == 10 &&
           std::all_of(number.begin(), number.end(), [](unsigned char c) { return std::isdigit(c) != 0; });
}

SandboxResponse missing(const std::string& field) {
    return CheckoutCart::errorList(400, "MISSING_MANDATORY_FIELD", "The set-up has no valid " + field + ".");
}

SandboxResponse submitNumberSetup(SandboxServer& server, const RouteCall& call) {
    const auto cart = CheckoutCart::of(server, call);
    if (cart.refusal) return *cart.refusal;
    const auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body) return missing("body");
    if (!body->contains("validateAccountInfoOffline") || !(*body)["validateAccountInfoOffline"].is_boolean()) {
        return missing("validateAccountInfoOffline");
    }
    if (!body->contains("subscriptionPortInInfo") || !(*body)["subscriptionPortInInfo"].is_array()) {
        return missing("subscriptionPortInInfo");
    }
    const auto fixture = RouteAnswers::fixtureObject(server, "sales/port-in.json");
    const auto carriers = fixture.value("carriers", json::object());
    const auto known = [&](const std::string& name) {
        return std::any_of(carriers.begin(), carriers.end(), [&](const json& carrier) { return carrier == name; });
    };
    std::optional<std::string> carrier;
    if (body->contains("carrier")) {
        const auto& given = (*body)["carrier"];
        if (!given.is_string() || !known(given.get<std::string>())) {
            return CheckoutCart::errorTopLevel(422, "UNKNOWN_CARRIER", "The carrier is not known.");
        }
        carrier = given.get<std::string>();
    }
    const auto lines = newLineIds(cart);
    json entries = json::array();
    for (const auto& entry : (*body)["subscriptionPortInInfo"]) {
        if (!entry.is_object() || !entry.contains("uniqueId") || !entry["uniqueId"].is_string()) return missing("uniqueId");
        const auto type = entry.value("selectedLineType", json());
        if (type != "PORT" && type != "LCA") return missing("selectedLineType");
        if (std::find(lines.begin(), lines.end(), entry["uniqueId"]) == lines.end()) {
            return CheckoutCart::errorObject(422, "LINE_NOT_FOUND", "The order has no such new line.");
        }
        json stored = {{"uniqueId", entry["uniqueId"]}, {"selectedLineType", type}};
        if (type == "PORT") {
            const auto ptn = entry.value("ptn", json());
            if (!ptn.is_string()) return missing("ptn");
            const auto number = ptn.get<std::string>();
            if (!tenDigits(number)) {
                return CheckoutCart::errorObject(422, "INVALID_PTN", "A ported number has ten digits.");
            }
            auto owner = carriers.find(number.substr(0, 6));
            if (owner == carriers.end()) {
                return CheckoutCart::errorTopLevel(422, "UNKNOWN_CARRIER", "The number's carrier is not known.");
            }
            if (!carrier) carrier = owner->get<std::string>();
            stored["ptn"] = number;
        }
        entries.push_back(stored);
    }
    // Every new line of the order is set up by the submission.
    for (const auto& id : lines) {
        const bool setUp = std::any_of(entries.begin(), entries.end(), [&](const json& entry) { return entry["uniqueId"] == id; });
        if (!setUp) return CheckoutCart::errorObject(422, "LINE_NOT_SET_UP", "The set-up leaves a new line out.");
    }
    if (auto refusal = transferRefusal(server, cart, entries)) return *refusal;
    json setup = {{"validateAccountInfoOffline", (*body)["validateAccountInfoOffline"]},
                  {"subscriptionPortInInfo", entries}};
    if (carrier) setup["carrier"] = *carrier;
    CheckoutCart::storeSection(server, cart.accountId, kNumberSetupSection, setup, "NUMBER_SETUP_INFO");
    return RouteAnswers::json(json::object());
}

} // namespace

void installPortInRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    const std::string orders = kPortInOrders;
    auto route = [&server](const char* method, std::string path, RouteHandler handler) {
        server.addRoute({method, std::move(path), ServerKind::Gateway, true, "", std::move(handler)});
    };
    route("GET", orders + "{cartId}/number-setup-options", [s](const RouteCall& call) { return numberSetupOptions(*s, call); });
    route("GET", orders + "{cartId}/number-setup", [s](const RouteCall& call) { return setup(*s, call); });
    route("POST", orders + "{cartId}/number-setup", [s](const RouteCall& call) { return submitNumberSetup(*s, call); });
}

} // namespace sandbox
