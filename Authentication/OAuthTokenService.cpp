#include "Authentication/OAuthTokenService.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Domain/Errors/MuleErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace veltro {

std::shared_ptr<ErrorEntity> OAuthTokenService::internalError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_INTERNAL);
}

std::shared_ptr<ErrorEntity> OAuthTokenService::parserError() {
    return std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER);
}

void OAuthTokenService::send(std::shared_ptr<ConnectionRequest> request, Pipeline pipeline, ResponseSuccess success,
                             Failure failure) {
    if (!request) {
        if (failure) {
            failure(internalError());
        }
        return;
    }
    // The manager keeps itself alive until it has delivered the outcome.
    std::shared_ptr<ConnectionManager> manager = pipeline == Pipeline::gateway
                                                     ? std::make_shared<MuleConnectionManager>()
                                                     : std::make_shared<ConnectionManager>();
    manager->sendRequest(
        std::move(request),
        [success = std::move(success)](std::shared_ptr<ConnectionResponse> response) {
            if (success) {
                success(std::move(response));
            }
        },
        [failure = std::move(failure)](std::shared_ptr<ConnectionErrorResponse> response) {
            if (!failure) {
                return;
            }
            failure(response ? MuleErrorEntity::parse(response->connectionResponse, response->errorConstants)
                             : MuleErrorEntity::parse(nullptr, ErrorConstants::error_UNKNOWN));
        });
}

void OAuthTokenService::requestToken(std::shared_ptr<ConnectionRequest> request, Pipeline pipeline,
                                     bool requireRefreshToken, TokenSuccess success, Failure failure) {
    send(
        std::move(request), pipeline,
        [requireRefreshToken, success, failure](std::shared_ptr<ConnectionResponse> response) {
            auto session = response ? OAuthEntity::parse(response->data) : std::nullopt;
            if (session && requireRefreshToken && (!session->refreshToken() || session->refreshToken()->empty())) {
                session.reset();
            }
            if (!session) {
                showDebugMessage("Could not create entity");
                if (failure) {
                    failure(parserError());
                }
                return;
            }
            if (success) {
                success(std::move(*session));
            }
        },
        failure);
}

} // namespace veltro
