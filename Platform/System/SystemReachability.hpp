#pragma once

#include "Platform/System/Reachability.hpp"

#include <functional>
#include <optional>
#include <string_view>

namespace platform {

// The host's reachability (the interface scan is at most a second old):
//  1. $VELTRO_REACHABILITY = none | wifi | wwan decides when set to one of those;
//  2. reachable via Wi-Fi when a non-loopback interface is up with an address;
//  3. else reachable via Wi-Fi when $VELTRO_ASSUME_ONLINE=1 (a loopback-only
//     host talking to a local server);
//  4. else not reachable.
class SystemReachability final : public ReachabilityProvider {
public:
    // Whether a non-loopback interface is up with an address.
    using InterfaceProbe = std::function<bool()>;

    // `probe` replaces the interface scan (tests); empty uses getifaddrs.
    explicit SystemReachability(InterfaceProbe probe = {});

    ReachabilityStatus currentStatus() const override;

    // The status named by an override text ("none", "wifi", "wwan"), else nullopt.
    static std::optional<ReachabilityStatus> statusFromOverride(std::string_view text);
    static bool hasActiveInterface();

private:
    InterfaceProbe probe_;
};

} // namespace platform
