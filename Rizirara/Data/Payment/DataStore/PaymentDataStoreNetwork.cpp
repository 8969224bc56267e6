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

// Every body sent here is a payment, a payoff or a card number to exchange for
// a token: the debug log never shows one, whatever fields it carries (a stored
// method's id and an amount as much as a card's number and security code).
std::shared_ptr<ConnectionRequest> withBody(std::shared_ptr<ConnectionRequest> request, const std::string& data) {
    request->postData = data;
    request->withholdsBodyFromLog = true;
    return request;
}

// A payment is given longer than a screen's load to answer, however long its
// request or answer stays silent on the way (a gateway holding it): ended
// sooner, an answer that was coming becomes an outcome nobody knows.
constexpr double kPaymentDeadlineSeconds = 90;
// A document (up to the preview's 16 MiB) is given the time it takes on a
// slow network; the person asked for it and sees it coming.
constexpr double kDocumentDeadlineSeconds = 120;

std::shared_ptr<ConnectionRequest> payment(std::shared_ptr<ConnectionRequest> request) {
    request->deadlineSeconds = kPaymentDeadlineSeconds;
    request->timeoutSeconds = kPaymentDeadlineSeconds;
    return request;
}

} // namespace

void PaymentDataStoreNetwork::postPayment(const std::string& data, const std::string& accountId,
                                          const std::string& isGuestPay, bool isUsgBan, Success success,
                                          Failure failure) {
    const auto endpoint = BillingEndPoint::postPayment(accountId, isGuestPay, isUsgBan ? "true" : "false");
    sendDataStoreRequest(payment(withBody(requestFor(endpoint), data)), std::move(success), std::move(failure));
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
    sendDataStoreRequest(payment(withBody(requestFor(endpoint), data)), std::move(success), std::move(failure));
}

void PaymentDataStoreNetwork::downloadBillPDF(const std::string& accountId, const std::string& subscriptionId,
                                              Success success, Failure failure) {
    auto request = requestFor(BillingEndPoint::downloadBillPDF(accountId, subscriptionId), ContentType::pdf);
    request->maximumResponseBytes = platform::DocumentPreviewView::kMaximumFileBytes;
    request->deadlineSeconds = kDocumentDeadlineSeconds;
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

void PaymentDataStoreNetwork::getEphemeralToken(const std::string& data, Success success, Failure failure) {
    sendDataStoreRequest(
        withBody(requestFor(veltro::EphemeralTokenEndPoint::getEphemeralToken(), ContentType::jsonV1), data),
        std::move(success), std::move(failure));
}

} // namespace rizirara
