#pragma once

#include "Platform/Location/CoordinateRegion.hpp"

#include <optional>
#include <string>

namespace platform {

// A place a geocoder found for a text: its name and address parts, each
// absent when the service does not know it, and its position when it has one.
struct Place {
    std::optional<std::string> name;
    std::optional<Coordinate> coordinate;
    std::optional<std::string> subThoroughfare{};     // house number
    std::optional<std::string> thoroughfare{};        // street
    std::optional<std::string> locality{};            // city
    std::optional<std::string> administrativeArea{};  // state
    std::optional<std::string> postalCode{};
    std::optional<std::string> countryCode{};

    friend bool operator==(const Place&, const Place&) = default;
};

} // namespace platform
