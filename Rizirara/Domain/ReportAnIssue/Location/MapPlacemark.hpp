#pragma once

#include <optional>
#include <string>

namespace rizirara {

// A place found by the map's address search; every field but the
// coordinate may be missing.
struct MapPlacemark {
    double latitude = 0;
    double longitude = 0;
    std::optional<std::string> name;
    std::optional<std::string> thoroughfare;     // street name
    std::optional<std::string> subThoroughfare;  // house number
    std::optional<std::string> locality;         // city
    std::optional<std::string> administrativeArea;
    std::optional<std::string> postalCode;
    std::optional<std::string> countryCode;      // two letters

    // The street line as a letter is addressed: "3100 N Clark St"; the house
    // number alone when the street is missing, nothing when both are.
    std::optional<std::string> streetLine() const {
        if (subThoroughfare && thoroughfare) return *subThoroughfare + " " + *thoroughfare;
        return thoroughfare ? thoroughfare : subThoroughfare;
    }
};

} // namespace rizirara
