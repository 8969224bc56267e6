#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace platform {

// The web engine's store of site data shared by every web view: its cookie
// jar, caches and storage. Safe to use from any thread.
class WebsiteDataStore : public std::enable_shared_from_this<WebsiteDataStore> {
public:
    struct Cookie {
        std::string name;
        std::string value;
        std::string domain;  // ".example.com" (the domain and below) or a host
        bool secure = false;
        friend bool operator==(const Cookie&, const Cookie&) = default;
    };

    static WebsiteDataStore& defaultStore();

    // Removes every cookie, cache and storage entry, in the background; the
    // completion runs there too.
    void removeAllData(std::function<void()> completion = {});
    int removals() const;

    // A cookie a page sets for itself; refused when the domain is not the
    // page's host or a domain the host lies in, or a secure cookie from a
    // page that is not https.
    bool setCookie(const std::string& pageScheme, const std::string& pageHost, Cookie cookie);
    // The cookies a request to that scheme and host carries.
    std::vector<Cookie> cookiesFor(const std::string& scheme, const std::string& host) const;
    std::vector<Cookie> allCookies() const;

    // Whether a (lower-case) host is the domain or lies below it; a leading
    // "." of the domain is ignored.
    static bool hostWithinDomain(const std::string& host, const std::string& domain);

private:
    WebsiteDataStore() = default;

    mutable std::mutex mutex_;
    std::vector<Cookie> cookies_;
    int removals_ = 0;
};

} // namespace platform
