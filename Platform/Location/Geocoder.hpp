#pragma once

#include "Platform/Location/CoordinateRegion.hpp"
#include "Platform/Location/Place.hpp"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace platform {

// Why a geocoding request found nothing to say: no service, the network, or
// an answer it could not read. "No place for this text" is not an error: it
// is an empty list.
struct GeocodeError {
    enum class Kind { noService, network, badAnswer, cancelled };
    Kind kind = Kind::network;
    int code = 0;          // the transport's error code or the HTTP status
    std::string message;

    friend bool operator==(const GeocodeError&, const GeocodeError&) = default;
};

using GeocodeResult = std::variant<std::vector<Place>, GeocodeError>;

// Finds the places a typed text names (a ZIP code, a city, an address), and
// the place at a point of the map. Every request answers exactly once, never
// synchronously, on the main queue.
class Geocoder {
public:
    using Completion = std::function<void(GeocodeResult)>;

    virtual ~Geocoder() = default;

    // The places the text names, best first; `near` (the stretch of the map in
    // sight) puts places inside it first.
    virtual void geocode(const std::string& text, std::optional<CoordinateRegion> near, Completion completion) = 0;
    void geocode(const std::string& text, Completion completion) { geocode(text, std::nullopt, std::move(completion)); }
    // The place at the point (its street address, else the area around it);
    // an empty list where there is none.
    virtual void reverseGeocode(Coordinate point, Completion completion) = 0;

    // The process's geocoder: a SystemGeocoder without a service unless
    // another was installed.
    static std::shared_ptr<Geocoder> shared();
    // Installs one for the whole process (the application, tests); nullptr restores the default.
    static void setShared(std::shared_ptr<Geocoder> geocoder);
};

} // namespace platform
