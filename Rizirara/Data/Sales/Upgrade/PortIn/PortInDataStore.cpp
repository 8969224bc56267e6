/*
 * Turns each number set-up call into one gateway request. The endpoint built from the order id
 * supplies both URL and method, and a shared local helper adds the optional body and hands the
 * request with its callbacks to a connection manager. Nothing is decoded or cached on the way.
 */
#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInDataStore.hpp"

#include <memory>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/Connection/MuleConnectionManager.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

namespace {

void send(const veltro::SalesEndpoint& endpoint, std::optional<std::string> body, PortInDataStore::Success success,
          PortInDataStore::Failure failure) {
    // URL and method come from the same endpoint object, so the two cannot be paired wrongly by a
    // caller.
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // The reads pass nullopt and so carry no body; an empty string would still be a present value.
    request->postData = std::move(body);
    // A new manager is made for each request, so calls share no manager through this helper.
    std::make_shared<veltro::MuleConnectionManager>()->sendRequest(std::move(request), std::move(success),
                                                                    std::move(failure));
}

} // namespace

void PortInDataStoreNetwork::getNumberSetupOptions(const std::string& orderID, Success success, Failure failure) {
    send(veltro::SalesEndpoint::getNumberSetupOptions(orderID), std::nullopt, std::move(success), std::move(failure));
}

void PortInDataStoreNetwork::getNumberSetup(const std::string& orderID, Success success, Failure failure) {
    send(veltro::SalesEndpoint::getNumberSetup(orderID), std::nullopt, std::move(success), std::move(failure));
}

void PortInDataStoreNetwork::postNumberSetup(const std::string& orderID, std::string data, Success success,
                                             Failure failure) {
    send(veltro::SalesEndpoint::postNumberSetup(orderID), std::move(data), std::move(success), std::move(failure));
}

} // namespace rizirara
