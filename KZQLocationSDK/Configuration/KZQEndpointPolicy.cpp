#include "KZQLocationSDK/Configuration/KZQEndpointPolicy.hpp"

#include <algorithm>
#include <cctype>

#include "VeltroCommon/Data/Connection/HttpURL.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

namespace kzq {
namespace {

std::string lowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

} // namespace

KZQEndpointPolicy::KZQEndpointPolicy(std::vector<std::string> allowed) : allowed_(std::move(allowed)) {}

KZQEndpointPolicy KZQEndpointPolicy::fromBuildSettings() {
    return KZQEndpointPolicy(veltro::BuildSettings::current().locationCollectionHosts());
}

std::optional<std::string> KZQEndpointPolicy::refusal(const std::string& url) const {
    auto parsed = veltro::HttpURL::parse(url);
    if (!parsed || !parsed->isWebURL() || parsed->host().empty()) {
        return std::string("not an absolute web URL");
    }
    const std::string origin = parsed->origin();
    const std::string host = lowered(parsed->host());
    const bool https = lowered(parsed->scheme().value_or("")) == "https";
    for (const auto& entry : allowed_) {
        if (entry.find("://") != std::string::npos) {
            auto allowedOrigin = veltro::HttpURL::parse(entry);
            if (allowedOrigin && allowedOrigin->origin() == origin) {
                return std::nullopt;
            }
        } else if (https && lowered(entry) == host) {
            return std::nullopt;
        }
    }
    return https ? std::string("host not on the allow-list") : std::string("not https");
}

} // namespace kzq
