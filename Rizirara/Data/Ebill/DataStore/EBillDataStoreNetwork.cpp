/*
 * Sends the paperless-billing read and write over the network: each method takes URL and HTTP
 * method from its BillingEndPoint and leaves the rest to sendDataStoreRequest. Nothing is decoded,
 * cached or checked here, the account id included.
 */
#include "Rizirara/Data/Ebill/DataStore/EBillDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"

namespace rizirara {

using veltro::BillingEndPoint;
using veltro::ConnectionRequest;

void EBillDataStoreNetwork::geteBill(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                     veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = BillingEndPoint::getEBill(accountId);
    // The callbacks are moved on unwrapped, so the caller gets the answer or the error as the
    // store delivers it.
    sendDataStoreRequest(ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
                         std::move(failure));
}

void EBillDataStoreNetwork::puteBill(const std::string& accountId, const std::string& data,
                                     veltro::ConnectionManager::SuccessBlock success,
                                     veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = BillingEndPoint::putEBill(accountId);
    auto request = ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // Copied into the request, so the caller's string need not outlive this call.
    request->postData = data;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
