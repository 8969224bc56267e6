#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The click-report collector at the root of its base link: keeps every
// document it accepts, in order, for the run (clickReportsReceived). A failing
// or held collector is a fault on "POST /" (status, or a delay).
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kClickSwitches = "_sandbox";
constexpr const char* kReceived = "click-reports";

SandboxResponse collect(SandboxServer& server, const RouteCall& call) {
    auto document = RouteAnswers::jsonObject(call.request.body);
    if (!document || !document->contains("zones")) return RouteAnswers::badRequest();
    if (!server.documents().update(kClickSwitches, kReceived, [&](json& list) { list.push_back(*document); })) {
        server.documents().put(kClickSwitches, kReceived, json::array({*document}));
    }
    return RouteAnswers::json(json::object());
}

} // namespace

std::vector<nlohmann::json> clickReportsReceived(const SandboxServer& server) {
    const auto list = server.documents().get(kClickSwitches, kReceived);
    return list && list->is_array() ? std::vector<nlohmann::json>(list->begin(), list->end())
                                    : std::vector<nlohmann::json>{};
}

void installClickReportsRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"POST", "/", ServerKind::Content, false, "", [s](const RouteCall& call) { return collect(*s, call); }});
}

} // namespace sandbox
