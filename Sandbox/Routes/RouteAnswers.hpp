#pragma once

#include <map>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/RouteTable.hpp"
#include "Sandbox/SandboxRequest.hpp"

namespace sandbox {

class SandboxServer;

// What the feature routes answer with, as the gateway does, and how they read
// the JSON they are sent.
struct RouteAnswers {
    // The text as a JSON object; nothing when it is not JSON, not an object,
    // or nested deeper than the shared parser accepts.
    static std::optional<nlohmann::json> jsonObject(const std::string& text);

    // The gateway error envelope {"errors":[{"code","message"}]}.
    static SandboxResponse error(int status, const std::string& code, const std::string& message);
    static SandboxResponse json(const nlohmann::json& body, int status = 200);
    static SandboxResponse badRequest();
    static SandboxResponse notFound();
    // Whether the token may act for the account: the device session's own
    // account, or any account of the signed-in user.
    static bool mayActFor(const SandboxServer& server, const IssuedToken& token, const std::string& accountId);
    // 403 "403_FORBIDDEN" when the call's token may not act for the account
    // (401 when the call has no token); nothing when it may.
    static std::optional<SandboxResponse> forbidUnlessAllowed(const SandboxServer& server, const RouteCall& call,
                                                              const std::string& accountId);
    // The query's fields, names and values percent-decoded (the first of a name wins).
    static std::map<std::string, std::string> query(const SandboxRequest& request);
    // Whether the account's "subscriptions" document lists the line.
    static bool hasLine(const SandboxServer& server, const std::string& accountId, const std::string& lineId);
};

} // namespace sandbox
