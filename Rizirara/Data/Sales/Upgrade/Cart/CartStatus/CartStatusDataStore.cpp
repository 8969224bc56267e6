/*
 * Asks the gateway for the status of one order and hands both callbacks straight on to the
 * connection manager.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/CartStatus/CartStatusDataStore.hpp"

#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

void CartStatusDataStoreNetwork::getCartStatus(const std::string& orderId,
                                               veltro::ConnectionManager::SuccessBlock success,
                                               veltro::ConnectionManager::FailureBlock failure) {
    const auto endpoint = veltro::SalesEndpoint::getStatus(orderId);
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The manager is made afresh for each call and held here only by a local pointer, so this
    // object keeps no handle through which a request could be cancelled.
    auto manager = std::make_shared<veltro::MuleConnectionManager>();
    manager->sendRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
