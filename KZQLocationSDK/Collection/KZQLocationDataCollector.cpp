#include "KZQLocationSDK/Collection/KZQLocationDataCollector.hpp"

#include <chrono>
#include <utility>

#include "KZQLocationSDK/Storage/Model/ModelObjects/KZQLocationData.hpp"
#include "KZQLocationSDK/Support/KZQFormat.hpp"
#include "KZQLocationSDK/Support/KZQLLogger.hpp"
#include "Platform/Dispatch/Clock.hpp"
#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Text/TimeZone.hpp"

namespace kzq {

bool KZQLocationDataCollector::canUseLocation(const std::optional<platform::Location>& location) {
    if (!location || location->horizontalAccuracy < 0) {
        return false;
    }
    const double age =
        std::chrono::duration<double>(platform::Clock::current()->now() - location->timestamp).count();
    return age < kMaximumAgeSeconds && location->horizontalAccuracy <= kMaximumAccuracyMetres;
}

std::optional<platform::WiFiNetworkInfo> KZQLocationDataCollector::fetchSSIDInfo() {
    auto networks = platform::WiFiNetworks::shared();
    std::optional<platform::WiFiNetworkInfo> info;
    for (const auto& name : networks->supportedInterfaces()) {
        info = networks->currentNetwork(name);
        if (info) {
            break;
        }
    }
    return info;
}

// The desktop's location manager is one client's handle on the process's one
// location service (which every handle shares), safe to drive from any
// thread, with fixes told on the main queue. So each collector holds its own
// handle and drives it from its queue: stopping one handle never stops
// another feature's updates, and a collector let go takes its handle, and
// with it its updates and its place as delegate, along.
std::shared_ptr<platform::LocationManager> KZQLocationDataCollector::locationManager() {
    std::lock_guard lock(stateMutex_);
    if (!locationManager_) {
        locationManager_ = platform::LocationManager::make();
    }
    return locationManager_;
}

bool KZQLocationDataCollector::isWaiting() const {
    std::lock_guard lock(stateMutex_);
    return !waiting_.empty();
}

void KZQLocationDataCollector::collectSpecificDataTypeWithCompletion(DataCompletion completion) {
    std::weak_ptr<KZQDataCollector> weak = weak_from_this();
    backgroundQueue()->async([weak, completion = std::move(completion)]() mutable {
        if (auto self = std::static_pointer_cast<KZQLocationDataCollector>(weak.lock())) {
            self->beginReport(std::move(completion));
        }
    });
}

void KZQLocationDataCollector::beginReport(DataCompletion completion) {
    std::uint64_t report = 0;
    {
        std::lock_guard lock(stateMutex_);
        waiting_.push_back(std::move(completion));
        if (waiting_.size() > 1) {
            KZQLLogD("KZQLocationDataCollector: a request is already in progress; it shares that report.");
            return;
        }
        report = ++report_;
    }
    auto manager = locationManager();
    if (!manager->locationServicesEnabled() || !platform::isAuthorized(manager->authorizationStatus())) {
        complete("no location permissions");
        return;
    }
    if (auto cached = manager->location(); canUseLocation(cached)) {
        {
            std::lock_guard lock(stateMutex_);
            lastKnownLocation_ = cached;
        }
        KZQLLogD("KZQLocationDataCollector: location is known. No need for GPS.");
        complete("cached location found");
        return;
    }
    std::weak_ptr<KZQDataCollector> weak = weak_from_this();
    backgroundQueue()->asyncAfter(kTimeoutSeconds, [weak, report] {
        auto self = std::static_pointer_cast<KZQLocationDataCollector>(weak.lock());
        if (!self) {
            return;
        }
        {
            std::lock_guard lock(self->stateMutex_);
            if (self->report_ != report || self->waiting_.empty()) {
                return;  // its report has completed already
            }
        }
        self->complete("timeout");
    });
    KZQLLogD("KZQLocationDataCollector: getting the location using GPS...");
    startUpdatingLocation();
}

void KZQLocationDataCollector::locationManagerDidUpdateLocations(const std::vector<platform::Location>& locations) {
    if (locations.empty()) {
        return;
    }
    std::weak_ptr<KZQDataCollector> weak = weak_from_this();
    backgroundQueue()->async([weak, location = locations.back()] {
        auto self = std::static_pointer_cast<KZQLocationDataCollector>(weak.lock());
        if (!self) {
            return;
        }
        {
            std::lock_guard lock(self->stateMutex_);
            // A fix that arrives after its report never rides along with a later one.
            if (self->waiting_.empty()) {
                return;
            }
            self->lastKnownLocation_ = location;
        }
        if (canUseLocation(location)) {
            self->stopUpdatingLocation();
            self->complete("good location received");
        }
    });
}

void KZQLocationDataCollector::complete(const std::string& reason) {
    std::vector<DataCompletion> waiting;
    std::optional<platform::Location> location;
    {
        std::lock_guard lock(stateMutex_);
        if (waiting_.empty()) {
            return;
        }
        waiting.swap(waiting_);
        location = std::exchange(lastKnownLocation_, std::nullopt);
        ++report_;
    }
    stopUpdatingLocation();
    KZQLLogD("KZQLocationDataCollector: completing the report (" + reason + ")");

    // Permission may have been taken back while the report waited.
    auto manager = locationManager();
    if (!manager->locationServicesEnabled() || !platform::isAuthorized(manager->authorizationStatus())) {
        location.reset();
    }
    auto data = std::make_shared<KZQLocationData>();
    if (location) {
        data->geoSource = "GPS";
        data->latitude = KZQFormat::fixed(location->latitude);
        data->longitude = KZQFormat::fixed(location->longitude);
        data->accuracy = KZQFormat::fixed(location->horizontalAccuracy);
        data->elevation = KZQFormat::fixed(location->altitude);
        data->lastCaptureTimestamp = location->timestamp;
        if (auto network = fetchSSIDInfo()) {
            data->wifiSsid = network->ssid;
            data->wifiBssid = network->bssid;
        }
    }
    data->lastCaptureUtcOffset = std::to_string(platform::TimeZone::currentSecondsFromGMT());
    for (std::size_t i = 0; i < waiting.size(); ++i) {
        if (waiting[i]) {
            // Each record gets a part of its own.
            waiting[i](i == 0 ? data : std::make_shared<KZQLocationData>(*data));
        }
    }
}

void KZQLocationDataCollector::startUpdatingLocation() {
    KZQLLogD("KZQLocation Starting location updates...");
    auto manager = locationManager();
    manager->setDelegate(std::dynamic_pointer_cast<platform::LocationManagerDelegate>(shared_from_this()));
    manager->startUpdatingLocation();
}

void KZQLocationDataCollector::stopUpdatingLocation() {
    KZQLLogD("KZQLocation Stopping location updates...");
    auto manager = locationManager();
    manager->stopUpdatingLocation();
    manager->setDelegate({});
}

} // namespace kzq
