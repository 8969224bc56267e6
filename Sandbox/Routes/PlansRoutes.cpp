/*
 * Answers three GET requests about an account's plans from the documents the server keeps per
 * account. Each handler first checks that the call may see the account and only then reads a
 * document. A missing plan list or rights document gives a default body, while a missing single
 * plan is a 404.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The account's document `name`, or `fallback` when the account has none.
SandboxResponse accountDocument(SandboxServer& server, const RouteCall& call, const std::string& name,
                                const json& fallback) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    return RouteAnswers::json(server.documents().get(accountId, name).value_or(fallback));
}

// One plan's detail from the account's "plan-details" document ({"<plan id>": detail}).
SandboxResponse planDetail(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    const auto details = server.documents().get(accountId, "plan-details");
    const std::string planId = call.parameters.at("planId");
    // The key is tested before the lookup below, which runs on a const value: there operator[]
    // with an absent key is undefined behaviour in nlohmann::json.
    if (!details || !details->is_object() || !details->contains(planId)) {
        return RouteAnswers::error(404, "404_PLAN_NOT_FOUND", "The account has no such plan.");
    }
    return RouteAnswers::json((*details)[planId]);
}

} // namespace

void installPlansRoutes(SandboxServer& server) {
    // The handlers keep this pointer, so the server must outlive them.
    SandboxServer* s = &server;
    const std::string base = "/api/digital/v1/accountplans/accounts/{accountId}";
    server.addRoute({"GET", base + "/plans", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return accountDocument(*s, call, "plans", json::array()); }});
    server.addRoute({"GET", base + "/plans/{planId}", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return planDetail(*s, call); }});
    server.addRoute({"GET", base + "/digital-rights", ServerKind::Gateway, true, "", [s](const RouteCall& call) {
                         // The nested braces build an object with one key, so an account without
                         // the document is answered as not eligible.
                         return accountDocument(*s, call, "digital-rights", {{"isVideoChoiceEligible", false}});
                     }});
}

} // namespace sandbox
