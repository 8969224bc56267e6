#include "Rizirara/Data/SecurityQuestions/SecurityQstnDataStoreNetwork.hpp"

#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

using veltro::AccountEndPoint;
using veltro::ConnectionRequest;

namespace {

std::shared_ptr<ConnectionRequest> requestFor(const AccountEndPoint& endpoint) {
    return ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

void SecurityQstnDataStoreNetwork::getSecurityQstns(const std::string& accountId, Success success, Failure failure) {
    sendDataStoreRequest(requestFor(AccountEndPoint::securityQuestions(accountId)), std::move(success),
                         std::move(failure));
}

void SecurityQstnDataStoreNetwork::submitAnswer(const std::string& accountId,
                                                std::shared_ptr<SecurityQstnsEntity> entity, Success success,
                                                Failure failure) {
    auto request = requestFor(AccountEndPoint::security(accountId));
    auto body = entity ? entity->getQuestionDictionary() : std::nullopt;
    if (!body) {
        veltro::showDebugMessage("Question or Answer did not reach Data Layer");
        if (failure) {
            failure(std::make_shared<veltro::ConnectionErrorResponse>(request, veltro::ErrorConstants::error_INTERNAL,
                                                                      nullptr));
        }
        return;
    }
    request->postDictionary = std::move(*body);
    sendDataStoreRequest(request, std::move(success), std::move(failure));
}

void SecurityQstnDataStoreNetwork::submitPin(const std::string& accountId, const std::string& currentPin,
                                             const std::string& newPin, Success success, Failure failure) {
    auto request = requestFor(AccountEndPoint::security(accountId));
    request->postDictionary = {{SecurityQstnsEntity::Keys::PIN, newPin},
                               {SecurityQstnsEntity::Keys::CURRENT_PIN, currentPin}};
    sendDataStoreRequest(request, std::move(success), std::move(failure));
}

} // namespace rizirara
