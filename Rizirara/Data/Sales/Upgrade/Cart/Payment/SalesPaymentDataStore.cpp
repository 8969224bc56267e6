/*
 * Sends the payment requests of an order through OrderSectionRequest: two reads that need just the
 * order id, and a write whose body is made from the payment entity. Nothing is decoded or cached
 * here; the repository that calls these methods does that.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Payment/SalesPaymentDataStore.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void SalesPaymentDataStoreNetwork::getCartPaymentEntity(const std::string& orderId, Success success, Failure failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getPaymentInfo(orderId), true, std::move(success),
                              std::move(failure));
}

void SalesPaymentDataStoreNetwork::getCartPaymentOptions(const std::string& orderId, Success success,
                                                         Failure failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getPaymentOptions(orderId), true, std::move(success),
                              std::move(failure));
}

void SalesPaymentDataStoreNetwork::postCartsPayment(const std::string& orderId,
                                                    const CartSummaryPaymentEntity& paymentEntity, Success success,
                                                    Failure failure) {
    // The body may be empty when the entity cannot be written. That case has to end before *body
    // is read below, and it answers through the failure block alone.
    auto body = paymentEntity.createPostData();
    if (!body) {
        GatewayWrite::unsent(failure);
        return;
    }
    OrderSectionRequest::send(*this, SalesEndpoint::postCartsPayment(orderId), std::move(*body), true,
                              std::move(success), std::move(failure));
}

} // namespace rizirara
