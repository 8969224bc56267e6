#include "Rizirara/Data/Payment/DataStore/PaymentDataStoreNetwork.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Platform/UI/DocumentPreviewView.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"
#include "VeltroCommon/Data/EndPoint/EphemeralTokenEndPoint.hpp"

namespace rizirara {

using veltro::BillingEndPoint;
using veltro::ConnectionRequest;
using veltro::ContentType;

namespace {

std::shared_ptr<ConnectionRequest> requestFor(const veltro::EndPointProtocol& endpoint,
                                              ContentType contentType = ContentType::json) {
    return ConnectionRequest::make(endpoint.endpointString(), endpoint.method(), contentType);
}

std::shared_ptr<ConnectionRequest> withBody(std::shared_ptr<ConnectionRequest> request, const std::string& data) {
    request->postData = data;
    return request;
}

} // namespace

void PaymentDataStoreNetwork::postPayment(const std::string& data, const std::string& accountId,
                                          const std::string& isGuestPay, bool isUsgBan, Success success,
                                          Failure failure) {
    const auto endpoint = BillingEndPoint::postPayment(accountId, isGuestPay, isUsgBan ? "true" : "false");
    sendDataStoreRequest(withBody(requestFor(endpoint), data), std::move(success), std::move(failure));
}

void PaymentDataStoreNetwork::getPaymentPolicy(const std::string& actorId, const std::string& actorChannel,
                                               Success success, Failure failure) {
    sendDataStoreRequest(requestFor(BillingEndPoint::paymentPolicy(actorId, actorChannel)), std::move(success),
                         std::move(failure));
}

void PaymentDataStoreNetwork::getFuturePayments(const std::string& accountId, Success success, Failure failure) {
    sendDataStoreRequest(requestFor(BillingEndPoint::getFuturePayments(accountId)), std::move(success),
                         std::move(failure));
}

void PaymentDataStoreNetwork::postPayoff(bool partialPayment, const std::string& accountId,
                                         const std::string& subscriptionID, const std::string& data, Success success,
                                         Failure failure) {
    const auto endpoint = partialPayment ? BillingEndPoint::postPartialPayment(accountId, subscriptionID)
                                         : BillingEndPoint::postPayoff(accountId, subscriptionID);
    sendDataStoreRequest(withBody(requestFor(endpoint), data), std::move(success), std::move(failure));
}

void PaymentDataStoreNetwork::downloadBillPDF(const std::string& accountId, const std::string& subscriptionId,
                                              Success success, Failure failure) {
    auto request = requestFor(BillingEndPoint::downloadBillPDF(accountId, subscriptionId), ContentType::pdf);
    request->maximumResponseBytes = platform::DocumentPreviewView::kMaximumFileBytes;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void PaymentDataStoreNetwork::getEphemeralToken(const std::string& data, Success success, Failure failure) {
    sendDataStoreRequest(
        withBody(requestFor(veltro::EphemeralTokenEndPoint::getEphemeralToken(), ContentType::jsonV1), data),
        std::move(success), std::move(failure));
}

} // namespace rizirara
