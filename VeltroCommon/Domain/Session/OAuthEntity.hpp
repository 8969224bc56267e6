#pragma once

#include <string>

#include "Platform/Dispatch/Clock.hpp"

namespace veltro {

// One session's token record, held in memory only.
struct OAuthEntity {
    OAuthEntity(std::string token, platform::TimePoint expiryTime)
        : accessToken(std::move(token)), expireDateTime(expiryTime) {}

    std::string accessToken;
    // From when the token counts as expired; only stored.
    platform::TimePoint expireDateTime;

    bool operator==(const OAuthEntity&) const = default;
};

} // namespace veltro
