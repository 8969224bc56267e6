/*
 * Sends one gateway request for the current services of a line. The public method has the private
 * one build the request from the two ids, then passes it to a connection manager together with the
 * caller's closures, which are not wrapped here.
 */
#include "Rizirara/Data/Accounts/Services/ServicesDataStoreNetwork.hpp"

#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/AccountEndPoint.hpp"

namespace rizirara {

void ServicesDataStoreNetwork::getCurrentServices(const std::string& accountId, const std::string& subscriptionId,
                                                  veltro::ConnectionManager::SuccessBlock success,
                                                  veltro::ConnectionManager::FailureBlock failure) {
    // A new manager for each call, so two reads share none.
    auto manager = std::make_shared<veltro::MuleConnectionManager>();
    manager->sendRequest(createGetCurrentServicesRequest(accountId, subscriptionId), std::move(success),
                         std::move(failure));
}

std::shared_ptr<veltro::ConnectionRequest> ServicesDataStoreNetwork::createGetCurrentServicesRequest(
    const std::string& accountId, const std::string& subscriptionId) {
    // Address and method come from the same endpoint value, so they can't drift apart.
    auto endpoint = veltro::AccountEndPoint::currentServices(accountId, subscriptionId);
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace rizirara
