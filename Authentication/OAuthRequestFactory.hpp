#pragma once

#include <memory>
#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Domain/Environment/AuthTokenType.hpp"

namespace veltro {

// Builds the requests of the sign-in exchanges for the current environment.
// Each gives nullptr when the environment lacks the link or the client key the
// request needs. Gateway requests are marked for signing; the device-session
// request is not.
class OAuthRequestFactory {
public:
    // The client key of that kind in the current environment.
    static std::optional<std::string> clientKey(AuthTokenType type);

    // GET of the MagAuth link with the Mag client key and the current MDN
    // (digits only) as header fields.
    static std::shared_ptr<ConnectionRequest> magRequest();
    static std::shared_ptr<ConnectionRequest> loginRequest(const std::string& username, const std::string& password);
    // `kind` names the client key sent with the refresh token.
    static std::shared_ptr<ConnectionRequest> refreshRequest(const std::string& refreshToken, AuthTokenType kind);
    static std::shared_ptr<ConnectionRequest> logoutRequest(const std::string& accessToken);
    static std::shared_ptr<ConnectionRequest> authorizationRequest();
};

} // namespace veltro
