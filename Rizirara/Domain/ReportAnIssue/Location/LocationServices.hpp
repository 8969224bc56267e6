#pragma once

#include <memory>

#include "Rizirara/Domain/ReportAnIssue/Location/LocatorProtocol.hpp"

namespace rizirara {

// The one entry of the issue reporting screens to the position and the map;
// forwards every call to its locator unchanged.
class LocationServices {
public:
    static const std::shared_ptr<LocationServices>& sharedInstance();

    LocationServices();  // over DeviceLocator::sharedInstance()
    explicit LocationServices(std::shared_ptr<LocatorProtocol> locator);

    std::shared_ptr<LocatorProtocol> locationServices() const { return locationServices_; }
    void setLocationServices(std::shared_ptr<LocatorProtocol> locator) { locationServices_ = std::move(locator); }

    bool isGPSAvailable() { return locationServices_->isGPSAvailable(); }
    void getCurrentLocationCoordinates(LocatorProtocol::LocationBlock success, FailureBlock failure) {
        locationServices_->getCurrentLocationCoordinates(std::move(success), std::move(failure));
    }
    void setRegion(const platform::Location& location, LocatorProtocol::RegionBlock success) {
        locationServices_->setRegion(location, std::move(success));
    }
    void addAnnotation(const MapPlacemark& placemark, LocatorProtocol::AnnotationBlock success) {
        locationServices_->addAnnotation(placemark, std::move(success));
    }
    std::string formatAddress(const MapPlacemark& placemark) { return locationServices_->formatAddress(placemark); }
    void addressSearchWithText(const std::string& text, const CoordinateRegion& mapRegion,
                               LocatorProtocol::SearchBlock success, FailureBlock failure) {
        locationServices_->addressSearchWithText(text, mapRegion, std::move(success), std::move(failure));
    }

private:
    std::shared_ptr<LocatorProtocol> locationServices_;
};

} // namespace rizirara
