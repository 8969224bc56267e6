#pragma once

#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

#include "VeltroCommon/Domain/Environment/AuthTokenType.hpp"

namespace veltro {

// The client key of one sign-in token kind.
struct AuthToken {
    AuthTokenType authTokenType;
    std::string clientKey;

    // "authTokenType" must be the text of a token kind and "clientKey" a text;
    // nothing otherwise.
    static std::optional<AuthToken> fromData(const nlohmann::json& data);
};

} // namespace veltro
