/*
 * Answers Wi-Fi queries with no interfaces and no network, and keeps the process-wide service in
 * SharedService, which is given a factory for this desktop version.
 */
#include "Platform/System/WiFiNetworks.hpp"

#include "Platform/System/SharedService.hpp"

namespace platform {
namespace {

class DesktopWiFiNetworks final : public WiFiNetworks {
public:
    std::vector<std::string> supportedInterfaces() const override { return {}; }
    std::optional<WiFiNetworkInfo> currentNetwork(const std::string&) const override { return std::nullopt; }
};

} // namespace

std::shared_ptr<WiFiNetworks> WiFiNetworks::shared() {
    // The lambda names the fallback, so this lookup alone decides which class is the default.
    return SharedService<WiFiNetworks>::get([] { return std::make_shared<DesktopWiFiNetworks>(); });
}

void WiFiNetworks::setShared(std::shared_ptr<WiFiNetworks> networks) {
    SharedService<WiFiNetworks>::set(std::move(networks));
}

} // namespace platform
