/*
 * Fetches a line's upgrade eligibility from the gateway: the endpoint for the two ids gives
 * address and method, and the request goes out through a connection manager made for this call.
 */
#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityDataStoreNetwork.hpp"

#include <memory>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

// Keeps nothing between calls. The closures are moved on unwrapped, so decoding and caching are
// left to the caller.
void UpgradeEligibilityDataStoreNetwork::getUpgradeEligibility(const std::string& accountId,
                                                               const std::string& subscriberId,
                                                               veltro::ConnectionManager::SuccessBlock success,
                                                               veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = veltro::AccountEndPoint::upgradeEligibility(accountId, subscriberId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(request, std::move(success), std::move(failure));
}

} // namespace rizirara
