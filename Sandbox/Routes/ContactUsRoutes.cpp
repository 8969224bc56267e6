#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

// Click-to-call-back requests: accepted for a number that is a line of an
// account the caller may act for, with the request's fields present; each
// accepted request is kept for the run in the account document
// "callback-requests". A second request of a line to be called back at a
// number already waiting for its call is refused with
// "CALLBACK_ALREADY_REQUESTED". The call-back reasons are content documents
// (content/<language>/etc/appcontent.callback.veltro.any.<language>.json);
// a request names its reason by one of their codes ("BILLING"), in either
// language, and one that names it otherwise (its words) is refused.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kRequests = "callback-requests";

std::vector<std::string> accountsOf(const SandboxServer& server, const IssuedToken& token) {
    std::vector<std::string> accounts{token.owner.accountId};
    if (token.kind == TokenKind::LOGIN) {
        const auto population = server.accounts();
        if (const auto* user = population ? population->user(token.owner.userId) : nullptr) {
            accounts.insert(accounts.end(), user->accountIds.begin(), user->accountIds.end());
        }
    }
    return accounts;
}

// The account whose lines include the number, among those the caller may act for.
std::optional<std::string> accountWithNumber(const SandboxServer& server, const IssuedToken& token,
                                             const std::string& ptn) {
    for (const auto& accountId : accountsOf(server, token)) {
        const auto lines = server.documents().get(accountId, "subscriptions");
        if (!lines || !lines->is_array()) continue;
        for (const auto& line : *lines) {
            if (line.is_object() && line.value("ptn", std::string()) == ptn) return accountId;
        }
    }
    return std::nullopt;
}

// Whether `intent` is the code of a call-back reason the content lists.
bool knownReason(const SandboxServer& server, const std::string& intent) {
    const auto text = RouteAnswers::fileContents(server.fixturesDir() / "content/en/etc/appcontent.callback.veltro.any.en_us.json");
    const auto reasons = text ? veltro::JSONParser::parse(*text) : std::nullopt;
    if (!reasons || !reasons->is_array()) return false;
    for (const auto& reason : *reasons) {
        if (reason.is_object() && reason.value("code", std::string()) == intent) return true;
    }
    return false;
}

SandboxResponse callback(SandboxServer& server, const RouteCall& call) {
    if (!call.token) return RouteAnswers::error(401, "401_INVALID_TOKEN", "The access token is not valid.");
    const auto body = RouteAnswers::jsonObject(call.request.body);
    const auto request = body ? body->find("clickToCallBack") : json::const_iterator();
    if (!body || request == body->end() || !request->is_object()) return RouteAnswers::badRequest();
    for (const char* field : {"callbackNumber", "intent", "sessionId", "banPtn"}) {
        auto value = request->find(field);
        if (value == request->end() || !value->is_string() || value->get<std::string>().empty()) {
            return RouteAnswers::badRequest();
        }
    }
    if (!knownReason(server, (*request)["intent"].get<std::string>())) {
        return RouteAnswers::error(400, "400_INVALID_INTENT", "The call-back reason is not one of the listed codes.");
    }
    const std::string ptn = call.parameters.at("ptn");
    const auto accountId = accountWithNumber(server, *call.token, ptn);
    if (!accountId) return RouteAnswers::error(403, "403_FORBIDDEN", "The number is not a line of the session's account.");
    if (const auto kept = server.documents().get(*accountId, kRequests); kept && kept->is_array()) {
        for (const auto& waiting : *kept) {
            if (waiting.value("banPtn", "") == (*request)["banPtn"] &&
                waiting.value("callbackNumber", "") == (*request)["callbackNumber"]) {
                return RouteAnswers::error(409, "CALLBACK_ALREADY_REQUESTED",
                                           "A call back to this number is already requested for this line.");
            }
        }
    }
    if (!server.documents().update(*accountId, kRequests, [&](json& list) { list.push_back(*request); })) {
        server.documents().put(*accountId, kRequests, json::array({*request}));
    }
    return RouteAnswers::json({{"status", "SUCCESS"}});
}

} // namespace

void installContactUsRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"POST", "/api/digital/v1/clicktoCallback/callback/{ptn}", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return callback(*s, call); }});
}

} // namespace sandbox
