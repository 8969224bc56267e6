#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Seconds taken off a token lifetime longer than this, so a token is renewed
// before the server stops accepting it.
inline constexpr double expirationOffset = 300.0;

// One session's token record as the token service answers it. Held in memory
// only; copied on assignment. Only `ttyl` can change after construction.
class OAuthEntity {
public:
    // Two-factor status of the sign-in.
    enum class TFAStatus {
        SUCCESS,
        FAILURE,
        ERROR,
        UNKNOWN,
    };

    // The record of a decoded token answer (a JSON object), or nothing when
    // "access_token" is not a text or "expires_in" is not a JSON number.
    static std::optional<OAuthEntity> fromData(const nlohmann::json& data);
    // A body whose top-level JSON value is a token answer object.
    static std::optional<OAuthEntity> parse(const std::string& responseData);

    // A record with this token and expiry exactly; no refresh token, no
    // lifetime, status UNKNOWN.
    OAuthEntity(std::string token, platform::TimePoint expiryTime);

    const std::string& accessToken() const { return accessToken_; }
    const std::optional<std::string>& refreshToken() const { return refreshToken_; }
    std::optional<double> ttyl() const { return ttyl_; }
    void setTtyl(std::optional<double> ttyl) { ttyl_ = ttyl; }
    // From when the token counts as expired; only stored, never tested here.
    platform::TimePoint expireDateTime() const { return expireDateTime_; }
    TFAStatus tfa_status() const { return tfa_status_; }

    bool operator==(const OAuthEntity&) const = default;

private:
    std::string accessToken_;
    std::optional<std::string> refreshToken_;
    std::optional<double> ttyl_;
    platform::TimePoint expireDateTime_;
    TFAStatus tfa_status_ = TFAStatus::UNKNOWN;
};

template <>
struct RawValues<OAuthEntity::TFAStatus> {
    static constexpr std::array<std::pair<OAuthEntity::TFAStatus, std::string_view>, 4> table{{
        {OAuthEntity::TFAStatus::SUCCESS, "success"},
        {OAuthEntity::TFAStatus::FAILURE, "failure"},
        {OAuthEntity::TFAStatus::ERROR, "error"},
        {OAuthEntity::TFAStatus::UNKNOWN, "unknown"},
    }};
};

} // namespace veltro
