/*
 * Registers one route that rewrites a line's nickname and caller id in the account's
 * "subscriptions" document. The handler checks access first, then the body, and touches the stored
 * lines last, so a refused request changes nothing.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

// PUT of a line's caller id and nickname: {"callerId": text or null,
// "nickName": text}. The change shows in the next subscriptions answers.
SandboxResponse updateSubscription(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    const nlohmann::json body = RouteAnswers::jsonObject(call.request.body).value_or(nlohmann::json());
    // The nickname must be there as text, though empty text passes. An unreadable body has become
    // JSON null by now and stops at is_object() before the key lookups.
    if (!body.is_object() || !body.contains("nickName") || !body["nickName"].is_string()) {
        return RouteAnswers::badRequest();
    }
    const bool hasCallerId = body.contains("callerId");
    if (hasCallerId && !body["callerId"].is_string() && !body["callerId"].is_null()) {
        return RouteAnswers::badRequest();
    }
    // Stays false when there is no line list, when it is not an array or when no id matches, so
    // each of these ends in the same 404.
    bool found = false;
    server.documents().update(accountId, "subscriptions", [&](nlohmann::json& lines) {
        if (!lines.is_array()) {
            return;
        }
        for (auto& line : lines) {
            if (line.is_object() && line.value("id", std::string()) == subscriberId) {
                found = true;
                line["nickName"] = body["nickName"];
                // Leaving "callerId" out clears it just as null does: {"nickName": "Kid"} on a
                // line stored with a caller id removes that caller id.
                if (!hasCallerId || body["callerId"].is_null()) {
                    line.erase("callerId");
                } else {
                    line["callerId"] = body["callerId"];
                }
                return;
            }
        }
    });
    if (!found) {
        return RouteAnswers::notFound();
    }
    return RouteAnswers::json(nlohmann::json::object());
}

} // namespace

void installLinesRoutes(SandboxServer& server) {
    server.addRoute({"PUT", "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}", ServerKind::Gateway,
                     true, "", [&server](const RouteCall& call) { return updateSubscription(server, call); }});
}

} // namespace sandbox
