/*
 * Turns each plan read into one gateway request: the ids go into an AccountEndPoint case, its
 * address and method make a ConnectionRequest, and sendDataStoreRequest sends that with the
 * caller's two callbacks. No method keeps state between calls or looks at the answer; decoding and
 * caching are left to the caller.
 */
#include "Rizirara/Data/PlansAndServices/PlansAndServicesDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

using veltro::AccountEndPoint;

void PlansAndServicesDataStoreNetwork::getAllPlans(const std::string& accountId,
                                                   veltro::ConnectionManager::SuccessBlock success,
                                                   veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = AccountEndPoint::getAllPlans(accountId);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

// Differs from the other two reads only in its endpoint, so a change to how requests are built has
// to be made in all three methods.
void PlansAndServicesDataStoreNetwork::getDigitalRights(const std::string& accountId,
                                                        veltro::ConnectionManager::SuccessBlock success,
                                                        veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = AccountEndPoint::digitalRights(accountId);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

// The plan id matters only for the address; the account id goes with it because a plan is asked
// for within its account.
void PlansAndServicesDataStoreNetwork::getPlan(const std::string& accountId, const std::string& planId,
                                               veltro::ConnectionManager::SuccessBlock success,
                                               veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = AccountEndPoint::getPlan(accountId, planId);
    sendDataStoreRequest(veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
