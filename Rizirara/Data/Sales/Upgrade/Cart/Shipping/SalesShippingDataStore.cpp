/*
 * Makes the gateway calls for the shipping section of an order: saving the choice, reading it back
 * and reading the methods on offer. Each call builds its endpoint from the order id and passes the
 * caller's blocks on to OrderSectionRequest. No state is kept between calls, and answers go back
 * undecoded.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/Shipping/SalesShippingDataStore.hpp"

#include <utility>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Common/OrderSectionRequest.hpp"

namespace rizirara {

using veltro::SalesEndpoint;

void SalesShippingDataStoreNetwork::updateShippingAddress(const std::string& orderId,
                                                          const ShippingEntity& shippingEntity,
                                                          veltro::ConnectionManager::SuccessBlock success,
                                                          veltro::ConnectionManager::FailureBlock failure) {
    // The choice is turned into its dictionary while this call runs. Body::dictionary must match
    // what postDictionary() is meant for here; the personal information store sends its dictionary
    // with Body::data instead.
    OrderSectionRequest::send(*this, SalesEndpoint::updateShippingAddress(orderId), shippingEntity.postDictionary(),
                              OrderSectionRequest::Body::dictionary, false, std::move(success), std::move(failure));
}

void SalesShippingDataStoreNetwork::getShippingAddress(const std::string& orderId,
                                                       veltro::ConnectionManager::SuccessBlock success,
                                                       veltro::ConnectionManager::FailureBlock failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getShippingAddress(orderId), false, std::move(success),
                              std::move(failure));
}

void SalesShippingDataStoreNetwork::getShippingOptions(const std::string& orderId,
                                                       veltro::ConnectionManager::SuccessBlock success,
                                                       veltro::ConnectionManager::FailureBlock failure) {
    OrderSectionRequest::send(*this, SalesEndpoint::getShippingOptions(orderId), false, std::move(success),
                              std::move(failure));
}

} // namespace rizirara
