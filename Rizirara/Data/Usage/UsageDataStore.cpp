/*
 * Builds the device usage request for an account and line and sends it, moving both callbacks on
 * without looking at the answer.
 */
#include "Rizirara/Data/Usage/UsageDataStore.hpp"

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void UsageDataStore::getUsage(const std::string& accountId, const std::string& subscriberId,
                              veltro::ConnectionManager::SuccessBlock success,
                              veltro::ConnectionManager::FailureBlock failure) {
    auto endpoint = veltro::AccountEndPoint::deviceUsage(accountId, subscriberId);
    // The manager is created for this call and not stored in a member, so separate usage requests
    // share no manager.
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(
        veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method()), std::move(success),
        std::move(failure));
}

} // namespace rizirara
