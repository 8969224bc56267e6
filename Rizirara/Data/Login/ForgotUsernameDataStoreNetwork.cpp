/*
 * Turns a forgot-user-name call into one gateway request, with the account in the endpoint and a
 * single identifier in the body.
 */
#include "Rizirara/Data/Login/ForgotUsernameDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"

namespace rizirara {

using veltro::AuthenticationEndPoint;
using veltro::ConnectionRequest;

void ForgotUsernameDataStoreNetwork::postForgotUsername(const std::optional<std::string>& phoneNumber,
                                                        const std::optional<std::string>& email,
                                                        const std::string& accountId, Success success,
                                                        Failure failure) {
    const auto endpoint = AuthenticationEndPoint::forgotUsername(accountId);
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The phone number wins: when both are given, the e-mail address is dropped and the body holds
    // "ptn" alone. With neither, no body is set here, so callers rule that case out first, as the
    // repository does.
    if (phoneNumber) {
        request->postDictionary = {{"ptn", *phoneNumber}};
    } else if (email) {
        request->postDictionary = {{"emailId", *email}};
    }
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
