#include <algorithm>
#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

// Pending password recoveries of an account: transaction id -> {"userId", "used"}.
constexpr const char* kRecoveries = "passwordRecoveries";

// The error body of the credential services: {"error":{"errors":[{...}]}}.
SandboxResponse credentialError(int status, const std::string& code, const std::string& description) {
    nlohmann::json body = {
        {"error", {{"errors", nlohmann::json::array({{{"errorCode", code}, {"errorDescription", description}}})}}}};
    return RouteAnswers::json(body, status);
}

std::optional<nlohmann::json> bodyObject(const RouteCall& call) { return RouteAnswers::jsonObject(call.request.body); }

std::optional<std::string> stringMember(const nlohmann::json& object, const char* key) {
    auto it = object.find(key);
    if (it == object.end() || !it->is_string()) {
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::string lowercased(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// PUT /api/digital/usr/users/{id}: the user signed in changes their e-mail
// address, user name or password; a device session's token may not.
SandboxResponse putUser(SandboxServer& server, const RouteCall& call) {
    if (auto refused = RouteAnswers::refuseUnlessSignedIn(call)) return *refused;
    const std::string userId = call.parameters.at("id");
    if (!call.token || userId != call.token->owner.userId) {
        return RouteAnswers::error(403, "403_FORBIDDEN", "The user is not the session's user.");
    }
    auto body = bodyObject(call);
    if (!body || body->empty()) {
        return RouteAnswers::badRequest();
    }
    const auto email = stringMember(*body, "email");
    const auto username = stringMember(*body, "username");
    const auto password = stringMember(*body, "password");
    for (const char* key : {"email", "username", "password"}) {
        if (body->contains(key) && (!body->at(key).is_string() || body->at(key).get<std::string>().empty())) {
            return RouteAnswers::badRequest();
        }
    }
    if (!email && !username && !password) {
        return RouteAnswers::badRequest();
    }
    if (email && email->find('@') == std::string::npos) {
        return RouteAnswers::error(400, "INVALID_EMAIL", "The e-mail address is not valid.");
    }
    if (username) {
        const auto population = server.accounts();
        const auto* holder = population ? population->userNamed(*username) : nullptr;
        if (holder && holder->userId != userId) {
            return RouteAnswers::error(409, "USERNAME_TAKEN", "The user name is taken.");
        }
    }
    // The password service refuses a password that holds the word "password".
    if (password && lowercased(*password).find("password") != std::string::npos) {
        return RouteAnswers::error(400, "PASSWORD_NOT_ALLOWED", "The password is not allowed.");
    }
    if (password && !server.changePassword(userId, *password)) {
        return RouteAnswers::notFound();
    }
    if (username && !server.changeUsername(userId, *username)) {
        return RouteAnswers::notFound();
    }
    if (email || username) {
        const bool found = server.documents().update(call.token->owner.accountId, "users", [&](nlohmann::json& users) {
            if (!users.is_array()) return;
            for (auto& user : users) {
                if (user.is_object() && user.value("id", std::string()) == userId) {
                    if (email) user["email"] = *email;
                    if (username) user["username"] = *username;
                }
            }
        });
        if (!found) {
            return RouteAnswers::notFound();
        }
    }
    return RouteAnswers::json(nlohmann::json::object());
}

// The user of the account's users document that `matches`, by id.
std::optional<std::string> findUser(const SandboxServer& server, const std::string& accountId,
                                    const std::function<bool(const nlohmann::json&)>& matches) {
    auto users = server.documents().get(accountId, "users");
    if (!users || !users->is_array()) {
        return std::nullopt;
    }
    for (const auto& user : *users) {
        if (user.is_object() && matches(user)) {
            return stringMember(user, "id");
        }
    }
    return std::nullopt;
}

// POST .../accounts/{accountId}/forgot/password {"username"}: starts a recovery.
SandboxResponse forgotPassword(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    auto body = bodyObject(call);
    const auto username = body ? stringMember(*body, "username") : std::nullopt;
    if (!username || username->empty()) {
        return credentialError(400, "INVALID_REQUEST", "A user name is required.");
    }
    const auto population = server.accounts();
    const auto* user = population ? population->userNamed(*username) : nullptr;
    if (!user || std::find(user->accountIds.begin(), user->accountIds.end(), accountId) == user->accountIds.end()) {
        return credentialError(404, "USER_NOT_FOUND", "No user with this user name on the account.");
    }
    if (user->locked) {
        return credentialError(403, "ACCOUNT_LOCKED", "The user is locked.");
    }
    const std::string transactionId = platform::hex(platform::randomBytes(16));
    const nlohmann::json entry = {{"userId", user->userId}, {"used", false}};
    // Recoveries are kept with the device session's account, where the reset arrives.
    const std::string holder = call.token->owner.accountId;
    if (!server.documents().update(holder, kRecoveries,
                                   [&](nlohmann::json& recoveries) { recoveries[transactionId] = entry; })) {
        server.documents().put(holder, kRecoveries, nlohmann::json{{transactionId, entry}});
    }
    return RouteAnswers::json({{"transactionId", transactionId}});
}

// POST .../accounts/reset/password {"transactionId", "newPassword"}: ends a
// recovery; each transaction works once.
SandboxResponse resetPassword(SandboxServer& server, const RouteCall& call) {
    auto body = bodyObject(call);
    const auto transactionId = body ? stringMember(*body, "transactionId") : std::nullopt;
    const auto newPassword = body ? stringMember(*body, "newPassword") : std::nullopt;
    if (!transactionId || !newPassword) {
        return credentialError(400, "INVALID_REQUEST", "A transaction id and a new password are required.");
    }
    if (newPassword->size() < 8) {
        return credentialError(400, "PASSWORD_POLICY", "The new password is too short.");
    }
    std::optional<std::string> userId;
    server.documents().update(call.token->owner.accountId, kRecoveries, [&](nlohmann::json& recoveries) {
        auto it = recoveries.find(*transactionId);
        if (it == recoveries.end() || !it->is_object() || it->value("used", true)) {
            return;
        }
        (*it)["used"] = true;
        userId = it->value("userId", std::string());
    });
    if (!userId || !server.changePassword(*userId, *newPassword)) {
        return credentialError(400, "INVALID_TRANSACTION", "The recovery is not known or was already used.");
    }
    return RouteAnswers::json(nlohmann::json::object());
}

// POST .../accounts/{accountId}/forgot/username {"ptn"} or {"emailId"}.
SandboxResponse forgotUsername(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    auto body = bodyObject(call);
    const auto ptn = body ? stringMember(*body, "ptn") : std::nullopt;
    const auto emailId = body ? stringMember(*body, "emailId") : std::nullopt;
    std::optional<std::string> userId;
    if (ptn && !ptn->empty()) {
        userId = findUser(server, accountId, [&](const nlohmann::json& user) {
            return stringMember(user, "deviceInHandMDN") == ptn;
        });
        const auto population = server.accounts();
        const auto* device = population ? population->device(*ptn) : nullptr;
        if (!userId && device && device->accountId == accountId) {
            userId = device->userId;
        }
    } else if (!ptn && emailId && !emailId->empty()) {
        const std::string wanted = lowercased(*emailId);
        userId = findUser(server, accountId, [&](const nlohmann::json& user) {
            const auto email = stringMember(user, "email");
            return email && lowercased(*email) == wanted;
        });
    } else {
        return credentialError(400, "INVALID_REQUEST", "A phone number or an e-mail address is required.");
    }
    if (!userId) {
        return credentialError(404, "USER_NOT_FOUND", "No user with these details on the account.");
    }
    return RouteAnswers::json(nlohmann::json::object());
}

} // namespace

void installUsersRoutes(SandboxServer& server) {
    using S = ServerKind;
    auto bind = [&server](SandboxResponse (*handler)(SandboxServer&, const RouteCall&)) {
        return [&server, handler](const RouteCall& call) { return handler(server, call); };
    };
    server.addRoute({"PUT", "/api/digital/usr/users/{id}", S::Gateway, true, "", bind(&putUser)});
    server.addRoute({"POST", "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password", S::Gateway, true, "",
                     bind(&resetPassword)});
    server.addRoute({"POST", "/api/digital/mobile/v1/credentialmgmt/accounts/{accountId}/forgot/password",
                     S::Gateway, true, "", bind(&forgotPassword)});
    server.addRoute({"POST", "/api/digital/mobile/v1/credentialmgmt/accounts/{accountId}/forgot/username",
                     S::Gateway, true, "", bind(&forgotUsername)});
}

} // namespace sandbox
