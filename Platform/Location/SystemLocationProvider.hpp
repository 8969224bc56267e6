#pragma once

#include "Platform/Location/LocationProvider.hpp"

#include <map>
#include <mutex>
#include <optional>
#include <string>

namespace platform {

// The desktop's location service, as the platform setting VELTRO_LOCATION
// says: "granted:<latitude>,<longitude>" (permission given, that fix held
// and delivered to every update listener), "not-asked" (services on, no
// decision yet; asking is answered with a refusal, since the desktop has no
// fix to give) or "denied". Without the setting, or with one that does not
// read, permission is denied and there is never a fix.
class SystemLocationProvider final : public LocationProvider {
public:
    SystemLocationProvider();
    // The service a setting's text describes (nothing: denied).
    explicit SystemLocationProvider(const std::optional<std::string>& setting);

    bool locationServicesEnabled() const override;
    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    std::optional<Location> lastLocation() const override;
    Token startUpdates(UpdateListener listener) override;
    void stopUpdates(Token token) override;
    Token addAuthorizationListener(AuthorizationListener listener) override;
    void removeAuthorizationListener(Token token) override;

private:
    mutable std::mutex mutex_;
    bool servicesEnabled_ = false;
    AuthorizationStatus status_ = AuthorizationStatus::denied;
    std::optional<Location> fix_;
    Token next_ = 1;
    std::map<Token, AuthorizationListener> authorizationListeners_;
};

} // namespace platform
