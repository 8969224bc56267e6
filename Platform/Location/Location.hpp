#pragma once

#include "Platform/Dispatch/Clock.hpp"

namespace platform {

// One position fix, as the phone's location service reports it.
struct Location {
    double latitude = 0.0;    // degrees
    double longitude = 0.0;   // degrees
    double altitude = 0.0;    // metres
    // Radius of uncertainty in metres; a negative value means the fix has no
    // valid horizontal position.
    double horizontalAccuracy = -1.0;
    double verticalAccuracy = -1.0;
    TimePoint timestamp{};    // when the fix was taken
};

// What the user allowed this application.
enum class AuthorizationStatus { notDetermined, restricted, denied, authorizedAlways, authorizedWhenInUse };

// authorizedAlways or authorizedWhenInUse.
constexpr bool isAuthorized(AuthorizationStatus status) {
    return status == AuthorizationStatus::authorizedAlways || status == AuthorizationStatus::authorizedWhenInUse;
}

} // namespace platform
