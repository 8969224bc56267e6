#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/SalesEndpoint.hpp"

namespace rizirara {

namespace {

std::shared_ptr<veltro::ConnectionRequest> requestFor(const veltro::SalesEndpoint& endpoint) {
    return veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
}

} // namespace

void FinancingOffersDataStoreNetwork::getFinancingOffers(const std::string& cartID, Success success,
                                                         Failure failure) {
    sendDataStoreRequest(requestFor(veltro::SalesEndpoint::getFinancingOffers(cartID)), std::move(success),
                         std::move(failure));
}

void FinancingOffersDataStoreNetwork::setFinancingOffer(const std::string& cartID, const std::string& selectedOffer,
                                                        Success success, Failure failure) {
    auto request = requestFor(veltro::SalesEndpoint::setFinancingOffer(cartID));
    request->postData = selectedOffer;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void FinancingOffersDataStoreNetwork::getFinancingOfferSelection(const std::string& cartID, Success success,
                                                                 Failure failure) {
    sendDataStoreRequest(requestFor(veltro::SalesEndpoint::getFinancingOfferSelection(cartID)), std::move(success),
                         std::move(failure));
}

void FinancingOffersDataStoreNetwork::getFinancingOfferDetails(const std::string& cartID, const std::string& offerID,
                                                               Success success, Failure failure) {
    sendDataStoreRequest(requestFor(veltro::SalesEndpoint::getFinancingOfferDetails(cartID, offerID)),
                         std::move(success), std::move(failure));
}

} // namespace rizirara
