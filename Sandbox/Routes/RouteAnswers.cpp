/*
 * Gives the feature routes their common parts: writing JSON answers and error bodies, reading
 * bodies, queries and fixtures, and deciding whether a token may touch an account. The refusal
 * helpers return an answer to send back, or nothing when the route may go on, so a route tests the
 * result and returns it at once. Parsed fixtures are the one state shared between requests, kept
 * in a map behind a mutex and handed out as copies.
 */
#include "Sandbox/Routes/RouteAnswers.hpp"

#include <sys/stat.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <sstream>

#include "Platform/Text/PercentEncoding.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace sandbox {

std::string RouteAnswers::jsonText(const nlohmann::json& value) {
    // Compact text on one line, with characters outside ASCII left as UTF-8. The default error
    // handler would throw on invalid bytes.
    return value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

std::optional<nlohmann::json> RouteAnswers::jsonObject(const std::string& text) {
    auto value = veltro::JSONParser::parse(text);
    if (!value || !value->is_object()) {
        return std::nullopt;
    }
    return value;
}

// Splits at "&" and then at the first "=", and decodes only afterwards, so an encoded "&" or "="
// stays part of its name or value. "a=1&a=2&b" gives a as "1" and b as an empty string.
std::map<std::string, std::string> RouteAnswers::formFields(const std::string& text) {
    std::map<std::string, std::string> items;
    std::stringstream stream(text);
    std::string pair;
    while (std::getline(stream, pair, '&')) {
        const auto equals = pair.find('=');
        using platform::PercentEncoding;
        // Without "=", equals is npos and substr() takes the whole piece as the name.
        const std::string name = PercentEncoding::decode(pair.substr(0, equals), true);
        // emplace() leaves an existing entry alone, which is what makes the first of a repeated
        // name count.
        items.emplace(name, equals == std::string::npos ? "" : PercentEncoding::decode(pair.substr(equals + 1), true));
    }
    return items;
}

std::map<std::string, std::string> RouteAnswers::query(const SandboxRequest& request) {
    return formFields(request.rawQuery().value_or(""));
}

namespace {

// A fixture file is read and parsed once, then kept for as long as it stays
// the same: the sales routes read their catalogue, prices and tax rates for
// every request, and parsing them each time was most of what answering took.
// A file replaced (another size or modification time) is read again; one that
// is gone answers as missing.
struct ParsedFixture {
    off_t size = 0;
    timespec modified{};
    // Const and shared: a reader still holding the old document keeps it intact when a newer one
    // takes its place in the map.
    std::shared_ptr<const nlohmann::json> document;
};

// Guards the map below. It stays locked while a file is read and parsed, so requests that arrive
// together for a changed file parse it once.
std::mutex parsedFixturesMutex;

// A static inside the function is built on first use, so the map is ready whenever it is first
// asked for.
std::map<std::string, ParsedFixture>& parsedFixtures() {
    static std::map<std::string, ParsedFixture> fixtures;
    return fixtures;
}

std::shared_ptr<const nlohmann::json> parsedFixture(const std::filesystem::path& path) {
    struct stat info {};
    // Runs on each call, even for a file already parsed, since this is how a replaced or removed
    // file is noticed. A folder counts as missing.
    if (::stat(path.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return nullptr;
    std::lock_guard lock(parsedFixturesMutex);
    auto& fixtures = parsedFixtures();
    const auto known = fixtures.find(path.string());
    // Seconds and nanoseconds are both compared, so a second write of the same size within one
    // second is noticed where the file system records it.
    if (known != fixtures.end() && known->second.size == info.st_size &&
        known->second.modified.tv_sec == info.st_mtim.tv_sec && known->second.modified.tv_nsec == info.st_mtim.tv_nsec) {
        return known->second.document;
    }
    const auto text = RouteAnswers::fileContents(path);
    if (!text) return nullptr;
    auto parsed = RouteAnswers::jsonObject(*text);
    // Text that is not a JSON object is kept as an empty object, so it is not parsed again until
    // the file changes.
    auto document = std::make_shared<const nlohmann::json>(parsed ? std::move(*parsed) : nlohmann::json::object());
    // The size and time stored were taken before the read. If the file is replaced in between, the
    // next call sees a difference and reads it again.
    fixtures[path.string()] = ParsedFixture{info.st_size, info.st_mtim, document};
    return document;
}

} // namespace

nlohmann::json RouteAnswers::fixtureObject(const SandboxServer& server, const std::string& relative) {
    const auto parsed = parsedFixture(server.fixturesDir() / relative);
    // A copy, because the shift below changes dates in place. Done on the kept document, it would
    // move them again with each request.
    nlohmann::json document = parsed ? *parsed : nlohmann::json::object();
    // The sales and reservation fixtures are written as of the account documents' day and move with them.
    if (relative.rfind("sales/", 0) == 0 || relative.rfind("lumora/", 0) == 0) server.documents().dates().shiftAll(document);
    return document;
}

// An empty file gives a pointer to an empty string. Only a file that cannot be opened gives null.
std::shared_ptr<const std::string> RouteAnswers::fileContents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::stringstream text;
    text << in.rdbuf();
    return std::make_shared<const std::string>(text.str());
}

SandboxResponse RouteAnswers::error(int status, const std::string& code, const std::string& message) {
    nlohmann::json body = {{"errors", nlohmann::json::array({{{"code", code}, {"message", message}}})}};
    return json(body, status);
}

SandboxResponse RouteAnswers::json(const nlohmann::json& body, int status) { return {status, jsonText(body)}; }

SandboxResponse RouteAnswers::salesError(int status, const std::string& code, const std::string& message) {
    return json({{"error", {{"errors", nlohmann::json::array({{{"code", code}, {"message", message}}})}}}}, status);
}

SandboxResponse RouteAnswers::badRequest() { return error(400, "400_BAD_REQUEST", "The request is not valid."); }

SandboxResponse RouteAnswers::notFound() { return error(404, "404_NOT_FOUND", "No such resource."); }

// The token's own account is allowed for any kind of token. Another account needs a LOGIN token
// whose user is found in the population with that account among its accountIds, so an unknown user
// or a missing population means no.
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
    // The token is tested first because the next step dereferences it, and a call without one gets
    // 401 whatever the account.
    if (!call.token) {
        return error(401, "401_INVALID_TOKEN", "The access token is not valid.");
    }
    if (!mayActFor(server, *call.token, accountId)) {
        return error(403, "403_FORBIDDEN", "The account is not the session's account.");
    }
    return std::nullopt;
}

std::optional<SandboxResponse> RouteAnswers::refuseUnlessSignedIn(const RouteCall& call) {
    if (!call.token) {
        return error(401, "401_INVALID_TOKEN", "The access token is not valid.");
    }
    if (call.token->kind != TokenKind::LOGIN) {
        return error(403, "403_SIGN_IN_REQUIRED", "Sign in to see or change this.");
    }
    return std::nullopt;
}

// Looks for the signed-in user in the account's users document, then for a context of that user
// which names this account with one of the two accepted roles. A missing document, an unlisted
// user or any other role ends in the 403 at the bottom.
std::optional<SandboxResponse> RouteAnswers::refuseUnlessAccountHolder(const SandboxServer& server,
                                                                       const RouteCall& call,
                                                                       const std::string& accountId) {
    // Must come first: past this line the token is known to be present, and the loop below reads
    // its owner.
    if (auto refused = refuseUnlessSignedIn(call)) return refused;
    const auto users = server.documents().get(accountId, "users");
    for (const auto& user : users && users->is_array() ? *users : nlohmann::json::array()) {
        if (!user.is_object() || user.value("id", std::string()) != call.token->owner.userId) continue;
        const auto contexts = user.value("accountSecurityContexts", nlohmann::json::array());
        for (const auto& context : contexts.is_array() ? contexts : nlohmann::json::array()) {
            // Entries for other accounts are skipped, so being the owner of one account gives no
            // rights on another.
            if (!context.is_object() || context.value("accountId", std::string()) != accountId) continue;
            const std::string role = context.value("role", std::string());
            // A context with another role does not end the search, as a later one for the same
            // account may still qualify.
            if (role == "ACCOUNT_OWNER" || role == "ACCOUNT_AUTHORIZED") return std::nullopt;
        }
    }
    return error(403, "403_ACCOUNT_HOLDERS_ONLY",
                 "The account's payment methods and bank accounts are for its owner and authorized users.");
}

bool RouteAnswers::inSpanish(const SandboxRequest& request) {
    // Only the first two letters count, in lower case. A request without the header is taken as
    // not Spanish.
    return request.header("locale").value_or("").rfind("es", 0) == 0;
}

// The id must match exactly. An account without a "subscriptions" array has no lines.
bool RouteAnswers::hasLine(const SandboxServer& server, const std::string& accountId,
                          const std::string& subscriberId) {
    const auto lines = server.documents().get(accountId, "subscriptions");
    if (!lines || !lines->is_array()) {
        return false;
    }
    return std::any_of(lines->begin(), lines->end(), [&](const nlohmann::json& line) {
        return line.is_object() && line.value("id", std::string()) == subscriberId;
    });
}

// The haversine formula on a sphere, with the arguments in degrees. One degree of latitude along a
// meridian is about 0.01745 radians, times 3958.8 about 69.1 miles, and two equal points give 0.
double RouteAnswers::milesBetween(double latitude1, double longitude1, double latitude2, double longitude2) {
    constexpr double kRadians = M_PI / 180.0;
    constexpr double kEarthRadiusMiles = 3958.8;
    const double dLat = (latitude2 - latitude1) * kRadians;
    const double dLon = (longitude2 - longitude1) * kRadians;
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) + std::cos(latitude1 * kRadians) *
                                                                   std::cos(latitude2 * kRadians) *
                                                                   std::sin(dLon / 2) * std::sin(dLon / 2);
    return kEarthRadiusMiles * 2 * std::atan2(std::sqrt(a), std::sqrt(1 - a));
}

} // namespace sandbox
