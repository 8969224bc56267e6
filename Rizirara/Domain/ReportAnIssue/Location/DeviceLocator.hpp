#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "Platform/Location/LocationManager.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/LocatorProtocol.hpp"

namespace platform {
class Timer;
}

namespace rizirara {

// The locator over the platform's location service, named for the device
// rather than for one platform's location and map frameworks, which this
// desktop does not have. A position request
// starts updates and is answered by the first fix under 20 seconds old;
// every caller waiting at that moment gets it, once. Permission denied or
// restricted, location services off, or no fresh fix within kFixTimeout
// answers every waiting caller error_NO_LOCATION_SERVICE. Positions are never
// written to the log.
//
// Why it differs from a locator that keeps one pair of callbacks:
// - A later request does not take the answer from an earlier one: the first
//   caller's screen would otherwise keep its loading indicator for ever.
// - A request that cannot be served (no permission, services off) is answered
//   at once, and a request with no fresh fix is answered after kFixTimeout:
//   this platform's location manager reports no failures of its own, so
//   without the time-out a person indoors would wait without end.
// - Neither positions nor the formatted address are logged: they say where the
//   person is, and the debug log leaves the device with the logs.
// - formatAddress leads with the street line (number and street name), not
//   the house number alone: "12, Springfield" does not name the place the
//   person picked, and two results on different streets would read alike.
class DeviceLocator : public LocatorProtocol,
                      public platform::LocationManagerDelegate,
                      public std::enable_shared_from_this<DeviceLocator> {
public:
    // Searches the map for places; when none is installed the search fails
    // (this platform offers no map search of its own).
    using AddressSearcher = std::function<void(const std::string& text, const CoordinateRegion& region,
                                               std::function<void(std::optional<LocalSearchResponse>,
                                                                  std::optional<int> errorCode)> done)>;

    static constexpr double kFreshSeconds = 20.0;
    static constexpr double kFixTimeout = 30.0;

    static std::shared_ptr<DeviceLocator> sharedInstance();
    static std::shared_ptr<DeviceLocator> make(std::shared_ptr<platform::LocationProvider> provider = nullptr);

    void setAddressSearcher(AddressSearcher searcher);

    bool isGPSAvailable() override;
    void getCurrentLocationCoordinates(LocationBlock success, FailureBlock failure) override;
    void setRegion(const platform::Location& location, RegionBlock success) override;
    void addAnnotation(const MapPlacemark& placemark, AnnotationBlock success) override;
    std::string formatAddress(const MapPlacemark& placemark) override;
    void addressSearchWithText(const std::string& text, const CoordinateRegion& mapRegion, SearchBlock success,
                               FailureBlock failure) override;

    void locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) override;
    void locationManagerDidChangeAuthorization(platform::AuthorizationStatus status) override;

private:
    struct Waiting {
        LocationBlock success;
        FailureBlock failure;
    };
    explicit DeviceLocator(std::shared_ptr<platform::LocationManager> manager);
    bool isGPSEnabledAndAvailable();
    void failAllWaiting();

    std::shared_ptr<platform::LocationManager> locationManager_;
    // The one locator of the process is reached by position requests, fixes,
    // the time-out and the searcher's installation at start-up; the fixes and
    // the time-out come on the main queue, but a caller on another thread
    // must not find the waiting list or the searcher half changed.
    std::mutex mutex_;
    // Every caller waiting for a position, not one success and failure pair
    // that the latest request would replace (see above).
    std::vector<Waiting> waiting_;
    std::shared_ptr<platform::Timer> timeout_;
    AddressSearcher searcher_;
};

} // namespace rizirara
