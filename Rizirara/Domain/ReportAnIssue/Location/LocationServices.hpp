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


    bool isGPSAvailable() { return locationServices->isGPSAvailable(); }
    void getCurrentLocationCoordinates(LocatorProtocol::LocationBlock success, FailureBlock failure) {
        locationServices->getCurrentLocationCoordinates(std::move(success), std::move(failure));
    }
    void setRegion(const platform::Location& location, LocatorProtocol::RegionBlock success) {
        locationServices->setRegion(location, std::move(success));
    }
    void addAnnotation(const MapPlacemark& placemark, LocatorProtocol::AnnotationBlock success) {
        locationServices->addAnnotation(placemark, std::move(success));
    }
    std::string formatAddress(const MapPlacemark& placemark) { return locationServices->formatAddress(placemark); }
    void addressSearchWithText(const std::string& text, const CoordinateRegion& mapRegion,
                               LocatorProtocol::SearchBlock success, FailureBlock failure) {
        locationServices->addressSearchWithText(text, mapRegion, std::move(success), std::move(failure));
    }

    // The locator every call goes to; replaceable, as a field.
    std::shared_ptr<LocatorProtocol> locationServices;
};

} // namespace rizirara
