#pragma once

#include "Rizirara/Domain/ReportAnIssue/Location/DeviceLocator.hpp"
#include "Rizirara/Domain/ReportAnIssue/Location/MapPlacemark.hpp"

#include <functional>
#include <optional>

namespace veltro {

// The issue report's address search over the platform's geocoder: the places
// a typed text names, those in the stretch of the map in sight first, as map
// placemarks. A place without a position is left out; a geocoding failure
// fails the search with its code.
class GeocoderAddressSearcher {
public:
    static rizirara::DeviceLocator::AddressSearcher make();
    // Installs it on the shared locator (the map does as it opens).
    static void install();
    // The address at a point of the map, as a placemark at that point
    // itself; nothing when the places service knows none there or fails.
    // Only a click on the report's map asks it (see ZidizadeAddressPresenter);
    // the location services themselves turn no position into an address.
    static void placemarkAt(double latitude, double longitude,
                            std::function<void(std::optional<rizirara::MapPlacemark>)> done);
};

} // namespace veltro
