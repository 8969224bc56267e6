#include <chrono>
#include <cstdio>
#include <optional>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/FixtureDates.hpp"
#include "Sandbox/Routes/BillingLedger.hpp"
#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Sandbox/SpanishCopy.hpp"

// The call-to-action banner of a tab for a line: the line's own banner
// ("lines" of the account's "cta" document), else the tab's ("tabs"); a tab's
// banner marked "whenTheLineMayUpgrade" (the upgrade offer) goes only to a
// line that may upgrade now: eligible by its upgrade eligibility, and with no
// upgrade ordered or refused for it (an upgrade in progress, open contracts). The
// Billing banner tells the bill of the account's "billing" document (its total
// and due date); in real time it thanks for a payment the account made today.
// A tab with no banner for the line answers an empty object.
// A Spanish locale gets the banner's Spanish texts ("es").
namespace sandbox {

namespace {

using nlohmann::json;

const std::set<std::string> kTabs = {"Account", "Billing", "Usage", "Support", "Shop"};

std::string amountText(double amount) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", amount);
    return text;
}

// "Mar 15" ("15 de mar" in Spanish) for "2026-03-15"; the text itself when it is no date.
std::string bannerDay(const std::string& date, bool spanish) {
    static const char* const kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                          "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    static const char* const kMeses[] = {"ene", "feb", "mar", "abr", "may", "jun",
                                         "jul", "ago", "sept", "oct", "nov", "dic"};
    const auto day = FixtureDates::dayNumber(date.substr(0, 10));
    if (!day) return date;
    const std::chrono::year_month_day parts{std::chrono::sys_days(std::chrono::days(*day))};
    const auto month = static_cast<unsigned>(parts.month()) - 1;
    const std::string dayOfMonth = std::to_string(static_cast<unsigned>(parts.day()));
    return spanish ? dayOfMonth + " de " + kMeses[month] : std::string(kMonths[month]) + " " + dayOfMonth;
}

// The bill's figures in the Billing banner: "$182.45 due Mar 15".
void tellTheBill(json& banner, const json& billing, bool spanish) {
    const json status = billing.value("financialStatus", json::object());
    if (!status.contains("totalDue") || !status["totalDue"].is_number() || !status.contains("dueDate") ||
        !status["dueDate"].is_string()) {
        return;
    }
    const std::string amount = "$" + amountText(status["totalDue"].get<double>());
    const std::string day = bannerDay(status["dueDate"].get<std::string>(), spanish);
    banner["subtitle"] = spanish ? amount + " vence el " + day : amount + " due " + day;
}

// A banner in the customer's language: its "es" texts for a Spanish locale;
// the language texts never go out as fields of their own.
json inLanguage(json banner, bool spanish) {
    if (spanish && banner.contains("es") && banner["es"].is_object()) {
        for (const auto& [key, value] : banner["es"].items()) banner[key] = value;
    }
    banner.erase("es");
    return banner;
}

// Whether the line may upgrade now, as its upgrade eligibility and the shop's say.
bool lineMayUpgrade(const SandboxServer& server, const std::string& accountId, const std::string& lineId) {
    const auto eligibility = server.documents().get(accountId, "upgrade-eligibility");
    const json line = eligibility && eligibility->is_object() ? eligibility->value(lineId, json::object()) : json();
    const bool eligible = line.is_object() && (line.value("eligible", false) || line.value("earlyUpgradeEligible", false));
    return eligible && !CheckoutCart::upgradeRefusal(server, accountId, lineId);
}

SandboxResponse callToAction(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string lineId = call.parameters.at("subscriptionId");
    // The gateway's requests carry the device's locale ("es_US", "es-US").
    const bool spanish = call.request.header("locale").value_or("").rfind("es", 0) == 0;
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
            const std::string amount = "$" + amountText(last.value("amount", 0.0));
            const std::string day = bannerDay(last.value("date", std::string()), spanish);
            const std::string thanks = "Thank you for your payment of " + amount;
            const SpanishCopy copy(RouteAnswers::fixtureObject(server, "gateway/copy-es.json"));
            return RouteAnswers::json({{"id", "cta-billing-paid"},
                                       {"title", spanish ? copy.translate(thanks).value_or(thanks) : thanks},
                                       {"subtitle", spanish ? "Recibido el " + day : "Received " + day},
                                       {"actionType", "internal"},
                                       {"actionUri", "PAYMENT_ACTIVITY"},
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
        } else if (tabs.contains(tab) &&
                   (!tabs[tab].value("whenTheLineMayUpgrade", false) || lineMayUpgrade(server, accountId, lineId))) {
            banner = tabs[tab];
        }
        if (banner) {
            json shown = inLanguage(*banner, spanish);
            shown.erase("whenTheLineMayUpgrade");
            if (billing) tellTheBill(shown, *billing, spanish);
            return RouteAnswers::json(shown);
        }
    }
    // No banner for the tab: the gateway answers an empty row, which the app
    // takes as nothing to show and tells no one of.
    return RouteAnswers::json(json::object());
}

} // namespace

void installCTARoutes(SandboxServer& server) {
    server.addRoute({"GET", "/api/digital/v1/cta/accounts/{accountId}/subscriptions/{subscriptionId}/cta",
                     ServerKind::Gateway, true, "",
                     [&server](const RouteCall& call) { return callToAction(server, call); }});
}

} // namespace sandbox
