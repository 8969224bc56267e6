/*
 * Builds the two password-recovery requests and sends them through the base class. Both take
 * address and method from an endpoint and let PasswordEntity choose the body's field names, so the
 * format of the bodies is kept in one place.
 */
#include "Rizirara/Data/Login/PasswordDataStoreNetwork.hpp"

#include <utility>

#include "Rizirara/Domain/Login/PasswordEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/AuthenticationEndPoint.hpp"

namespace rizirara {

using veltro::AuthenticationEndPoint;
using veltro::ConnectionRequest;

void PasswordDataStoreNetwork::forgotPassword(const std::string& acountId, const std::string& userName,
                                              Success success, Failure failure) {
    const auto endpoint = AuthenticationEndPoint::forgotPassword(acountId);
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    request->postDictionary = PasswordEntity::postUserNameDictionary(userName);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void PasswordDataStoreNetwork::resetPassword(const std::string& transactionID, const std::string& newPassword,
                                             Success success, Failure failure) {
    // This endpoint takes no account: the transaction id in the body is what ties the request to
    // the earlier forgotPassword.
    const auto endpoint = AuthenticationEndPoint::resetPassword();
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The password goes first here, the reverse of this method's own parameter order. Both are
    // strings, so swapping them would still compile.
    request->postDictionary = PasswordEntity::postDictionary(newPassword, transactionID);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
