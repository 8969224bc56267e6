/*
 * Answers a push registration with the device identifier of the installation that sent it. A
 * request passes the body digest check, then the signature check, then the check of its required
 * fields, and only then is the stored document read. That document is read, changed and written
 * back whole under one mutex, so two registrations cannot overwrite each other's entry. The
 * route's handler shares ownership of the object that holds the mutex.
 */
#include <algorithm>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxText.hpp"
#include "Sandbox/SandboxServer.hpp"

// The push-registration service: POST of a registration body, signed with the
// "VLWS" version 1 scheme under the push-registration key (the canonical
// string is rebuilt here from the request as it arrived: method, body digest,
// content type, the "x-vlt" header fields, path). Each installation (its
// identifier-for-vendor, or the identifier it was given) keeps one stable
// device identifier; registrations are kept in the "registrations" document
// of the pseudo account "push".
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kPushStore = "push";
constexpr const char* kRegistrationsDocument = "registrations";

// Builds the text the signature is computed over, so order, letter case and line ends must match
// the sender's byte for byte. A POST without a content type gives "POST", the digest, an empty
// line, one "name:value" line per signed header field, and the path with no line end after it.
std::string canonicalString(const SandboxRequest& request) {
    std::string canonical = request.method + "\n";
    for (const char* name : {"Content-MD5", "Content-Type"}) {
        const auto value = request.header(name);
        // A missing or blank header still adds its line end, which keeps the later parts in their
        // places. A value that is not blank goes in as it came, untrimmed.
        canonical += (value && !SandboxText::trimmed(*value).empty() ? *value : std::string()) + "\n";
    }
    std::vector<std::pair<std::string, std::string>> signed_;
    for (const auto& [name, value] : request.headers) {
        if (name.rfind("x-vlt", 0) == 0) signed_.emplace_back(name, value);
    }
    // The sort is by lower-case name, so the order in which the header fields arrived does not
    // change the signature.
    std::sort(signed_.begin(), signed_.end(),
              [](const auto& a, const auto& b) { return SandboxText::asciiLower(a.first) < SandboxText::asciiLower(b.first); });
    for (const auto& [name, value] : signed_) {
        canonical += SandboxText::asciiLower(SandboxText::trimmed(name)) + ":" + SandboxText::trimmed(value) + "\n";
    }
    return canonical + request.path();
}

// Reads a string two levels down and gives an empty string when the group is missing, is not an
// object, or holds something other than a string under the key. The caller can therefore treat
// absent and empty alike. The contains() test has to come first, since operator[] on a const
// object needs the key to exist.
std::string groupText(const json& object, const char* group, const char* key) {
    if (!object.contains(group) || !object[group].is_object()) return {};
    const auto& value = object[group].value(key, json());
    return value.is_string() ? value.get<std::string>() : std::string();
}

class PushRoutes : public std::enable_shared_from_this<PushRoutes> {
public:
    explicit PushRoutes(SandboxServer& server) : server_(server) {}

    void install() {
        auto self = shared_from_this();
        // The handler's copy of self keeps this object, with its mutex, alive for as long as the
        // route exists.
        server_.addRoute({"POST", "/device/ios/v1/registrations", ServerKind::Push, false, "",
                          [self](const RouteCall& call) { return self->registration(call.request); }});
    }

private:
    bool signedCorrectly(const SandboxRequest& request) const {
        const auto& keys = server_.keys();
        const auto authorization = request.header("Authorization");
        const std::string prefix = "VLWS1 " + keys.apiKeyName + ":";
        // With no key name or no key configured, no signature is accepted. A header shorter than
        // the prefix fails the comparison too, so the substr() below always starts within the
        // text.
        if (!authorization || keys.apiKeyName.empty() || keys.xrkHMACKey.empty() ||
            authorization->compare(0, prefix.size(), prefix) != 0) {
            return false;
        }
        const std::string expected = platform::base64Encode(platform::hmacSha1(keys.xrkHMACKey, canonicalString(request)));
        return SandboxText::sameInConstantTime(authorization->substr(prefix.size()), expected);
    }

    SandboxResponse registration(const SandboxRequest& request) {
        const auto digest = request.header("Content-MD5");
        // The signature covers the digest header and not the body itself, so this comparison is
        // what ties the body to the signature. Without it a changed body would still pass under an
        // unchanged header.
        if (!digest || *digest != platform::hex(platform::md5(request.body))) {
            return RouteAnswers::error(400, "400_BAD_DIGEST", "The body digest does not match the body.");
        }
        if (!signedCorrectly(request)) {
            return RouteAnswers::error(401, "401_INVALID_SIGNATURE", "The request signature is not valid.");
        }
        const auto body = RouteAnswers::jsonObject(request.body);
        // The token, mdn and meid must be non-empty strings, while "iosIdentifierGroup" only has
        // to be present. Without a usable identifierForVendor in it, the vendor text below is
        // empty.
        if (!body || groupText(*body, "apnsRegistrant", "token").empty() ||
            groupText(*body, "carrierIdentifierGroup", "mdn").empty() ||
            groupText(*body, "carrierIdentifierGroup", "meid").empty() ||
            !(*body).contains("iosIdentifierGroup")) {
            return RouteAnswers::badRequest();
        }
        // Held until the document is put back: the new identifier depends on the number of
        // installations, so reading and writing must be one step.
        std::lock_guard lock(mutex_);
        json document = server_.documents().get(kPushStore, kRegistrationsDocument).value_or(json::object());
        if (!document.is_object()) document = json::object();
        json& installations = document["installations"];
        if (!installations.is_object()) installations = json::object();
        std::string identifier;
        if (const auto given = request.header("x-vlt-did")) {
            if (!installations.contains(*given)) {
                return RouteAnswers::error(404, "404_UNKNOWN_DEVICE", "The device identifier is not known.");
            }
            identifier = *given;
        } else {
            const std::string vendor = groupText(*body, "iosIdentifierGroup", "identifierForVendor");
            for (const auto& [known, installation] : installations.items()) {
                // An empty vendor identifier matches nothing, so such a registration gets an
                // identifier of its own instead of sharing one with others that sent none.
                if (!vendor.empty() && installation.value("identifierForVendor", std::string()) == vendor) {
                    identifier = known;
                }
            }
            if (identifier.empty()) {
                // Counts up from the installations already stored: the first gets DID-100001, and
                // with two stored the next gets DID-100003. Numbers stay distinct because entries
                // are not removed here.
                identifier = "DID-" + std::to_string(100001 + installations.size());
            }
            installations[identifier]["identifierForVendor"] = vendor;
        }
        // The newest body replaces the one before it, while "count" goes up by one each time,
        // starting at 1 for a new installation.
        installations[identifier]["registration"] = *body;
        installations[identifier]["count"] = installations[identifier].value("count", 0) + 1;
        server_.documents().put(kPushStore, kRegistrationsDocument, document);
        return RouteAnswers::json({{"deviceidentifier", identifier}});
    }

    SandboxServer& server_;
    std::mutex mutex_;
};

} // namespace

// The object must be owned by a shared_ptr before install() runs, because install() calls
// shared_from_this().
void installPushRoutes(SandboxServer& server) { std::make_shared<PushRoutes>(server)->install(); }

} // namespace sandbox
