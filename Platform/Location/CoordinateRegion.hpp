#pragma once

namespace platform {

// A point on the earth in degrees (WGS 84).
struct Coordinate {
    double latitude = 0.0;
    double longitude = 0.0;

    // Latitude within -90..90 and longitude within -180..180, both finite.
    bool isValid() const;

    friend constexpr bool operator==(const Coordinate&, const Coordinate&) = default;
};

// The extent of a region in degrees, north-south and east-west.
struct CoordinateSpan {
    double latitudeDelta = 0.0;
    double longitudeDelta = 0.0;

    friend constexpr bool operator==(const CoordinateSpan&, const CoordinateSpan&) = default;
};

// The stretch of the map in sight: a centre and a span.
struct CoordinateRegion {
    Coordinate center;
    CoordinateSpan span;

    // A region centred on `center` spanning the given distances in metres
    // (north-south, east-west).
    static CoordinateRegion withDistance(Coordinate center, double latitudinalMetres, double longitudinalMetres);
    // Whether the coordinate lies inside (edges included).
    bool contains(Coordinate coordinate) const;

    friend constexpr bool operator==(const CoordinateRegion&, const CoordinateRegion&) = default;
};

// The great-circle distance between two points in metres.
double distanceInMetres(Coordinate from, Coordinate to);

} // namespace platform
