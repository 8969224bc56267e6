#pragma once

#include "Platform/System/WiFiNetworks.hpp"

#include <mutex>
#include <utility>

namespace platform {

// Settable interfaces for tests (none at first), in the order given.
class FakeWiFiNetworks final : public WiFiNetworks {
public:
    using Interface = std::pair<std::string, std::optional<WiFiNetworkInfo>>;

    std::vector<std::string> supportedInterfaces() const override;
    std::optional<WiFiNetworkInfo> currentNetwork(const std::string& interfaceName) const override;

    void setInterfaces(std::vector<Interface> interfaces);

private:
    mutable std::mutex mutex_;
    std::vector<Interface> interfaces_;
};

} // namespace platform
