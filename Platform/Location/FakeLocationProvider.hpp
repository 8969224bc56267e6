#pragma once

#include "Platform/Location/LocationProvider.hpp"

#include <mutex>

#include "Platform/System/ObserverList.hpp"

namespace platform {

// A scriptable location service for tests: services on, permission not yet
// decided and no fix until set. Listeners are called synchronously on the
// thread that scripts the change.
class FakeLocationProvider final : public LocationProvider {
public:
    bool locationServicesEnabled() const override;
    AuthorizationStatus authorizationStatus() const override;
    void requestWhenInUseAuthorization() override;
    std::optional<Location> lastLocation() const override;
    Token startUpdates(UpdateListener listener) override;
    void stopUpdates(Token token) override;
    Token addAuthorizationListener(AuthorizationListener listener) override;
    void removeAuthorizationListener(Token token) override;

    void setLocationServicesEnabled(bool enabled);
    // Tells the authorization listeners when the status changes.
    void setAuthorizationStatus(AuthorizationStatus status);
    // What the user answers the next permission request with (nothing: the
    // request goes unanswered).
    void setAuthorizationAnswer(std::optional<AuthorizationStatus> answer);
    int authorizationRequestCount() const;
    void setLastLocation(std::optional<Location> location);

    // Hands the fixes to every listener that is started and keeps the last
    // one as lastLocation(); false when nobody listened.
    bool deliver(const std::vector<Location>& locations);
    bool deliver(const Location& location) { return deliver(std::vector<Location>{location}); }
    // Listeners started and not stopped.
    std::size_t updatingCount() const;
    // Every startUpdates() so far.
    int startCount() const;

private:
    mutable std::mutex mutex_;
    bool enabled_ = true;
    AuthorizationStatus status_ = AuthorizationStatus::notDetermined;
    std::optional<AuthorizationStatus> answer_;
    int requests_ = 0;
    std::optional<Location> last_;
    int starts_ = 0;
    ObserverList<UpdateListener> updates_;
    ObserverList<AuthorizationListener> authorization_;
};

} // namespace platform
