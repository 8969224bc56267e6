#pragma once

#include <functional>
#include <memory>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/OAuthEntity.hpp"

namespace veltro {

class ConnectionRequest;
class ConnectionResponse;

// Sends the sign-in exchanges and turns their outcome into values: a 2xx
// answer goes to `success`; anything else becomes the server's ErrorEntity
// (MuleErrorEntity::parse), so a failure carries the gateway's error code.
// Answers arrive on the queue that was current when the request started.
class OAuthTokenService {
public:
    enum class Pipeline {
        plain,    // ConnectionManager: the caller's header fields only
        gateway,  // MuleConnectionManager: gateway header set, signed
    };

    using ResponseSuccess = std::function<void(std::shared_ptr<ConnectionResponse>)>;
    using TokenSuccess = std::function<void(OAuthEntity)>;
    using Failure = std::function<void(std::shared_ptr<ErrorEntity>)>;

    // A null request fails at once with error_INTERNAL.
    static void send(std::shared_ptr<ConnectionRequest> request, Pipeline pipeline, ResponseSuccess success,
                     Failure failure);

    // As send(); a 2xx answer that is not a token answer (or, with
    // `requireRefreshToken`, one without a refresh token) fails with error_PARSER.
    static void requestToken(std::shared_ptr<ConnectionRequest> request, Pipeline pipeline,
                             bool requireRefreshToken, TokenSuccess success, Failure failure);

    // Failures found here: no code, no message, status 999.
    static std::shared_ptr<ErrorEntity> internalError();
    static std::shared_ptr<ErrorEntity> parserError();
};

} // namespace veltro
