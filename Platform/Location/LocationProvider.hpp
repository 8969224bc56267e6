#pragma once

#include "Platform/Location/Location.hpp"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace platform {

// The device's location service: one per process, shared by every
// LocationManager. Listeners may be called on any thread; LocationManager
// moves what it hears to the main queue.
class LocationProvider {
public:
    using Token = std::uint64_t;
    using UpdateListener = std::function<void(const std::vector<Location>&)>;
    using AuthorizationListener = std::function<void(AuthorizationStatus)>;

    virtual ~LocationProvider() = default;

    virtual bool locationServicesEnabled() const = 0;
    virtual AuthorizationStatus authorizationStatus() const = 0;
    // Asks the user for when-in-use permission; the answer, if any, arrives
    // later through the authorization listeners.
    virtual void requestWhenInUseAuthorization() = 0;
    // The most recent fix the service holds.
    virtual std::optional<Location> lastLocation() const = 0;

    // Fixes are delivered to every started listener until it is stopped.
    virtual Token startUpdates(UpdateListener listener) = 0;
    virtual void stopUpdates(Token token) = 0;

    virtual Token addAuthorizationListener(AuthorizationListener listener) = 0;
    virtual void removeAuthorizationListener(Token token) = 0;

    // The process's service: SystemLocationProvider unless another was installed.
    static std::shared_ptr<LocationProvider> shared();
    // Installs a service for the whole process (tests); nullptr restores the system one.
    static void setShared(std::shared_ptr<LocationProvider> provider);
};

} // namespace platform
