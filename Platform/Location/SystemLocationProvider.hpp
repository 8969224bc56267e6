#pragma once

#include "Platform/Location/LocationProvider.hpp"

namespace platform {

// A desktop has no location service: services are off, permission is denied,
// there is never a fix and asking changes nothing.
class SystemLocationProvider final : public LocationProvider {
public:
    bool locationServicesEnabled() const override { return false; }
    AuthorizationStatus authorizationStatus() const override { return AuthorizationStatus::denied; }
    void requestWhenInUseAuthorization() override {}
    std::optional<Location> lastLocation() const override { return std::nullopt; }
    Token startUpdates(UpdateListener) override { return 0; }
    void stopUpdates(Token) override {}
    Token addAuthorizationListener(AuthorizationListener) override { return 0; }
    void removeAuthorizationListener(Token) override {}
};

} // namespace platform
