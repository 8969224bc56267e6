/*
 * Turns account calls into gateway requests and hands them to the inherited sendDataStoreRequest.
 * The address and the method both come from an AccountEndPoint, so no call here chooses a method
 * itself. Nothing is decoded on the way: the caller's blocks are passed on as they came.
 */
#include "Rizirara/Data/Accounts/AccountsDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

using veltro::AccountEndPoint;
using veltro::ConnectionRequest;

namespace {

// Taking both values from one endpoint keeps the address and its method from getting out of step.
std::shared_ptr<ConnectionRequest> requestFor(const AccountEndPoint& endpoint) {
    return ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

void AccountsDataStoreNetwork::getAccount(const std::string& accountId,
                                          veltro::ConnectionManager::SuccessBlock success,
                                          veltro::ConnectionManager::FailureBlock failure) {
    sendDataStoreRequest(requestFor(AccountEndPoint::account(accountId)), std::move(success), std::move(failure));
}

// An empty account id is not checked here; AccountsRepositoryImpl fails such a call before it gets
// this far.
void AccountsDataStoreNetwork::getTextCapablePTNs(const std::string& accountId,
                                                  veltro::ConnectionManager::SuccessBlock success,
                                                  veltro::ConnectionManager::FailureBlock failure) {
    sendDataStoreRequest(requestFor(AccountEndPoint::textCapablePTNs(accountId)), std::move(success),
                         std::move(failure));
}

void AccountsDataStoreNetwork::sendNotification(const std::string& postData, const std::string& accountId,
                                                veltro::ConnectionManager::SuccessBlock success,
                                                veltro::ConnectionManager::FailureBlock failure) {
    auto request = requestFor(AccountEndPoint::notification(accountId));
    // The body has to be in place before the request is handed over for sending.
    request->postData = postData;
    sendDataStoreRequest(request, std::move(success), std::move(failure));
}

} // namespace rizirara
