#include "Sandbox/Routes/RouteAnswers.hpp"

#include <algorithm>

#include "Platform/Text/PercentEncoding.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

std::optional<nlohmann::json> RouteAnswers::jsonObject(const std::string& text) {
    auto value = veltro::JSONParser::parse(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

SandboxResponse RouteAnswers::error(int status, const std::string& code, const std::string& message) {
    nlohmann::json body = {{"errors", nlohmann::json::array({{{"code", code}, {"message", message}}})}};
    return {status, body.dump()};
}

SandboxResponse RouteAnswers::json(const nlohmann::json& body, int status) { return {status, body.dump()}; }

SandboxResponse RouteAnswers::badRequest() { return error(400, "400_BAD_REQUEST", "The request is not valid."); }

SandboxResponse RouteAnswers::notFound() { return error(404, "404_NOT_FOUND", "No such resource."); }

bool RouteAnswers::mayActFor(const SandboxServer& server, const IssuedToken& token, const std::string& accountId) {
    if (accountId == token.owner.accountId) {
        return true;
    }
    if (token.kind != TokenKind::LOGIN) {
        return false;
    }
    const auto population = server.accounts();
    const auto* user = population ? population->user(token.owner.userId) : nullptr;
    return user && std::find(user->accountIds.begin(), user->accountIds.end(), accountId) != user->accountIds.end();
}

std::optional<SandboxResponse> RouteAnswers::forbidUnlessAllowed(const SandboxServer& server, const RouteCall& call,
                                                                 const std::string& accountId) {
    if (!call.token) {
        return error(401, "401_INVALID_TOKEN", "The access token is not valid.");
    }
    if (!mayActFor(server, *call.token, accountId)) {
        return error(403, "403_FORBIDDEN", "The account is not the session's account.");
    }
    return std::nullopt;
}

std::map<std::string, std::string> RouteAnswers::query(const SandboxRequest& request) {
    std::map<std::string, std::string> items;
    const auto query = request.rawQuery();
    if (!query) return items;
    std::size_t start = 0;
    while (start <= query->size()) {
        auto end = query->find('&', start);
        if (end == std::string::npos) end = query->size();
        const std::string pair = query->substr(start, end - start);
        const auto equals = pair.find('=');
        using platform::PercentEncoding;
        const std::string name = PercentEncoding::decode(pair.substr(0, equals), true);
        items.emplace(name, equals == std::string::npos ? "" : PercentEncoding::decode(pair.substr(equals + 1), true));
        start = end + 1;
    }
    return items;
}

bool RouteAnswers::hasLine(const SandboxServer& server, const std::string& accountId, const std::string& lineId) {
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) return false;
    return std::any_of(lines->begin(), lines->end(), [&](const nlohmann::json& line) {
        return line.is_object() && line.value("id", std::string()) == lineId;
    });
}

} // namespace sandbox
