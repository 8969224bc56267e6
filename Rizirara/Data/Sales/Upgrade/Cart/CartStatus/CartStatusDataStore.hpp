/*
 * Declares how a cart's status is requested, as an interface with a network implementation; the
 * result comes back through a callback, not a return value.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// CartStatusRepositoryImpl holds this base type, so a different source can be passed to its
// constructor.
class CartStatusDataStore {
public:
    virtual ~CartStatusDataStore() = default;
    virtual void getCartStatus(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                               veltro::ConnectionManager::FailureBlock failure) = 0;
};

// Sends through a gateway connection manager of its own.
class CartStatusDataStoreNetwork : public CartStatusDataStore {
public:
    void getCartStatus(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                       veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
