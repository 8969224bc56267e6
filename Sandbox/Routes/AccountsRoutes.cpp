#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/CheckoutCart.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

using nlohmann::json;

// The lines of the account ("subscriptions" document); empty when there is none.
json linesOf(SandboxServer& server, const std::string& accountId) {
    auto lines = server.documents().get(accountId, "subscriptions");
    return lines && lines->is_array() ? *lines : json::array();
}

// Numbers that can receive texts: active lines other than tablets, in line order.
std::vector<std::string> textCapableNumbers(SandboxServer& server, const std::string& accountId) {
    std::vector<std::string> numbers;
    for (const auto& line : linesOf(server, accountId)) {
        if (!line.is_object() || line.value("status", std::string()) != "ACTIVE" ||
            line.value("deviceType", std::string()) == "TABLET") {
            continue;
        }
        const auto ptn = line.value("ptn", std::string());
        if (!ptn.empty()) {
            numbers.push_back(ptn);
        }
    }
    return numbers;
}

SandboxResponse textCapablePTNs(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    return RouteAnswers::json({{"textCapablePTNs", textCapableNumbers(server, accountId)}});
}

// POST {"notificationRequest": {...}}: the security message goes to one of the
// account's text-capable numbers, the video-choice link to any ten-digit
// number. Each message sent is kept in the "sentNotifications" document.
SandboxResponse notification(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    const json body = RouteAnswers::jsonObject(call.request.body).value_or(json());
    if (!body.is_object() || !body.contains("notificationRequest") ||
        !body["notificationRequest"].is_object()) {
        return RouteAnswers::badRequest();
    }
    const json& request = body["notificationRequest"];
    auto text = [&](const char* key) {
        auto it = request.find(key);
        return it != request.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    if (text("notificationMethod") != "SMS") {
        return RouteAnswers::badRequest();
    }
    json sent;
    const std::string flow = text("flow");
    if (flow == "accountSecurityForgotPinSQASMS") {
        const std::string setting = text("notificationSetting");
        if (setting != "SECURITYPIN" && setting != "SECURITYANSWER") {
            return RouteAnswers::badRequest();
        }
        const auto numbers = textCapableNumbers(server, accountId);
        const std::string to = text("preferenceOpted");
        if (std::find(numbers.begin(), numbers.end(), to) == numbers.end()) {
            return RouteAnswers::error(422, "422_NOT_TEXT_CAPABLE", "The number cannot receive text messages.");
        }
        sent = {{"flow", flow}, {"to", to}, {"setting", setting}};
    } else if (flow == "videoChoiceSMSLink") {
        const std::string to = text("vcTextPtn");
        if (!std::regex_match(to, std::regex("[0-9]{10}"))) {
            return RouteAnswers::error(422, "422_INVALID_PTN", "The number is not valid.");
        }
        sent = {{"flow", flow}, {"to", to}};
    } else {
        return RouteAnswers::badRequest();
    }
    if (!server.documents().update(accountId, "sentNotifications", [&](json& all) { all.push_back(sent); })) {
        server.documents().put(accountId, "sentNotifications", json::array({sent}));
    }
    return RouteAnswers::json({{"sendnotificationresponse", {{"status", "SUCCESS"}}}});
}

// A per-line answer from the account's `document` ({"<line id>": answer}),
// else `fallback`; 404 for a line that is not on the account.
SandboxResponse perLine(SandboxServer& server, const RouteCall& call, const std::string& document,
                        const json& fallback) {
    const std::string accountId = call.parameters.at("accountId");
    const std::string subscriberId = call.parameters.at("subscriberId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    if (!RouteAnswers::hasLine(server, accountId, subscriberId)) {
        return RouteAnswers::notFound();
    }
    const auto answers = server.documents().get(accountId, document);
    if (answers && answers->is_object() && answers->contains(subscriberId)) {
        return RouteAnswers::json((*answers)[subscriberId]);
    }
    return RouteAnswers::json(fallback);
}

// A line whose upgrade is ordered may not upgrade again until it is done.
SandboxResponse withUpgradeOrdered(const SandboxServer& server, const RouteCall& call, SandboxResponse answer) {
    if (answer.status != 200) return answer;
    const auto refusal = CheckoutCart::upgradeRefusal(server, call.parameters.at("accountId"),
                                                      call.parameters.at("subscriberId"));
    if (refusal != "PENDING_UPGRADE_TRANSACTION") return answer;
    auto body = RouteAnswers::jsonObject(answer.body).value_or(json::object());
    body["eligible"] = false;
    body["earlyUpgradeEligible"] = false;
    return RouteAnswers::json(body);
}

} // namespace

void installAccountsRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    server.addRoute({"GET", "/api/digital/accounts/{accountId}/text-capable-ptns", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return textCapablePTNs(*s, call); }});
    server.addRoute({"POST", "/api/digital/accounts/{accountId}/notification", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return notification(*s, call); }});
    server.addRoute({"GET", "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/upgrade-eligibility",
                     ServerKind::Gateway, true, "", [s](const RouteCall& call) {
                         auto answer = perLine(*s, call, "upgrade-eligibility",
                                               {{"eligible", false}, {"earlyUpgradeEligible", false}});
                         return withUpgradeOrdered(*s, call, std::move(answer));
                     }});
    server.addRoute({"GET", "/api/digital/v1/sub/accounts/{accountId}/subscriptions/{subscriberId}/current-services",
                     ServerKind::Gateway, true, "", [s](const RouteCall& call) {
                         return perLine(*s, call, "services",
                                        {{"subscriptionLevelServices", json::array()}, {"isCPXEnabled", false}});
                     }});
}

} // namespace sandbox
