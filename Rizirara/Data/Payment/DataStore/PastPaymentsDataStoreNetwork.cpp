/*
 * Builds the past-payments endpoint for the account, turns its address and method into a request
 * and leaves the sending to the base store. The request gets no body here, and the raw answer goes
 * straight to the caller's closures.
 */
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"

namespace rizirara {

void PastPaymentsDataStoreNetwork::getPastPayments(const std::string& accountId,
                                                   veltro::ConnectionManager::SuccessBlock success,
                                                   veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = veltro::BillingEndPoint::paymentPastPayments(accountId);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
