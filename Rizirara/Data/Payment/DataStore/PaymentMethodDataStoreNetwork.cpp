/*
 * Maps each stored-payment-method operation to its billing endpoint and passes it to one private
 * send, which builds the request and gives it to the base store. The path and HTTP method come
 * from the endpoint, so the operations differ only in their endpoint and in whether they have a
 * body. Keeping them on that one route means a new operation with a body is also kept out of the
 * debug log.
 */
#include "Rizirara/Data/Payment/DataStore/PaymentMethodDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"

#include <utility>

#include "VeltroCommon/Data/EndPoint/BillingEndPoint.hpp"

namespace rizirara {

using veltro::BillingEndPoint;

void PaymentMethodDataStoreNetwork::updatePaymentMethod(const std::string& paymentMethodId,
                                                        const std::string& accountId, const std::string& data,
                                                        Success success, Failure failure) {
    // The endpoint takes the account first and the method second, the reverse of this method's own
    // parameters.
    send(BillingEndPoint::updatePaymentMethod(accountId, paymentMethodId), &data, std::move(success),
         std::move(failure));
}

void PaymentMethodDataStoreNetwork::deletePaymentMethod(const std::string& paymentMethodId,
                                                        const std::string& accountId, const std::string& data,
                                                        Success success, Failure failure) {
    // A deletion carries a body too, and its ids are turned round in the same way as for an
    // update.
    send(BillingEndPoint::deletePaymentMethod(accountId, paymentMethodId), &data, std::move(success),
         std::move(failure));
}

void PaymentMethodDataStoreNetwork::getPaymentMethods(const std::string& accountId, Success success, Failure failure) {
    // The null pointer marks a request without a body.
    send(BillingEndPoint::getPaymentMethods(accountId), nullptr, std::move(success), std::move(failure));
}

void PaymentMethodDataStoreNetwork::submitPaymentMethod(const std::string& accountId, const std::string& data,
                                                        Success success, Failure failure) {
    send(BillingEndPoint::postPaymentMethods(accountId), &data, std::move(success), std::move(failure));
}

void PaymentMethodDataStoreNetwork::validatePaymentMethod(const std::string& data, Success success, Failure failure) {
    send(BillingEndPoint::validatePaymentMethod(), &data, std::move(success), std::move(failure));
}

void PaymentMethodDataStoreNetwork::send(const veltro::EndPointProtocol& endpoint, const std::string* data,
                                         Success success, Failure failure) {
    auto request = veltro::ConnectionRequest::make(endpoint.endpointString(), endpoint.method());
    // Null and empty differ: null leaves postData as make set it, while a pointer to an empty
    // string still assigns it and withholds the body from the log.
    if (data != nullptr) {
        request->postData = *data;
        // Every body here is a card's token and security code, a bank account's
        // numbers or a card holder's name, expiry and postcode: the debug log
        // never shows one.
        request->withholdsBodyFromLog = true;
    }
    sendDataStoreRequest(std::move(request), std::move(success), std::move(failure));
}

} // namespace rizirara
