#include <cstdio>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The call-to-action banner of a tab for a line: the line's own banner
// ("lines" of the account's "cta" document), else the tab's ("tabs"). In real
// time the Billing tab reflects the latest payment of the account's
// "payments" document.
namespace sandbox {

namespace {

using nlohmann::json;

const std::set<std::string> kTabs = {"Account", "Billing", "Usage", "Support", "Shop"};

std::string amountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

SandboxResponse callToAction(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string lineId = call.parameters.at("subscriptionId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    auto query = RouteAnswers::query(call.request);
    const std::string tab = query["tab"];
    const std::string realTime = query["realTimeInd"];
    if (!kTabs.count(tab) || (realTime != "true" && realTime != "false")) {
        return RouteAnswers::badRequest();
    }
    if (!RouteAnswers::hasLine(server, accountId, lineId)) {
        return RouteAnswers::error(404, "SUBSCRIPTION_NOT_FOUND", "No such subscription on the account.");
    }
    if (tab == "Billing" && realTime == "true") {
        const auto payments = server.documents().get(accountId, "payments");
        if (payments && payments->is_array() && !payments->empty() && payments->back().is_object()) {
            const json& last = payments->back();
            return RouteAnswers::json({{"id", "cta-billing-paid"},
                                       {"title", "Thank you for your payment of $" +
                                                     amountText(last.value("amount", 0.0))},
                                       {"subtitle", "Received " + last.value("date", std::string())},
                                       {"actionType", "internal"},
                                       {"actionUri", "/billing/history"},
                                       {"analyticsId", "cta_billing_paid"},
                                       {"color", "#2E7D32"}});
        }
    }
    const auto document = server.documents().get(accountId, "cta");
    if (document && document->is_object()) {
        const json lines = document->value("lines", json::object());
        if (lines.contains(lineId) && lines[lineId].contains(tab)) {
            return RouteAnswers::json(lines[lineId][tab]);
        }
        const json tabs = document->value("tabs", json::object());
        if (tabs.contains(tab)) {
            return RouteAnswers::json(tabs[tab]);
        }
    }
    return RouteAnswers::error(404, "CTA_NOT_FOUND", "No call to action for the tab.");
}

} // namespace

void installCTARoutes(SandboxServer& server) {
    server.addRoute({"GET", "/api/digital/v1/cta/accounts/{accountId}/subscriptions/{subscriptionId}/cta",
                     ServerKind::Gateway, true, "",
                     [&server](const RouteCall& call) { return callToAction(server, call); }});
}

} // namespace sandbox
