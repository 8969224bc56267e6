#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kzq {

// Where collected records may go. An entry is either a host name, which
// allows https URLs on that host, or a whole origin ("http://127.0.0.1:8480"),
// which allows URLs of exactly that scheme, host and port. Everything else is
// refused, plain http to a listed host included.
class KZQEndpointPolicy {
public:
    explicit KZQEndpointPolicy(std::vector<std::string> allowed = {});
    // The build kind's "locationCollectionHosts" setting.
    static KZQEndpointPolicy fromBuildSettings();

    // Nothing when the URL may receive uploads; otherwise why not.
    std::optional<std::string> refusal(const std::string& url) const;
    bool isAllowed(const std::string& url) const { return !refusal(url).has_value(); }

    const std::vector<std::string>& allowed() const { return allowed_; }

private:
    std::vector<std::string> allowed_;
};

} // namespace kzq
