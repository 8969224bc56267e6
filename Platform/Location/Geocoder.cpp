/*
 * Keeps one process-wide geocoder in SharedService, with a factory that makes a SystemGeocoder
 * built without a base link.
 */
#include "Platform/Location/Geocoder.hpp"

#include "Platform/Location/SystemGeocoder.hpp"
#include "Platform/System/SharedService.hpp"

namespace platform {

std::shared_ptr<Geocoder> Geocoder::shared() {
    return SharedService<Geocoder>::get([] { return std::make_shared<SystemGeocoder>(); });
}

void Geocoder::setShared(std::shared_ptr<Geocoder> geocoder) { SharedService<Geocoder>::set(std::move(geocoder)); }

} // namespace platform
