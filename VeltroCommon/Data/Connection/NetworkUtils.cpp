/*
 * Finds out where a URL on a listed host redirects to, by sending one GET and reading the Location
 * field of the answer. A URL that cannot be parsed or whose host is not listed is handed back at
 * once without any network traffic. The redirect is looked for in the failure closure, since the
 * transport reports only 2xx answers as successes.
 */
#include "VeltroCommon/Data/Connection/NetworkUtils.hpp"

#include <algorithm>
#include <cctype>
#include <memory>
#include <nlohmann/json.hpp>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace veltro {
namespace {

// The "Location" field of an answer; names compared without regard to case
// (HTTP/2 answers carry them in lower case).
std::optional<std::string> locationOf(const nlohmann::json& headers) {
    if (!headers.is_object()) {
        return std::nullopt;
    }
    for (const auto& [name, value] : headers.items()) {
        // The length test must come first: std::equal takes its length from the name and would
        // read past the eight letters of the literal. Only the name is lowered, so the literal has
        // to stay in lower case.
        bool same = name.size() == 8 && std::equal(name.begin(), name.end(), "location", [](char a, char b) {
                        return std::tolower(static_cast<unsigned char>(a)) == b;
                    });
        if (same) {
            if (value.is_string()) {
                return value.get<std::string>();
            }
            return std::nullopt;
        }
    }
    return std::nullopt;
}

} // namespace

const std::vector<std::string>& NetworkUtils::blockedHosts() {
    static const std::vector<std::string> hosts = BuildSettings::current().blockedHosts();
    return hosts;
}

void NetworkUtils::getRedirectURL(const std::string& urlString, std::function<void(std::string)> completion) {
    // Gives the branches below something to call without checking again.
    if (!completion) {
        completion = [](std::string) {};
    }
    auto url = HttpURL::parse(urlString);
    if (!url || url->host().empty()) {
        completion(urlString);
        return;
    }
    const auto& hosts = blockedHosts();
    // Compares whole host names, so an entry for a domain does not cover its subdomains.
    if (std::find(hosts.begin(), hosts.end(), url->host()) == hosts.end()) {
        completion(urlString);
        return;
    }
    auto request = ConnectionRequest::make(urlString, HttpMethod::GET);
    auto manager = std::make_shared<ConnectionManager>();
    manager->sendRequest(
        request, [completion, urlString](std::shared_ptr<ConnectionResponse>) { completion(urlString); },
        [completion, urlString](std::shared_ptr<ConnectionErrorResponse> error) {
            const auto& answer = error ? error->connectionResponse : nullptr;
            // Other redirect statuses, such as 307, give back the original URL, as does a 301 or
            // 302 without a textual Location.
            if (answer && (answer->status == 301 || answer->status == 302)) {
                completion(locationOf(answer->headers).value_or(urlString));
                return;
            }
            completion(urlString);
        });
}

} // namespace veltro
