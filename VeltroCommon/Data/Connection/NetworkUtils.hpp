#pragma once

#include <functional>
#include <string>
#include <vector>

namespace veltro {

// Resolves a link of the carrier's link-shortening and marketing-redirect
// hosts to the address it redirects to, with one request whose redirect is not
// followed. Keeps no state; one instance serves one lookup.
class NetworkUtils {
public:
    NetworkUtils() = default;
    virtual ~NetworkUtils() = default;

    // The link hosts whose redirects are not followed (a setting of the build
    // kind), read on first use.
    static const std::vector<std::string>& blockedHosts();

    // Calls `completion` exactly once with the address to use: the "Location"
    // of a 301 or 302 answer from a blocked host, else `urlString` unchanged.
    // Without a request (not a URL, no host, a host that is not blocked) it
    // runs before this returns.
    virtual void getRedirectURL(const std::string& urlString, std::function<void(std::string)> completion);
};

} // namespace veltro
