#pragma once

#include "Platform/Location/LocationProvider.hpp"

#include <memory>
#include <mutex>
#include <optional>
#include <vector>

namespace platform {

// Told of fixes and permission changes, always on the main queue.
class LocationManagerDelegate {
public:
    virtual ~LocationManagerDelegate() = default;
    virtual void locationManagerDidUpdateLocations(const std::vector<Location>& locations) {}
    virtual void locationManagerDidChangeAuthorization(AuthorizationStatus status) {}
};

// One client's handle on the location service, as the phone's location
// manager: each feature makes its own and sets its own delegate; all of them
// share the process's LocationProvider. Fixes and permission changes reach the
// delegate on the main queue; fixes arrive only while updating, and never
// while location services are off or the application is not authorised.
// Make through make(); thread-safe.
class LocationManager : public std::enable_shared_from_this<LocationManager> {
    struct Passkey {};

public:
    // `provider` defaults to LocationProvider::shared().
    static std::shared_ptr<LocationManager> make(std::shared_ptr<LocationProvider> provider = nullptr);
    LocationManager(Passkey, std::shared_ptr<LocationProvider> provider);
    ~LocationManager();
    LocationManager(const LocationManager&) = delete;
    LocationManager& operator=(const LocationManager&) = delete;

    bool locationServicesEnabled() const;
    AuthorizationStatus authorizationStatus() const;
    void requestWhenInUseAuthorization();

    // The service's most recent fix; nothing while services are off or the
    // application is not authorised.
    std::optional<Location> location() const;

    void setDelegate(std::weak_ptr<LocationManagerDelegate> delegate);
    std::shared_ptr<LocationManagerDelegate> delegate() const;

    void startUpdatingLocation();
    void stopUpdatingLocation();
    bool isUpdatingLocation() const;

private:
    void locationsArrived(const std::vector<Location>& locations);
    void authorizationChanged(AuthorizationStatus status);
    bool mayLocate() const;

    const std::shared_ptr<LocationProvider> provider_;
    mutable std::mutex mutex_;
    std::weak_ptr<LocationManagerDelegate> delegate_;
    std::optional<LocationProvider::Token> updates_;
    LocationProvider::Token authorizationToken_ = 0;
};

} // namespace platform
