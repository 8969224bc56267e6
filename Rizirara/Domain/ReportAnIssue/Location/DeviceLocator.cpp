/*
 * Answers position requests from the platform's location manager and prepares map regions, pins
 * and address text. A request joins waiting_ and starts the updates; a fresh fix, the time-out or
 * a refused permission then takes the whole list under mutex_ and calls the blocks after releasing
 * it. Whoever swaps the list out first answers it, so a late time-out finds nobody left. The
 * region and pin helpers answer before returning, while an address search goes to the installed
 * searcher.
 */
#include "Rizirara/Domain/ReportAnIssue/Location/DeviceLocator.hpp"

#include <cmath>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace rizirara {

using platform::AuthorizationStatus;

namespace {

std::shared_ptr<ErrorEntity> noLocationService() {
    return std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_NO_LOCATION_SERVICE);
}

} // namespace

std::shared_ptr<DeviceLocator> DeviceLocator::sharedInstance() {
    static const std::shared_ptr<DeviceLocator> instance = make();
    return instance;
}

// The delegate is set here and not in the constructor, because a shared_ptr to the locator exists
// only once construction is over. The constructor is private, hence new instead of make_shared.
std::shared_ptr<DeviceLocator> DeviceLocator::make(std::shared_ptr<platform::LocationProvider> provider) {
    auto locator = std::shared_ptr<DeviceLocator>(new DeviceLocator(platform::LocationManager::make(std::move(provider))));
    locator->locationManager_->setDelegate(locator);
    return locator;
}

DeviceLocator::DeviceLocator(std::shared_ptr<platform::LocationManager> manager)
    : locationManager_(std::move(manager)) {}

void DeviceLocator::setAddressSearcher(AddressSearcher searcher) {
    std::lock_guard lock(mutex_);
    searcher_ = std::move(searcher);
}

// An undecided permission counts as available when services are on: the request waits while the
// person decides, and a refusal reported through locationManagerDidChangeAuthorization then fails
// it.
bool DeviceLocator::isGPSEnabledAndAvailable() {
    const auto status = locationManager_->authorizationStatus();
    const bool enabled = locationManager_->locationServicesEnabled();
    if (status == AuthorizationStatus::notDetermined || !enabled) {
        locationManager_->requestWhenInUseAuthorization();
    }
    return enabled && status != AuthorizationStatus::denied && status != AuthorizationStatus::restricted;
}

bool DeviceLocator::isGPSAvailable() { return isGPSEnabledAndAvailable(); }

void DeviceLocator::getCurrentLocationCoordinates(LocationBlock success, FailureBlock failure) {
    if (!isGPSEnabledAndAvailable()) {
        if (failure) failure(noLocationService());
        return;
    }
    {
        std::lock_guard lock(mutex_);
        waiting_.push_back(Waiting{std::move(success), std::move(failure)});
        // One timer serves the whole waiting list. With kFixTimeout at 30, a request that joins 20
        // seconds after the first shares the last 10 seconds.
        if (!timeout_ || !timeout_->isValid()) {
            // The locator owns the timer, so a strong pointer in the timer's block would let the
            // two keep each other alive.
            std::weak_ptr<DeviceLocator> weak = weak_from_this();
            timeout_ = platform::Timer::scheduled(kFixTimeout, false, [weak](platform::Timer&) {
                if (auto locator = weak.lock()) locator->failAllWaiting();
            });
        }
    }
    locationManager_->startUpdatingLocation();
}

void DeviceLocator::failAllWaiting() {
    std::vector<Waiting> answered;
    {
        std::lock_guard lock(mutex_);
        // The swap leaves the member list empty, so a block called below may ask for a position
        // again and joins a new round instead of this one.
        answered.swap(waiting_);
        if (timeout_) timeout_->invalidate();
    }
    locationManager_->stopUpdatingLocation();
    for (auto& caller : answered) {
        if (caller.failure) caller.failure(noLocationService());
    }
}

void DeviceLocator::locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) {
    if (locations.empty()) return;
    const auto& newest = locations.back();
    const double age = std::chrono::duration<double>(platform::Clock::current()->now() - newest.timestamp).count();
    // fabs also turns away a fix stamped in the future, as after a clock change: 19.9 seconds
    // either way is accepted, 20.0 is not.
    if (std::fabs(age) >= kFreshSeconds) {
        return;  // an old fix: keep updating
    }
    veltro::showDebugMessage("Location Captured");
    std::vector<Waiting> answered;
    {
        std::lock_guard lock(mutex_);
        answered.swap(waiting_);
        if (timeout_) timeout_->invalidate();
    }
    locationManager_->stopUpdatingLocation();
    for (auto& caller : answered) {
        if (caller.success) caller.success(newest);
    }
}

void DeviceLocator::locationManagerDidChangeAuthorization(AuthorizationStatus status) {
    if (status == AuthorizationStatus::denied || status == AuthorizationStatus::restricted) {
        failAllWaiting();
    }
}

void DeviceLocator::setRegion(const platform::Location& location, RegionBlock success) {
    // A span of 0.05 degrees is about 5.5 km from north to south.
    if (success) success(CoordinateRegion{location.latitude, location.longitude, 0.05, 0.05});
}

void DeviceLocator::addAnnotation(const MapPlacemark& placemark, AnnotationBlock success) {
    PointAnnotation annotation;
    annotation.latitude = placemark.latitude;
    annotation.longitude = placemark.longitude;
    annotation.title = placemark.name;
    if (placemark.locality && placemark.administrativeArea) {
        annotation.subtitle = *placemark.locality + " " + *placemark.administrativeArea;
    }
    if (success) success(annotation);
}

// With every part present the result reads like "3100 N Clark St, Chicago, IL, 60657".
std::string DeviceLocator::formatAddress(const MapPlacemark& placemark) {
    std::string text;
    if (const auto street = placemark.streetLine()) text += *street + ", ";
    if (placemark.locality) text += *placemark.locality + ", ";
    if (placemark.administrativeArea) text += *placemark.administrativeArea;
    if (placemark.postalCode) text += ", " + *placemark.postalCode;
    return text;
}

void DeviceLocator::addressSearchWithText(const std::string& text, const CoordinateRegion& mapRegion,
                                          SearchBlock success, FailureBlock failure) {
    AddressSearcher searcher;
    {
        std::lock_guard lock(mutex_);
        // The searcher is copied and called without the lock, so one that answers at once may have
        // its callback use the locator again without blocking on mutex_.
        searcher = searcher_;
    }
    // The failure says so in the person's language; its code is the search's own.
    auto fail = [failure](int code) {
        if (failure) {
            failure(std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_EXTERNAL, std::to_string(code),
                                                  veltro::getLocalizedString("APPLE_ADDRESS_SEARCH_FAILURE")));
        }
    };
    if (!searcher) {
        fail(0);
        return;
    }
    searcher(text, mapRegion,
             [success, fail](std::optional<LocalSearchResponse> response, std::optional<int> errorCode) {
                 if (errorCode) {
                     fail(*errorCode);
                 } else if (response) {
                     if (success) success(std::move(response));
                 }
             });
}

} // namespace rizirara
