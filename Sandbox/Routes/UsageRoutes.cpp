#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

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
    json lines = json::array({line});
    if (sharesAPool(line)) {
        for (const auto& listed : document->value("subscriberList", json::array())) {
            if (listed.is_object() && sharesAPool(listed) && listed.value("subscriberId", std::string()) != subscriberId) {
                lines.push_back(listed);
            }
        }
    }
    answer["subscriberList"] = lines;
    return RouteAnswers::json(answer);
}

} // namespace

void installUsageRoutes(SandboxServer& server) {
    server.addRoute({"GET", "/api/digital/v1/subscriptions/accounts/{accountId}/subscriptions/{subscriberId}/usage",
                     ServerKind::Gateway, true, "", [&server](const RouteCall& call) { return usage(server, call); }});
}

} // namespace sandbox
