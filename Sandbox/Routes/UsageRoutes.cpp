#include <functional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// Adds to the line's own buckets the items of plans that were in effect for
// part of the bill period (the account's "usage-plan-changes" document, same
// shape as "usage"): each carries its plan's effective and expiration dates.
void appendPlanChanges(SandboxServer& server, const std::string& accountId, json& line) {
    const auto changes = server.documents().get(accountId, "usage-plan-changes");
    if (!changes || !changes->is_object()) return;
    for (const auto& listed : changes->value("subscriberList", json::array())) {
        if (!listed.is_object() || listed.value("subscriberId", std::string()) != line.value("subscriberId", "")) {
            continue;
        }
        const json buckets = listed.value("individualBuckets", json::object());
        if (!buckets.is_object()) continue;
        if (!line.contains("individualBuckets") || !line["individualBuckets"].is_object()) {
            line["individualBuckets"] = json::object();
        }
        for (const auto& [key, items] : buckets.items()) {
            if (!items.is_array()) continue;
            json& bucket = line["individualBuckets"][key];
            if (!bucket.is_array()) bucket = json::array();
            for (const auto& item : items) bucket.push_back(item);
        }
    }
}

bool sharesAPool(const json& line) {
    const auto shared = line.find("sharedBuckets");
    return shared != line.end() && shared->is_object() && !shared->empty();
}

// The usage answer of one line from the account's "usage" document (the
// account's plan and the lines that have usage). A line of the account
// without usage is answered with the plan and that line without buckets. A
// line that shares a pool comes first, followed by the other lines of the
// document that share one, in the document's order, so each line's share can
// be shown.
// The items' names in the customer's language: a Spanish locale reads each
// name the gateway's "usage-names-es" table holds in Spanish (the names a
// line's share and the pool are matched by change together; the subsection
// names, which the application reads, stay as they are).
void nameItemsInSpanish(const SandboxServer& server, json& answer) {
    const json names = RouteAnswers::fixtureObject(server, "gateway/usage-names-es.json");
    if (names.empty()) return;
    std::function<void(json&)> walk = [&](json& node) {
        if (node.is_object()) {
            if (auto name = node.find("usageCategoryName"); name != node.end() && name->is_string() &&
                                                           names.contains(name->get<std::string>())) {
                *name = names[name->get<std::string>()];
            }
            for (auto& [key, value] : node.items()) walk(value);
        } else if (node.is_array()) {
            for (auto& value : node) walk(value);
        }
    };
    walk(answer);
}

SandboxResponse usage(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    if (!RouteAnswers::hasLine(server, accountId, subscriberId)) {
        return RouteAnswers::notFound();
    }
    const auto document = server.documents().get(accountId, "usage");
    if (!document || !document->is_object()) {
        return RouteAnswers::error(404, "404_NO_USAGE", "No usage for this account.");
    }
    json answer = *document;
    json line = {{"subscriberId", subscriberId}};
    for (const auto& listed : document->value("subscriberList", json::array())) {
        if (listed.is_object() && listed.value("subscriberId", std::string()) == subscriberId) {
            line = listed;
        }
    }
    appendPlanChanges(server, accountId, line);
    json lines = json::array({line});
    if (sharesAPool(line)) {
        for (const auto& listed : document->value("subscriberList", json::array())) {
            if (listed.is_object() && sharesAPool(listed) && listed.value("subscriberId", std::string()) != subscriberId) {
                lines.push_back(listed);
            }
        }
    }
    answer["subscriberList"] = lines;
    if (call.request.header("locale").value_or("").rfind("es", 0) == 0) nameItemsInSpanish(server, answer);
    return RouteAnswers::json(answer);
}

} // namespace

void installUsageRoutes(SandboxServer& server) {
    server.addRoute({"GET", "/api/digital/v1/subscriptions/accounts/{accountId}/subscriptions/{subscriberId}/usage",
                     ServerKind::Gateway, true, "", [&server](const RouteCall& call) { return usage(server, call); }});
}

} // namespace sandbox
