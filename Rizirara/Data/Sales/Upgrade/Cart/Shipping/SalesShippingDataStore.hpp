/*
 * Declares the shipping requests as an interface plus the gateway version of it.
 * SalesShippingRepositoryImpl works through the interface alone, apart from its default
 * constructor, which makes the network store. Answers arrive in the connection manager's blocks
 * and are decoded by the repository.
 */
#pragma once

#include <string>

#include "Rizirara/Domain/Sales/Cart/Shipping/ShippingEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

class SalesShippingDataStore {
public:
    virtual ~SalesShippingDataStore() = default;
    // Takes the choice by reference and has no way to report a missing one, so the caller checks
    // for null beforehand.
    virtual void updateShippingAddress(const std::string& orderId, const ShippingEntity& shippingEntity,
                                       veltro::ConnectionManager::SuccessBlock success,
                                       veltro::ConnectionManager::FailureBlock failure) = 0;
    virtual void getShippingAddress(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) = 0;
    // Needs an order id although the repository caches the answer once for every cart: the id goes
    // into the endpoint.
    virtual void getShippingOptions(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                    veltro::ConnectionManager::FailureBlock failure) = 0;
};

// ".../orders/{cart id}/shipping" (GET, POST of the choice's dictionary) and ".../shipping/options".
class SalesShippingDataStoreNetwork : public veltro::BaseDataStore, public SalesShippingDataStore {
public:
    void updateShippingAddress(const std::string& orderId, const ShippingEntity& shippingEntity,
                               veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) override;
    void getShippingAddress(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) override;
    void getShippingOptions(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                            veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
