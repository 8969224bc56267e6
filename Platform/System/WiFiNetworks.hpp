#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The Wi-Fi network an interface is joined to.
struct WiFiNetworkInfo {
    std::string ssid;
    std::string bssid;
};

// The device's Wi-Fi interfaces and the networks they are joined to, as the
// phone's captive-network service reports them. A desktop reports none: it
// gives no application the name of its network.
class WiFiNetworks {
public:
    virtual ~WiFiNetworks() = default;

    virtual std::vector<std::string> supportedInterfaces() const = 0;
    // Nothing when the interface is not joined to a network (or is unknown).
    virtual std::optional<WiFiNetworkInfo> currentNetwork(const std::string& interfaceName) const = 0;

    // The process's service (the desktop one unless another was installed).
    static std::shared_ptr<WiFiNetworks> shared();
    // Installs a service for the whole process (tests); nullptr restores the desktop one.
    static void setShared(std::shared_ptr<WiFiNetworks> networks);
};

} // namespace platform
