/*
 * Sends the eligibility lookups: each method builds an endpoint from its ids, makes a request from
 * it and hands that to the inherited sender with both callbacks moved along. No lookup sets a
 * body; the contract-termination one adds a header.
 */
#include "Rizirara/Data/Sales/Upgrade/SalesInfo/SalesInfoDataStoreNetwork.hpp"

#include <memory>
#include <utility>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

namespace {

// Takes URL and method from one endpoint. The request is returned unsent, so a header can still be
// added.
std::shared_ptr<veltro::ConnectionRequest> requestOf(const veltro::SalesEndpoint& endpoint) {
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

void SalesInfoDataStoreNetwork::getContractTerminationInfo(const std::string& accountId,
                                                           const std::string& subscriberId, Success success,
                                                           Failure failure) {
    auto request = requestOf(veltro::SalesEndpoint::getContractTerminationInfo(accountId, subscriberId));
    // Must come before the send, which moves the request away. The header is set on this request
    // alone, so the other lookups go out without it.
    request->requestCustomHeaders[VERSION] = VERSION_VALUE;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void SalesInfoDataStoreNetwork::getUpgradeEligibilityInfo(const std::string& accountId, Success success,
                                                          Failure failure) {
    // An answer that reports a back end failure for a line still arrives as a success here; the
    // repository finds it after decoding.
    sendDataStoreRequest(requestOf(veltro::SalesEndpoint::getUpgradeEligibilityInfo(accountId)), std::move(success),
                         std::move(failure));
}

void SalesInfoDataStoreNetwork::getTradeInEligibilityInfo(const std::string& accountID, const std::string& promoCode,
                                                          const std::string& tradeInESN,
                                                          const std::string& tradeInProductID, Success success,
                                                          Failure failure) {
    // All four arguments are strings, so the compiler would not notice two of them swapped; their
    // order has to match the endpoint's.
    sendDataStoreRequest(
        requestOf(veltro::SalesEndpoint::getTradeInEligibilityInfo(accountID, promoCode, tradeInESN, tradeInProductID)),
        std::move(success), std::move(failure));
}

void SalesInfoDataStoreNetwork::getAddLineEligibilityInfo(const std::string& accountId, Success success,
                                                          Failure failure) {
    sendDataStoreRequest(requestOf(veltro::SalesEndpoint::getAddLineEligibilityInfo(accountId)), std::move(success),
                         std::move(failure));
}

} // namespace rizirara
