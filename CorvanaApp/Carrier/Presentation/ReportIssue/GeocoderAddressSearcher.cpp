#include "CorvanaApp/Carrier/Presentation/ReportIssue/GeocoderAddressSearcher.hpp"

#include "Platform/Location/Geocoder.hpp"

#include <variant>

namespace veltro {

rizirara::DeviceLocator::AddressSearcher GeocoderAddressSearcher::make() {
    return [](const std::string& text, const rizirara::CoordinateRegion& region, auto done) {
        const platform::CoordinateRegion near{{region.centerLatitude, region.centerLongitude},
                                              {region.latitudeDelta, region.longitudeDelta}};
        platform::Geocoder::shared()->geocode(text, near, [done](platform::GeocodeResult result) {
            if (const auto* error = std::get_if<platform::GeocodeError>(&result)) {
                done(std::nullopt, error->code);
                return;
            }
            rizirara::LocalSearchResponse response;
            for (const auto& place : std::get<std::vector<platform::Place>>(result)) {
                if (!place.coordinate) continue;
                rizirara::MapPlacemark placemark;
                placemark.latitude = place.coordinate->latitude;
                placemark.longitude = place.coordinate->longitude;
                placemark.name = place.name;
                placemark.thoroughfare = place.thoroughfare;
                placemark.subThoroughfare = place.subThoroughfare;
                placemark.locality = place.locality;
                placemark.administrativeArea = place.administrativeArea;
                placemark.postalCode = place.postalCode;
                placemark.countryCode = place.countryCode;
                response.mapItems.push_back(std::move(placemark));
            }
            done(std::move(response), std::nullopt);
        });
    };
}

void GeocoderAddressSearcher::install() { rizirara::DeviceLocator::sharedInstance()->setAddressSearcher(make()); }

} // namespace veltro
