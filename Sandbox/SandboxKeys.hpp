#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Domain/Environment/AuthTokenType.hpp"

namespace sandbox {

// The keys the carrier shares with the client of the Sandbox environment: the
// API key name of the authorization value, the gateway's keyed-hash key record,
// the client keys of the three token kinds, and the push-registration key.
struct SandboxKeys {
    std::string apiKeyName;
    std::string keyedHashKey;
    std::string loginClientKey;
    std::string magClientKey;
    std::string biometricsClientKey;
    // The push-registration service's signing key (used as text).
    std::string xrkHMACKey;

    // The build settings' values for the groups of the environment "Sandbox"
    // of this build kind's environment list; empty texts when the list or the
    // environment is missing (every key check then fails).
    static SandboxKeys fromBuildSettings();

    const std::string& clientKey(veltro::AuthTokenType type) const;
    // The token kind whose client key this is; nothing for an unknown or empty key.
    std::optional<veltro::AuthTokenType> kindOfClientKey(const std::string& key) const;
};

} // namespace sandbox
