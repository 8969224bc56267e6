/*
 * Works out its location state from one setting string, by default the VELTRO_LOCATION environment
 * variable, then serves it under a mutex. The setting either leaves permission open, in which case
 * the first request is denied, or grants it together with a fix. Update and authorization
 * listeners draw tokens from one counter, but only the latter are stored.
 */
#include "Platform/Location/SystemLocationProvider.hpp"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <vector>

namespace platform {

namespace {

std::optional<double> number(std::string_view text) {
    double value = 0;
    const auto* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    // The whole text must be a number, so "37.5x", " 37.5" and an empty text are refused.
    // from_chars also accepts "inf" and "nan", which the finite check turns away.
    if (error != std::errc() || at != end || !std::isfinite(value)) return std::nullopt;
    return value;
}

// "<latitude>,<longitude>" within the earth's ranges.
std::optional<Location> fixOf(std::string_view text) {
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    const auto latitude = number(text.substr(0, comma));
    // A second comma stays in this part and makes number() refuse it.
    const auto longitude = number(text.substr(comma + 1));
    if (!latitude || !longitude || std::abs(*latitude) > 90 || std::abs(*longitude) > 180) return std::nullopt;
    Location fix;
    fix.latitude = *latitude;
    fix.longitude = *longitude;
    // Left at its default of -1, the accuracy would mark the position as invalid.
    fix.horizontalAccuracy = 10;
    return fix;
}

std::optional<std::string> environmentSetting() {
    const char* value = std::getenv("VELTRO_LOCATION");
    if (!value) return std::nullopt;
    return std::string(value);
}

} // namespace

SystemLocationProvider::SystemLocationProvider() : SystemLocationProvider(environmentSetting()) {}

SystemLocationProvider::SystemLocationProvider(const std::optional<std::string>& setting) {
    // An unset variable is treated like an empty one: neither branch matches and the members keep
    // their initial values.
    const std::string_view text = setting ? std::string_view(*setting) : std::string_view();
    constexpr std::string_view granted = "granted:";
    if (text == "not-asked") {
        servicesEnabled_ = true;
        status_ = AuthorizationStatus::notDetermined;
    } else if (text.starts_with(granted)) {
        // "granted:37.5,-122.25" loses its 8-character prefix and gives a fix. With "granted:95,0"
        // the latitude is out of range, so permission is not granted either.
        if (auto fix = fixOf(text.substr(granted.size()))) {
            servicesEnabled_ = true;
            status_ = AuthorizationStatus::authorizedWhenInUse;
            fix_ = fix;
        }
    }
}

bool SystemLocationProvider::locationServicesEnabled() const {
    std::lock_guard lock(mutex_);
    return servicesEnabled_;
}

AuthorizationStatus SystemLocationProvider::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void SystemLocationProvider::requestWhenInUseAuthorization() {
    std::vector<AuthorizationListener> listeners;
    {
        std::lock_guard lock(mutex_);
        // Only the first request in the undecided state changes anything; later ones return here
        // without telling the listeners.
        if (status_ != AuthorizationStatus::notDetermined) return;
        status_ = AuthorizationStatus::denied;
        // Copied so that the calls below run without the lock, letting a listener remove itself or
        // query the status.
        for (const auto& [token, listener] : authorizationListeners_) listeners.push_back(listener);
    }
    for (const auto& listener : listeners) {
        if (listener) listener(AuthorizationStatus::denied);
    }
}

std::optional<Location> SystemLocationProvider::lastLocation() const {
    std::lock_guard lock(mutex_);
    return fix_;
}

LocationProvider::Token SystemLocationProvider::startUpdates(UpdateListener listener) {
    std::optional<Location> fix;
    Token token = 0;
    {
        std::lock_guard lock(mutex_);
        token = next_++;
        fix = fix_;
    }
    // The listener hears the fix once, on the caller's thread and before the caller has the token,
    // so it cannot rely on the token yet.
    if (fix && listener) listener({*fix});
    return token;
}

// Nothing to undo, since startUpdates() keeps no listener.
void SystemLocationProvider::stopUpdates(Token) {}

LocationProvider::Token SystemLocationProvider::addAuthorizationListener(AuthorizationListener listener) {
    std::lock_guard lock(mutex_);
    const Token token = next_++;
    authorizationListeners_[token] = std::move(listener);
    return token;
}

void SystemLocationProvider::removeAuthorizationListener(Token token) {
    std::lock_guard lock(mutex_);
    authorizationListeners_.erase(token);
}

} // namespace platform
