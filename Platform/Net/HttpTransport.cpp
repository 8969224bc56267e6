#include "Platform/Net/HttpTransport.hpp"

#include "Platform/Net/CurlTransport.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>

namespace platform {

namespace {

bool equalsIgnoringCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
               return std::tolower(x) == std::tolower(y);
           });
}

std::mutex& sharedMutex() {
    static std::mutex mutex;
    return mutex;
}

// Never destroyed: torn down at exit, the shared transport could clean its
// connections up after the network and TLS libraries cleaned up theirs.
std::shared_ptr<HttpTransport>& sharedSlot() {
    static auto* transport = new std::shared_ptr<HttpTransport>;
    return *transport;
}

} // namespace

// The first field with that name wins, as a dictionary read of the fields would
// give one value per name.
std::optional<std::string> headerValue(const HttpHeaders& headers, const std::string& name) {
    for (const auto& [field, value] : headers) {
        if (equalsIgnoringCase(field, name)) {
            return value;
        }
    }
    return std::nullopt;
}

std::shared_ptr<HttpTransport> HttpTransport::shared() {
    std::lock_guard lock(sharedMutex());
    auto& slot = sharedSlot();
    if (!slot) {
        slot = std::make_shared<CurlTransport>();
    }
    return slot;
}

void HttpTransport::setShared(std::shared_ptr<HttpTransport> transport) {
    std::shared_ptr<HttpTransport> previous;
    {
        std::lock_guard lock(sharedMutex());
        previous = std::exchange(sharedSlot(), std::move(transport));
    }
    // `previous` may be the last owner of a transport with a running thread;
    // let it go outside the lock.
}

} // namespace platform
