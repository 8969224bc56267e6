#pragma once

#include "Platform/Location/Geocoder.hpp"

#include <string>

namespace platform {

// The desktop's geocoder: asks the places service at `serviceBase` (the
// Sandbox's "GET <base>/geocoding/v1/places?text=..."), through the process's
// transport. Without a base every request fails (noService).
class SystemGeocoder final : public Geocoder {
public:
    explicit SystemGeocoder(std::string serviceBase = {});

    void geocode(const std::string& text, std::optional<CoordinateRegion> near, Completion completion) override;
    using Geocoder::geocode;

    const std::string& serviceBase() const { return base_; }

    // Reads the service's answer body ({"places": [...]}); an error for a
    // body that is not one.
    static GeocodeResult parseAnswer(const std::string& body);

private:
    std::string base_;
};

} // namespace platform
