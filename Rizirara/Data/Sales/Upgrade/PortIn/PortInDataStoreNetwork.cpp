/*
 * Builds the number set-up requests and passes them to the sender inherited from the base data
 * store, which takes over the request and both callbacks. The endpoint made from the order id
 * decides URL and method; only the submission adds a body.
 */
#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInDataStoreNetwork.hpp"

#include <memory>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

namespace {

// Leaves postData untouched, so a caller that needs a body sets it on the returned request.
std::shared_ptr<veltro::ConnectionRequest> numberSetupRequest(const veltro::SalesEndpoint& endpoint) {
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

void PortInDataStoreNetwork::getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) {
    sendDataStoreRequest(numberSetupRequest(veltro::SalesEndpoint::getNumberSetupOptions(orderID)), std::move(success),
                         std::move(failure));
}

void PortInDataStoreNetwork::getNumberSetup(const std::string& orderID, Success success, Failure failure) {
    sendDataStoreRequest(numberSetupRequest(veltro::SalesEndpoint::getNumberSetup(orderID)), std::move(success),
                         std::move(failure));
}

void PortInDataStoreNetwork::postNumberSetup(const std::string& orderID, std::string data, Success success,
                                             Failure failure) {
    auto request = numberSetupRequest(veltro::SalesEndpoint::postNumberSetup(orderID));
    // The body has to be set before the next call: that call moves the pointer away and leaves
    // `request` null.
    request->postData = std::move(data);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
