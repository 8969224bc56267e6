/*
 * Adapts the platform's geocoder to the placemark type of the issue report, in both directions. A
 * text search goes through the function that install() puts on the shared locator, while a point
 * on the map is looked up directly with placemarkAt(). Both turn places into placemarks through
 * one helper, and both report back through a callback.
 */
#include "CorvanaApp/Carrier/Presentation/ReportIssue/GeocoderAddressSearcher.hpp"

#include "Platform/Location/Geocoder.hpp"

#include <variant>

namespace veltro {

namespace {

// The position is passed in because its source differs: a text search gives the place's own
// coordinate, a lookup by point gives the point that was asked for.
rizirara::MapPlacemark placemarkOf(const platform::Place& place, double latitude, double longitude) {
    rizirara::MapPlacemark placemark;
    placemark.latitude = latitude;
    placemark.longitude = longitude;
    placemark.name = place.name;
    placemark.thoroughfare = place.thoroughfare;
    placemark.subThoroughfare = place.subThoroughfare;
    placemark.locality = place.locality;
    placemark.administrativeArea = place.administrativeArea;
    placemark.postalCode = place.postalCode;
    placemark.countryCode = place.countryCode;
    return placemark;
}

} // namespace

rizirara::DeviceLocator::AddressSearcher GeocoderAddressSearcher::make() {
    return [](const std::string& text, const rizirara::CoordinateRegion& region, auto done) {
        const platform::CoordinateRegion near{{region.centerLatitude, region.centerLongitude},
                                              {region.latitudeDelta, region.longitudeDelta}};
        platform::Geocoder::shared()->geocode(text, near, [done](platform::GeocodeResult result) {
            // The answer holds either an error or a list, so done gets either a code or a
            // response, never both.
            if (const auto* error = std::get_if<platform::GeocodeError>(&result)) {
                done(std::nullopt, error->code);
                return;
            }
            rizirara::LocalSearchResponse response;
            for (const auto& place : std::get<std::vector<platform::Place>>(result)) {
                // The coordinate is optional and is read just below. Three places of which one has
                // none give two items; if none has one, the search still succeeds, with an empty
                // list.
                if (!place.coordinate) continue;
                response.mapItems.push_back(placemarkOf(place, place.coordinate->latitude, place.coordinate->longitude));
            }
            done(std::move(response), std::nullopt);
        });
    };
}

void GeocoderAddressSearcher::install() { rizirara::DeviceLocator::sharedInstance()->setAddressSearcher(make()); }

void GeocoderAddressSearcher::placemarkAt(double latitude, double longitude,
                                          std::function<void(std::optional<rizirara::MapPlacemark>)> done) {
    platform::Geocoder::shared()->reverseGeocode(
        {latitude, longitude}, [latitude, longitude, done = std::move(done)](platform::GeocodeResult result) {
            const auto* places = std::get_if<std::vector<platform::Place>>(&result);
            // get_if gives null when the result holds an error, so a failure and an empty list end
            // alike, with no placemark.
            if (!places || places->empty()) {
                done(std::nullopt);
                return;
            }
            // Only the first place counts. Asked at 40.0, -75.0, the placemark carries exactly
            // that point, even if the place found lies at 40.1.
            done(placemarkOf(places->front(), latitude, longitude));
        });
}

} // namespace veltro
