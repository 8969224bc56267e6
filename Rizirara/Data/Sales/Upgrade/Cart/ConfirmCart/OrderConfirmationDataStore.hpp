/*
 * Declares the call that places the order for an id, and its network version, which sends a body
 * supplied by a method of its own.
 */
#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

class OrderConfirmationDataStore {
public:
    virtual ~OrderConfirmationDataStore() = default;
    virtual void postConfirmCart(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                                 veltro::ConnectionManager::FailureBlock failure) = 0;
};

// The interface gives the repository its entry point and BaseDataStore does the sending; a
// subclass can change the body by overriding createPostData alone.
class OrderConfirmationDataStoreNetwork : public veltro::BaseDataStore, public OrderConfirmationDataStore {
public:
    void postConfirmCart(const std::string& orderId, veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;
    // An empty JSON object.
    virtual std::optional<std::string> createPostData() const { return std::string("{}"); }
};

} // namespace rizirara
