/*
 * Keeps one process-wide cookie jar in memory, with a mutex around each access to it. A cookie set
 * by a page must pass the domain and https checks before it replaces the kept one of the same name
 * and domain, and a lookup applies the same domain rule to the request's host. Clearing runs on a
 * background queue, so cookies stay readable until that work has taken the lock.
 */
#include "Platform/UI/WebsiteDataStore.hpp"

#include <algorithm>
#include <cctype>

#include "Platform/Dispatch/DispatchQueue.hpp"

namespace platform {

bool WebsiteDataStore::hostWithinDomain(const std::string& host, const std::string& domain) {
    std::string bare = !domain.empty() && domain.front() == '.' ? domain.substr(1) : domain;
    std::transform(bare.begin(), bare.end(), bare.begin(), [](unsigned char c) { return std::tolower(c); });
    if (bare.empty()) return false;
    if (host == bare) return true;
    // The dot test keeps the match to whole labels: "shop.example.com" lies below "example.com"
    // because its character at 16 - 11 - 1 = 4 is a dot, while "myexample.com" has a "y" at 13 -
    // 11 - 1 = 1.
    return host.size() > bare.size() + 1 && host.compare(host.size() - bare.size(), bare.size(), bare) == 0 &&
           host[host.size() - bare.size() - 1] == '.';
}

// The store must be owned by a shared_ptr, because removeAllData calls shared_from_this.
WebsiteDataStore& WebsiteDataStore::defaultStore() {
    // Kept by the background work that still runs on it.
    static const std::shared_ptr<WebsiteDataStore> store(new WebsiteDataStore());
    return *store;
}

void WebsiteDataStore::removeAllData(std::function<void()> completion) {
    DispatchQueue::global()->async([store = shared_from_this(), completion = std::move(completion)] {
        {
            std::lock_guard lock(store->mutex_);
            store->cookies_.clear();
            ++store->removals_;
        }
        // The lock is released by now, so the completion may call the store again without
        // deadlocking on the non-recursive mutex.
        if (completion) completion();
    });
}

int WebsiteDataStore::removals() const {
    std::lock_guard lock(mutex_);
    return removals_;
}

bool WebsiteDataStore::setCookie(const std::string& pageScheme, const std::string& pageHost, Cookie cookie) {
    if (cookie.name.empty() || pageHost.empty()) return false;
    if (cookie.domain.empty()) cookie.domain = pageHost;
    if (!hostWithinDomain(pageHost, cookie.domain)) return false;
    if (cookie.secure && pageScheme != "https") return false;
    std::lock_guard lock(mutex_);
    std::erase_if(cookies_, [&](const Cookie& kept) { return kept.name == cookie.name && kept.domain == cookie.domain; });
    cookies_.push_back(std::move(cookie));
    return true;
}

std::vector<WebsiteDataStore::Cookie> WebsiteDataStore::cookiesFor(const std::string& scheme,
                                                                   const std::string& host) const {
    std::lock_guard lock(mutex_);
    std::vector<Cookie> found;
    for (const auto& cookie : cookies_) {
        if (hostWithinDomain(host, cookie.domain) && (!cookie.secure || scheme == "https")) {
            found.push_back(cookie);
        }
    }
    return found;
}

std::vector<WebsiteDataStore::Cookie> WebsiteDataStore::allCookies() const {
    std::lock_guard lock(mutex_);
    return cookies_;
}

} // namespace platform
