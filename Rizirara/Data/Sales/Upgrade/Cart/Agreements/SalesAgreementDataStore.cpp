/*
 * Sends the agreement calls of an order, with each method pairing a SalesEndpoint with the
 * arguments for OrderSectionRequest::send. Two forms of send are used: the reads pass only a flag,
 * while the posts also pass the agreements JSON and its body kind. No state is kept here, and
 * answers go to the caller's blocks as they come.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Agreements/SalesAgreementDataStore.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;
using Body = OrderSectionRequest::Body;

void SalesAgreementDataStoreNetwork::getDeviceAgreementOptions(const std::string& orderId, Success success,
                                                               Failure failure) {
    // The flag is true for the device options, here and in their post, and false in the other
    // calls of this class. It is a bare bool, so a wrong value would compile unnoticed.
    OrderSectionRequest::send(*this, SalesEndpoint::getDeviceAgreementOptions(orderId), true, std::move(success),
                              std::move(failure));
}

void SalesAgreementDataStoreNetwork::getTermsAgreementOptions(const std::string& orderId, Success success,
                                                              Failure failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getTermsAgreementOptions(orderId), false, std::move(success),
                              std::move(failure));
}

void SalesAgreementDataStoreNetwork::getPricingAgreementOptions(const std::string& orderId, Success success,
                                                                Failure failure) {
    // Differs from the terms read only in its endpoint, so the two are easy to mix up when one is
    // copied from the other.
    OrderSectionRequest::send(*this, SalesEndpoint::getPricingAgreementOptions(orderId), false, std::move(success),
                              std::move(failure));
}

void SalesAgreementDataStoreNetwork::getDeviceAgreementPdf(const std::string& orderId,
                                                           const std::string& commerceItemId, Success success,
                                                           Failure failure) {
    // A document belongs to one item of the order, so the commerce item id is needed besides the
    // order id. The flag is false, unlike in the device options calls.
    OrderSectionRequest::send(*this, SalesEndpoint::getDeviceAgreementPdf(orderId, commerceItemId), false,
                              std::move(success), std::move(failure));
}

void SalesAgreementDataStoreNetwork::postDeviceAgreementOptions(const std::string& orderId,
                                                                const nlohmann::json& agreements, Success success,
                                                                Failure failure) {
    // The agreements are passed on as given, with no check of their shape here; Body::dictionary
    // tells send which kind of body they are. The flag matches the one used when reading the
    // device options.
    OrderSectionRequest::send(*this, SalesEndpoint::postDeviceAgreement(orderId), agreements, Body::dictionary, true,
                              std::move(success), std::move(failure));
}

void SalesAgreementDataStoreNetwork::postTermsAgreementOptions(const std::string& orderId,
                                                               const nlohmann::json& agreements, Success success,
                                                               Failure failure) {
    // Same body kind as the device post, but with the flag false, as in the terms read.
    OrderSectionRequest::send(*this, SalesEndpoint::postTermsAgreement(orderId), agreements, Body::dictionary, false,
                              std::move(success), std::move(failure));
}

void SalesAgreementDataStoreNetwork::postPricingAgreementOptions(const std::string& orderId,
                                                                 const nlohmann::json& agreements, Success success,
                                                                 Failure failure) {
    // The order id goes into the endpoint only and is not added to the agreements, so the JSON
    // must already hold whatever else the request needs.
    OrderSectionRequest::send(*this, SalesEndpoint::postPricingAgreement(orderId), agreements, Body::dictionary, false,
                              std::move(success), std::move(failure));
}

} // namespace rizirara
