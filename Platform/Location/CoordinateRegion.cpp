/*
 * Converts metre distances to degree spans, tests whether a point lies in a region, and measures
 * great-circle distance, all on a sphere of one fixed radius.
 */
#include "Platform/Location/CoordinateRegion.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

namespace {
constexpr double kEarthRadiusMetres = 6371008.8;
constexpr double kMetresPerDegreeLatitude = kEarthRadiusMetres * std::numbers::pi / 180.0;
double radians(double degrees) { return degrees * std::numbers::pi / 180.0; }
} // namespace

bool Coordinate::isValid() const {
    return std::isfinite(latitude) && std::isfinite(longitude) && latitude >= -90.0 && latitude <= 90.0 &&
           longitude >= -180.0 && longitude <= 180.0;
}

CoordinateRegion CoordinateRegion::withDistance(Coordinate center, double latitudinalMetres, double longitudinalMetres) {
    CoordinateRegion region{center, {}};
    region.span.latitudeDelta = std::max(0.0, latitudinalMetres) / kMetresPerDegreeLatitude;
    // Meridians converge toward the poles, so the same distance covers more degrees of longitude
    // there: at latitude 60 the cosine is 0.5 and the delta doubles. At a pole the divisor nears
    // zero, so the span becomes the full 360.
    const double cosine = std::cos(radians(center.latitude));
    region.span.longitudeDelta =
        cosine > 1e-9 ? std::min(360.0, std::max(0.0, longitudinalMetres) / (kMetresPerDegreeLatitude * cosine)) : 360.0;
    return region;
}

bool CoordinateRegion::contains(Coordinate coordinate) const {
    const double halfLatitude = span.latitudeDelta / 2.0;
    const double halfLongitude = span.longitudeDelta / 2.0;
    // Wraps the difference into -180..180 so a region can straddle the antimeridian: centre 179
    // and point -179 give -358 + 540 = 182, then 2 degrees.
    double dLon = std::fmod(coordinate.longitude - center.longitude + 540.0, 360.0) - 180.0;
    return std::abs(coordinate.latitude - center.latitude) <= halfLatitude && std::abs(dLon) <= halfLongitude;
}

double distanceInMetres(Coordinate from, Coordinate to) {
    const double dLat = radians(to.latitude - from.latitude);
    const double dLon = radians(to.longitude - from.longitude);
    const double a = std::sin(dLat / 2) * std::sin(dLat / 2) +
                     std::cos(radians(from.latitude)) * std::cos(radians(to.latitude)) * std::sin(dLon / 2) *
                         std::sin(dLon / 2);
    // Rounding can push a just above 1 for opposite points; the clamp keeps the square root from
    // yielding NaN.
    return kEarthRadiusMetres * 2.0 * std::atan2(std::sqrt(a), std::sqrt(std::max(0.0, 1.0 - a)));
}

} // namespace platform
