/*
 * Serves a mutex-guarded list of name and network pairs, which setInterfaces() replaces as a
 * whole.
 */
#include "Platform/System/FakeWiFiNetworks.hpp"

namespace platform {

std::vector<std::string> FakeWiFiNetworks::supportedInterfaces() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> names;
    for (const auto& [name, network] : interfaces_) {
        names.push_back(name);
    }
    return names;
}

// An unknown name and a known interface without a network both give nullopt; when a name occurs
// twice, the first entry answers.
std::optional<WiFiNetworkInfo> FakeWiFiNetworks::currentNetwork(const std::string& interfaceName) const {
    std::lock_guard lock(mutex_);
    for (const auto& [name, network] : interfaces_) {
        if (name == interfaceName) {
            return network;
        }
    }
    return std::nullopt;
}

void FakeWiFiNetworks::setInterfaces(std::vector<Interface> interfaces) {
    std::lock_guard lock(mutex_);
    interfaces_ = std::move(interfaces);
}

} // namespace platform
