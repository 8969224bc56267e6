#include <cmath>
#include <regex>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

// Network-problem reports of a line: each accepted report is kept for the run
// in the account document "issue-reports" with the line it was posted for.
// A body that is not a report is refused (400) and keeps nothing: it needs a
// text "type", "geographicCoordinates" with a latitude and a longitude on the
// globe, a Boolean "coordinatesFromGPS" and a "reportedDateTime" in UTC with
// milliseconds (2026-03-14T09:30:00.000Z); "comments", when there, is a text,
// and "address", when there, holds the texts "address1", "city", "state",
// "zip" and "country".
// With a limit set (setIssueReportLimit), reports past it are refused with
// "UNABLE_TO_POST_ISSUES"; while the server is set unreachable
// (setIssueReportsUnreachable) every post loses its connection without an
// answer and nothing is kept. The issue types are content documents
// (content/<language>/content/app/veltro/<language>/support/reportissues/...).
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kReports = "issue-reports";
// Run switches live among the documents of a name no account has.
constexpr const char* kIssueSwitches = "_sandbox";
constexpr const char* kLimit = "issue-report-limit";
constexpr const char* kUnreachable = "issue-reports-unreachable";

bool isText(const json& object, const char* key) {
    const auto value = object.find(key);
    return value != object.end() && value->is_string();
}

bool isNumberWithin(const json& object, const char* key, double bound) {
    const auto value = object.find(key);
    return value != object.end() && value->is_number() && std::isfinite(value->get<double>()) &&
           std::fabs(value->get<double>()) <= bound;
}

bool isReport(const json& report) {
    static const std::regex kReportedAt(R"(\d{4}-\d{2}-\d{2}T\d{2}:\d{2}:\d{2}\.\d{3}Z)");
    if (!isText(report, "type") || !isText(report, "reportedDateTime") ||
        !std::regex_match(report.at("reportedDateTime").get<std::string>(), kReportedAt)) {
        return false;
    }
    const auto gps = report.find("coordinatesFromGPS");
    if (gps == report.end() || !gps->is_boolean()) return false;
    const auto place = report.find("geographicCoordinates");
    if (place == report.end() || !place->is_object() || !isNumberWithin(*place, "latitude", 90) ||
        !isNumberWithin(*place, "longitude", 180)) {
        return false;
    }
    if (report.contains("comments") && !isText(report, "comments")) return false;
    if (const auto address = report.find("address"); address != report.end()) {
        if (!address->is_object()) return false;
        for (const char* key : {"address1", "city", "state", "zip", "country"}) {
            if (!isText(*address, key)) return false;
        }
    }
    return true;
}

SandboxResponse submitReport(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) return *refused;
    if (!RouteAnswers::hasLine(server, accountId, subscriberId)) return RouteAnswers::notFound();
    if (const auto unreachable = server.documents().get(kIssueSwitches, kUnreachable);
        unreachable && unreachable->is_boolean() && unreachable->get<bool>()) {
        SandboxResponse lost;
        lost.dropConnection = true;
        return lost;
    }
    auto report = RouteAnswers::jsonObject(call.request.body);
    if (!report || !isReport(*report)) return RouteAnswers::badRequest();
    const auto received = issueReportsReceived(server, accountId);
    const auto limit = server.documents().get(kIssueSwitches, kLimit);
    if (limit && limit->is_number_integer() && static_cast<long long>(received.size()) >= limit->get<long long>()) {
        return RouteAnswers::error(400, "UNABLE_TO_POST_ISSUES", "Unable to post issues.");
    }
    json entry{{"subscriberId", subscriberId}, {"report", *report}};
    if (!server.documents().update(accountId, kReports, [&](json& list) { list.push_back(entry); })) {
        server.documents().put(accountId, kReports, json::array({entry}));
    }
    return RouteAnswers::json({{"status", "SUCCESS"}});
}

} // namespace

std::vector<nlohmann::json> issueReportsReceived(const SandboxServer& server, const std::string& accountId) {
    const auto list = server.documents().get(accountId, kReports);
    return list && list->is_array() ? std::vector<nlohmann::json>(list->begin(), list->end())
                                    : std::vector<nlohmann::json>{};
}

void setIssueReportLimit(SandboxServer& server, std::optional<int> limit) {
    server.documents().put(kIssueSwitches, kLimit, limit ? json(*limit) : json(nullptr));
}

void setIssueReportsUnreachable(SandboxServer& server, bool unreachable) {
    server.documents().put(kIssueSwitches, kUnreachable, json(unreachable));
}

void installIssueReportsRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"POST", "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/issues",
                     ServerKind::Gateway, true, "", [s](const RouteCall& call) { return submitReport(*s, call); }});
}

} // namespace sandbox
