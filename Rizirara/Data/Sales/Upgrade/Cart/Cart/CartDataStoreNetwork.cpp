/*
 * Sends the cart requests to the gateway. Each public method asks SalesEndpoint for an address and
 * HTTP method and passes them to send, which builds the request and hands it to the base data
 * store. Adding a package is the one case where the address is extended first, with a query built
 * by getURLForAddPackage.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "Platform/Text/PercentEncoding.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void CartDataStoreNetwork::send(const std::string& url, veltro::HttpMethod method, std::optional<std::string> body,
                                Success success, Failure failure) {
    auto request = veltro::ConnectionRequest::make(url, method);
    // An absent body stays absent and is not replaced by an empty string; the reads and the delete
    // rely on this.
    request->postData = std::move(body);
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

// The given address must not have a query yet, because the first parameter is added with a
// question mark. With subscriber a&b and unique id 7 the result ends in
// ?subscriptionId=a%26b&uid=7; with neither, the address comes back unchanged.
std::string CartDataStoreNetwork::getURLForAddPackage(const std::string& url, std::optional<std::int64_t> uniqueID,
                                                      const std::optional<std::string>& subscriberID) {
    std::string result = url;
    // The line's id comes from another answer and is escaped: an "&", "#" or
    // "=" in it would add a parameter to the query or cut it short.
    if (subscriberID) {
        // The test is for presence and not for content, so an empty id still adds the parameter,
        // with no value.
        result += "?subscriptionId=" +
                  platform::PercentEncoding::encode(*subscriberID, platform::PercentEncoding::isUnreserved);
    }
    if (uniqueID) {
        // The separator depends on whether the subscriber opened the query: a unique id of 7 alone
        // gives ?uid=7. A printed integer holds only digits and perhaps a minus sign, so it needs
        // no escaping.
        result += (subscriberID ? "&uid=" : "?uid=") + std::to_string(*uniqueID);
    }
    return result;
}

void CartDataStoreNetwork::updateCart(const std::string& data, Success success, Failure failure) {
    const auto endpoint = SalesEndpoint::updateCart();
    send(endpoint.endpointString(), endpoint.method(), data, std::move(success), std::move(failure));
}

void CartDataStoreNetwork::addPackage(std::optional<std::int64_t> uniqueID, std::optional<std::string> subscriberID,
                                      const std::string& postBody, Success success, Failure failure) {
    const auto endpoint = SalesEndpoint::addPackage();
    send(getURLForAddPackage(endpoint.endpointString(), uniqueID, subscriberID), endpoint.method(), postBody,
         std::move(success), std::move(failure));
}

void CartDataStoreNetwork::updatePackage(const std::string& cartID, const std::string& packageID,
                                         const std::string& postBody, Success success, Failure failure) {
    // Cart and package are identified in the endpoint alone; the body holds just the new choices.
    const auto endpoint = SalesEndpoint::updatePackage(cartID, packageID);
    send(endpoint.endpointString(), endpoint.method(), postBody, std::move(success), std::move(failure));
}

void CartDataStoreNetwork::deletePackage(const std::string& cartID, const std::string& packageID, Success success,
                                         Failure failure) {
    const auto endpoint = SalesEndpoint::deletePackage(cartID, packageID);
    send(endpoint.endpointString(), endpoint.method(), std::nullopt, std::move(success), std::move(failure));
}

void CartDataStoreNetwork::getCartDetails(Success success, Failure failure) {
    const auto endpoint = SalesEndpoint::getCartDetails();
    send(endpoint.endpointString(), endpoint.method(), std::nullopt, std::move(success), std::move(failure));
}

void CartDataStoreNetwork::getCartSummary(Success success, Failure failure) {
    const auto endpoint = SalesEndpoint::getCartSummary();
    send(endpoint.endpointString(), endpoint.method(), std::nullopt, std::move(success), std::move(failure));
}

} // namespace rizirara
