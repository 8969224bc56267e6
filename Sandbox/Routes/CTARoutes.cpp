#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The call-to-action banner of a tab for a line: the line's own banner
// ("lines" of the account's "cta" document), else the tab's ("tabs"). The
// Billing banner tells the bill of the account's "billing" document (its total
// and due date); in real time it thanks for a payment the account made today.
namespace sandbox {

namespace {

using nlohmann::json;

const std::set<std::string> kTabs = {"Account", "Billing", "Usage", "Support", "Shop"};

std::string amountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// "Mar 15" for "2026-03-15"; the text itself when it is no date.
std::string bannerDay(const std::string& date) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const auto day = FixtureDates::dayNumber(date.substr(0, 10));
    if (!day) return date;
    const std::chrono::year_month_day parts{std::chrono::sys_days(std::chrono::days(*day))};
    return std::string(kMonths[static_cast<unsigned>(parts.month()) - 1]) + " " +
           std::to_string(static_cast<unsigned>(parts.day()));
}

// The bill's figures in the Billing banner: "$182.45 due Mar 15".
void tellTheBill(json& banner, const json& billing) {
    const json status = billing.value("financialStatus", json::object());
    if (!status.contains("totalDue") || !status["totalDue"].is_number() || !status.contains("dueDate") ||
        !status["dueDate"].is_string()) {
        return;
    }
    banner["subtitle"] = "$" + amountText(status["totalDue"].get<double>()) + " due " +
                         bannerDay(status["dueDate"].get<std::string>());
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
    const auto billing = tab == "Billing" ? server.documents().get(accountId, "billing") : std::nullopt;
    if (billing && realTime == "true") {
        const json payments = billing->value("pastPayments", json::array());
        if (payments.is_array() && !payments.empty() && payments.front().is_object() &&
            payments.front().value("date", std::string()) == BillingLedger::today()) {
            const json& last = payments.front();
            return RouteAnswers::json({{"id", "cta-billing-paid"},
                                       {"title", "Thank you for your payment of $" +
                                                     amountText(last.value("amount", 0.0))},
                                       {"subtitle", "Received " + bannerDay(last.value("date", std::string()))},
                                       {"actionType", "internal"},
                                       {"actionUri", "/billing/history"},
                                       {"analyticsId", "cta_billing_paid"},
                                       {"color", "#2E7D32"}});
        }
    }
    const auto document = server.documents().get(accountId, "cta");
    if (document && document->is_object()) {
        const json lines = document->value("lines", json::object());
        const json tabs = document->value("tabs", json::object());
        std::optional<json> banner;
        if (lines.contains(lineId) && lines[lineId].contains(tab)) {
            banner = lines[lineId][tab];
        } else if (tabs.contains(tab)) {
            banner = tabs[tab];
        }
        if (banner) {
            if (billing) tellTheBill(*banner, *billing);
            return RouteAnswers::json(*banner);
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
