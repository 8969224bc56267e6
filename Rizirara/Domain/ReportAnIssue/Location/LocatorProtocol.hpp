#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Location/Location.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"

namespace rizirara {

// A map area: its centre and its span, in degrees.
struct CoordinateRegion {
    double centerLatitude = 0;
    double centerLongitude = 0;
    double latitudeDelta = 0;
    double longitudeDelta = 0;
};

// A pin on the map.
struct PointAnnotation {
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
};

// The places an address search found.
struct LocalSearchResponse {
    std::vector<MapPlacemark> mapItems;
};

// What the issue reporting screens need of the device's position and the map.
class LocatorProtocol {
public:
    using LocationBlock = std::function<void(platform::Location)>;
    using RegionBlock = std::function<void(CoordinateRegion)>;
    using AnnotationBlock = std::function<void(PointAnnotation)>;
    using SearchBlock = std::function<void(std::optional<LocalSearchResponse>)>;

    virtual ~LocatorProtocol() = default;
    // Whether a position can be asked for (may raise the permission prompt).
    virtual bool isGPSAvailable() = 0;
    // The current position, later, through exactly one of the callbacks.
    virtual void getCurrentLocationCoordinates(LocationBlock success, FailureBlock failure) = 0;
    // Answers before returning.
    virtual void setRegion(const platform::Location& location, RegionBlock success) = 0;
    virtual void addAnnotation(const MapPlacemark& placemark, AnnotationBlock success) = 0;
    virtual std::string formatAddress(const MapPlacemark& placemark) = 0;
    // Places matching a free text near a region, later, through one of the callbacks.
    virtual void addressSearchWithText(const std::string& text, const CoordinateRegion& mapRegion,
                                       SearchBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
