/*
 * Turns the three delivery calls into requests sent through OrderSectionRequest, each pairing an
 * endpoint built from the given id with the caller's callbacks. The update carries an encoded
 * body, while the two reads use the overload without one.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Delivery/SalesDeliveryDataStore.hpp"

#include <nlohmann/json.hpp>
#include <utility>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void SalesDeliveryDataStoreNetwork::updateCartDelivery(const std::string& orderId,
                                                       const DeliveryEntity& deliveryEntity,
                                                       veltro::ConnectionManager::SuccessBlock success,
                                                       veltro::ConnectionManager::FailureBlock failure) {
    // The entity is encoded while the arguments are evaluated, so it is read during this call and
    // not when the answer arrives.
    OrderSectionRequest::send(*this, SalesEndpoint::updateCartDelivery(orderId), deliveryEntity.encode(),
                              OrderSectionRequest::Body::dictionary, false, std::move(success), std::move(failure));
}

void SalesDeliveryDataStoreNetwork::getCartDeliveryDetails(const std::string& orderId,
                                                           veltro::ConnectionManager::SuccessBlock success,
                                                           veltro::ConnectionManager::FailureBlock failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getCartDeliveryDetails(orderId), false, std::move(success),
                              std::move(failure));
}

void SalesDeliveryDataStoreNetwork::getDeliveryOptions(const std::string& cartId,
                                                       veltro::ConnectionManager::SuccessBlock success,
                                                       veltro::ConnectionManager::FailureBlock failure) {
    // The options are addressed under the cart, whereas the delivery choice is read and written
    // under the order; the header's paths use the cart id for both.
    OrderSectionRequest::send(*this, SalesEndpoint::getDeliveryOptions(cartId), false, std::move(success),
                              std::move(failure));
}

} // namespace rizirara
