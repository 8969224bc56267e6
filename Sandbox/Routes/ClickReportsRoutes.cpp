#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// The click-report collector at the root of its base link: keeps every
// document it accepts, in order, for the run (clickReportsReceived). A failing
// or held collector is a fault on "POST /" (status, or a delay). It accepts a
// document of the device's texts ("make" to "dizeId") and "zones", a list of
// one object whose "report" holds "apps" or "promos", lists of entries each
// made of texts, with one entry at least; any other body is refused (400).
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kClickSwitches = "_sandbox";
constexpr const char* kReceived = "click-reports";

constexpr const char* kDeviceKeys[] = {"make",     "model",   "dizeToken", "dizeToken2", "iosuniqueid",
                                       "platform", "carrier", "app",       "version",    "dizeId"};

// The number of entries of the list under `key` (0 when there is none); nullopt
// when it is not a list of entries made of texts.
std::optional<std::size_t> entriesUnder(const json& report, const char* key) {
    const auto list = report.find(key);
    if (list == report.end()) return 0;
    if (!list->is_array()) return std::nullopt;
    for (const auto& entry : *list) {
        if (!entry.is_object()) return std::nullopt;
        for (const auto& value : entry) {
            if (!value.is_string()) return std::nullopt;
        }
    }
    return list->size();
}

bool isClickDocument(const json& document) {
    for (const char* key : kDeviceKeys) {
        const auto value = document.find(key);
        if (value == document.end() || !value->is_string()) return false;
    }
    const auto zones = document.find("zones");
    if (zones == document.end() || !zones->is_array() || zones->size() != 1 || !(*zones)[0].is_object()) return false;
    const auto report = (*zones)[0].find("report");
    if (report == (*zones)[0].end() || !report->is_object()) return false;
    const auto apps = entriesUnder(*report, "apps");
    const auto promos = entriesUnder(*report, "promos");
    return apps && promos && *apps + *promos > 0;
}

SandboxResponse collect(SandboxServer& server, const RouteCall& call) {
    auto document = RouteAnswers::jsonObject(call.request.body);
    if (!document || !isClickDocument(*document)) return RouteAnswers::badRequest();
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
