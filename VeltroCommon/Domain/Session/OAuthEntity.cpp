#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace veltro {

namespace {

// `start` moved by `seconds`, held to the range a time point can carry: a
// server may send any number as the lifetime.
platform::TimePoint offsetBy(platform::TimePoint start, double seconds) {
    using Micros = platform::TimePoint::duration;
    const double startMicros = static_cast<double>(start.time_since_epoch().count());
    // Doubles next to the int64 limits round outwards; stay a little inside.
    const double limit = static_cast<double>(std::numeric_limits<Micros::rep>::max()) * 0.999;
    const double target = std::clamp(startMicros + seconds * 1e6, -limit, limit);
    return platform::TimePoint(Micros(static_cast<Micros::rep>(std::llround(target))));
}

} // namespace

OAuthEntity::OAuthEntity(std::string token, platform::TimePoint expiryTime)
    : accessToken_(std::move(token)), expireDateTime_(expiryTime) {}

std::optional<OAuthEntity> OAuthEntity::fromData(const nlohmann::json& data) {
    if (!data.is_object()) {
        return std::nullopt;
    }
    const auto token = data.find("access_token");
    if (token == data.end() || !token->is_string()) {
        return std::nullopt;
    }
    // A quoted number is text, not a lifetime.
    const auto expiresIn = data.find("expires_in");
    if (expiresIn == data.end() || !expiresIn->is_number()) {
        return std::nullopt;
    }
    const double lifetime = expiresIn->get<double>();

    const platform::TimePoint now = platform::Clock::current()->now();
    const double ahead = lifetime > expirationOffset ? lifetime - expirationOffset : lifetime;
    OAuthEntity entity(token->get<std::string>(), offsetBy(now, ahead));

    const auto refresh = data.find("refresh_token");
    if (refresh != data.end() && refresh->is_string()) {
        entity.refreshToken_ = refresh->get<std::string>();
    }
    entity.ttyl_ = lifetime;

    const auto status = data.find("tfa_status");
    const std::string statusText = status != data.end() && status->is_string() ? status->get<std::string>() : "";
    entity.tfa_status_ = fromRawValue<TFAStatus>(statusText).value_or(TFAStatus::UNKNOWN);
    return entity;
}

std::optional<OAuthEntity> OAuthEntity::parse(const std::string& responseData) {
    const auto document = BaseEntity::parseJSON(responseData, JSONReadingOptions{.fragmentsAllowed = true});
    if (!document || !document->is_object()) {
        return std::nullopt;
    }
    return fromData(*document);
}

} // namespace veltro
