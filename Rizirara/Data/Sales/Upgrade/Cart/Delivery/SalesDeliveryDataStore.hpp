/*
 * Declares the gateway calls for a cart's delivery: storing the choice, reading it back and
 * listing the options. The interface is what the repository works with, and the network class
 * implements it on top of BaseDataStore. Results arrive through the callbacks, still undecoded.
 */
#pragma once

#include <string>

#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// SalesDeliveryRepositoryImpl creates the network version on first use and shares it with its
// request closures, so a store may outlive the repository that made it.
class SalesDeliveryDataStore {
public:
    virtual ~SalesDeliveryDataStore() = default;
    // The entity is only borrowed, so an implementation that needs it after returning has to copy
    // or encode it first.
    virtual void updateCartDelivery(const std::string& orderId, const DeliveryEntity& deliveryEntity,
                                    veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) = 0;
    virtual void getCartDeliveryDetails(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                        veltro::ConnectionManager::FailureBlock failure) = 0;
    // The repository decodes this answer as a list, unlike the delivery details, which are a
    // single entity.
    virtual void getDeliveryOptions(const std::string& cartId, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) = 0;
};

// ".../orders/{cart id}/delivery" (GET, POST of the encoded choice) and
// ".../carts/{cart id}/delivery/options".
class SalesDeliveryDataStoreNetwork : public veltro::BaseDataStore, public SalesDeliveryDataStore {
public:
    void updateCartDelivery(const std::string& orderId, const DeliveryEntity& deliveryEntity,
                            veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) override;
    void getCartDeliveryDetails(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                veltro::ConnectionManager::FailureBlock failure) override;
    void getDeliveryOptions(const std::string& cartId, veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
