#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Sandbox/RouteTable.hpp"
#include "Sandbox/SandboxRequest.hpp"

namespace sandbox {

class SandboxServer;

// What the feature routes answer with, as the gateway does, and how they read
// the JSON they are sent.
struct RouteAnswers {
    // The JSON text of a value. A string's bytes that are not UTF-8 (an id
    // taken from a request path may be anything) become U+FFFD, so writing
    // an answer never fails.
    static std::string jsonText(const nlohmann::json& value);
    // The text as a JSON object; nothing when it is not JSON, not an object,
    // or nested deeper than the shared parser accepts.
    static std::optional<nlohmann::json> jsonObject(const std::string& text);
    // The decoded items of a query or a form body ("+" is a space); the first
    // of a repeated name counts.
    static std::map<std::string, std::string> formFields(const std::string& text);
    // The request's query items, read as formFields().
    static std::map<std::string, std::string> query(const SandboxRequest& request);
    // The JSON object of a fixture file (relative to the fixtures folder); an
    // empty object when it is missing or not an object.
    static nlohmann::json fixtureObject(const SandboxServer& server, const std::string& relative);

    // The bytes of a fixture file; nothing when it cannot be read.
    static std::shared_ptr<const std::string> fileContents(const std::filesystem::path& path);

    // The gateway error envelope {"errors":[{"code","message"}]}.
    static SandboxResponse error(int status, const std::string& code, const std::string& message);
    static SandboxResponse json(const nlohmann::json& body, int status = 200);
    // The sales services' error envelope {"error":{"errors":[{"code","message"}]}}.
    static SandboxResponse salesError(int status, const std::string& code, const std::string& message);
    static SandboxResponse badRequest();
    static SandboxResponse notFound();
    // Whether the token may act for the account: the device session's own
    // account, or any account of the signed-in user.
    static bool mayActFor(const SandboxServer& server, const IssuedToken& token, const std::string& accountId);
    // 403 "403_FORBIDDEN" when the call's token may not act for the account
    // (401 when the call has no token); nothing when it may.
    static std::optional<SandboxResponse> forbidUnlessAllowed(const SandboxServer& server, const RouteCall& call,
                                                              const std::string& accountId);
    // 403 "403_SIGN_IN_REQUIRED" when the call's token is a device session's:
    // what only a person signed in may read or change (the profile with the
    // account's PIN and security answer, their user name, password and e-mail,
    // the PIN, the security question and the addresses); 401 without a token;
    // nothing for a sign-in's token.
    static std::optional<SandboxResponse> refuseUnlessSignedIn(const RouteCall& call);
    // The same, and the person signed in is the account's owner or an
    // authorised user (the account's users document says so): a line's user
    // pays with what is theirs, a card or the wallet (403 otherwise).
    static std::optional<SandboxResponse> refuseUnlessAccountHolder(const SandboxServer& server, const RouteCall& call,
                                                                    const std::string& accountId);
    // Whether the account's "subscriptions" document lists a line of that id.
    static bool hasLine(const SandboxServer& server, const std::string& accountId, const std::string& subscriberId);
    // Whether the request is in Spanish: the gateway's requests carry the
    // device's locale ("es_US", "es-US").
    static bool inSpanish(const SandboxRequest& request);
    // The distance between two points of the earth, in miles.
    static double milesBetween(double latitude1, double longitude1, double latitude2, double longitude2);
};

} // namespace sandbox
