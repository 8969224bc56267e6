/*
 * Answers one GET lookup: the plans that go with a chosen item and contract, priced alone and with
 * each add-on. The handler checks access, flow, item and contract in that order, then walks the
 * plan fixture and has options derive the add-on variants from the same two prices. All of it is
 * worked out again for each request. The contract affects only whether a plan's credit is shown,
 * not the prices.
 */
#include <cmath>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/JsonFields.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The plans offered with a device (sales/plans.json) for an item and contract
// of sales/items.json: one line per plan, a recurring credit on the plans
// that have one while the device is financed, and one option per add-on
// service of the plan (the services of sales/items.json).
namespace sandbox {

namespace {

using nlohmann::json;

// A missing parameter reads as empty text, so a request without a flow is refused by the same test
// as one with a wrong flow.
std::string value(const std::map<std::string, std::string>& query, const std::string& name) {
    auto found = query.find(name);
    return found == query.end() ? std::string() : found->second;
}

// The two prices are the plan's before and after its discount. The service's monthly price is
// added to both, so the discount stays the same amount: 50 and 45 with a service of 10 give 60 and
// 55.
json options(const json& plan, const json& services, double base, double final) {
    json list = json::array();
    for (const auto& code : plan.value("addOns", json::array())) {
        // A code the services table does not list still gives an option, with an empty service
        // name and a price of 0.
        const auto service = services.value(code.get<std::string>(), json::object());
        const double monthly = service.value("monthly", 0.0);
        list.push_back({{"planWithSocName", plan.value("planName", "") + " with " + service.value("name", "")},
                        {"planWIthSoc", plan.value("planSOCSKU", "") + "-" + code.get<std::string>()},
                        {"planWithSocBasePrice", cents(base + monthly)},
                        {"planWithSocFinalPrice", cents(final + monthly)},
                        {"planWithSocMRCPrice", cents(final + monthly)},
                        {"service",
                         {{"serviceSKU", "SKU-" + code.get<std::string>()},
                          {"serviceSOCSKU", code},
                          {"preselect", false},
                          {"socBasePrice", monthly},
                          {"socFinalPrice", monthly}}}});
    }
    return list;
}

SandboxResponse plans(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    const auto query = RouteAnswers::query(call.request);
    const std::string flow = value(query, "flow");
    if (flow != "UPGRADE" && flow != "GROSS_ADD") {
        return CheckoutCart::errorList(400, "INVALID_FLOW", "The flow must be UPGRADE or GROSS_ADD.");
    }
    const json table = RouteAnswers::fixtureObject(server, "sales/items.json");
    // The null default gives an unknown item and an entry that is not an object the same 404
    // below.
    const json item = table.value("items", json::object()).value(value(query, "itemId"), json());
    if (!item.is_object()) return CheckoutCart::errorList(404, "ITEM_NOT_FOUND", "No such item.");
    // Stays null, and so not an object, when no contract has the id; if several have it, the last
    // one is used.
    json contract;
    for (const auto& candidate : item.value("contracts", json::array())) {
        if (candidate.value("contractId", "") == value(query, "contractId")) contract = candidate;
    }
    if (!contract.is_object()) return CheckoutCart::errorList(400, "INVALID_CONTRACT", "No such contract for the item.");
    // A term above 0 means the device is paid off over time. A contract without a term counts as
    // not financed and so shows no credits.
    const bool financed = contract.value("term", 0) > 0;

    json answer = json::array();
    const auto services = table.value("services", json::object());
    for (const auto& plan : RouteAnswers::fixtureObject(server, "sales/plans.json").value("plans", json::array())) {
        const double base = plan.value("monthly", 0.0);
        // A plan without a discount has a final price equal to its base price passed through
        // cents.
        const double final = cents(base - plan.value("discount", 0.0));
        // The SKU, name and type of a plan are read with [] from a const object, so each plan in
        // the fixture has to have them. The prices, the discount and the add-ons may be missing.
        json line = {{"uniqueId", item.value("productId", "") + "-" + plan.value("planSOCSKU", "")},
                     {"planSOCSKU", plan["planSOCSKU"]},
                     {"planBasePrice", base},
                     {"planFinalPrice", final},
                     {"nonMACDiscounts", json::array()}};
        // A credit offered with the plan is new: none of its months has been
        // applied yet, so the offer carries no applied count (a count of 0
        // would read "0 of 24 months remaining", a credit already used up).
        if (financed && plan.contains("financedCredit")) {
            // A copy, because the status is set for this answer only and the plan itself is const.
            json credit = plan["financedCredit"];
            credit["macStatus"] = "NEW_MAC";
            line["planMACList"] = json::array({credit});
        }
        // The plan has exactly one line here, so its totals are the line's own base and final
        // price.
        json entry = {{"planDetails",
                       {{"planName", plan["planName"]},
                        {"planType", plan["planType"]},
                        {"existingInAccount", plan.value("existingInAccount", false)},
                        {"totalBasePrice", base},
                        {"totalFinalPrice", final},
                        {"linesDetail", json::array({line})}}}};
        auto addOns = options(plan, services, base, final);
        // A plan without add-ons leaves the key out instead of sending an empty list.
        if (!addOns.empty()) entry["planWithAddOns"] = addOns;
        answer.push_back(entry);
    }
    return RouteAnswers::json({{"plans", answer}});
}

} // namespace

void installSalesPlansRoutes(SandboxServer& server) {
    // The handler copies this pointer and uses it on later requests, so the server has to outlive
    // the route.
    SandboxServer* s = &server;
    server.addRoute({"GET", "/api/digital/lookup/accounts/{accountId}/plans/mandatoryservices", ServerKind::Gateway,
                     true, "", [s](const RouteCall& call) { return plans(*s, call); }});
}

} // namespace sandbox
