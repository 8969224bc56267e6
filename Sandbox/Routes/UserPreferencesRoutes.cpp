#include <memory>
#include <mutex>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The location-sharing choice of a line: PUT with "LocationQoS" ("True" or
// "False") and "timestamp" in the query. The choice is kept per line in the
// account's "preferences" document for the run; a choice older than the one
// kept is accepted and ignored.
namespace sandbox {

namespace {

using nlohmann::json;

SandboxResponse locationPreference(SandboxServer& server, std::mutex& mutex, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string lineId = call.parameters.at("subscriptionId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    auto query = RouteAnswers::query(call.request);
    const std::string choice = query["LocationQoS"];
    const std::string timestamp = query["timestamp"];
    if ((choice != "True" && choice != "False") || timestamp.empty()) {
        return RouteAnswers::badRequest();
    }
    if (!RouteAnswers::hasLine(server, accountId, lineId)) {
        return RouteAnswers::error(404, "SUBSCRIPTION_NOT_FOUND", "No such subscription on the account.");
    }
    std::lock_guard lock(mutex);
    json preferences = server.documents().get(accountId, "preferences").value_or(json::object());
    if (!preferences.is_object()) preferences = json::object();
    const json kept = preferences.value(lineId, json::object());
    // Time stamps have one fixed form, so they order as texts.
    if (!kept.contains("timestamp") || kept["timestamp"].get<std::string>() <= timestamp) {
        preferences[lineId] = {{"LocationQoS", choice == "True"}, {"timestamp", timestamp}};
        server.documents().put(accountId, "preferences", preferences);
    }
    return RouteAnswers::json(json::object());
}

} // namespace

void installUserPreferencesRoutes(SandboxServer& server) {
    auto mutex = std::make_shared<std::mutex>();
    server.addRoute(
        {"PUT",
         "/api/digital/mobile/v1/locationandagoop/accounts/{accountId}/subscriptions/{subscriptionId}/"
         "updtcustpreferences",
         ServerKind::Gateway, true, "",
         [&server, mutex](const RouteCall& call) { return locationPreference(server, *mutex, call); }});
}

} // namespace sandbox
