/*
 * Declares the requests for an order's automatic upgrade, as an abstract store and its
 * gateway-backed class. The repository depends on the abstract type and binds the two reads by
 * pointer to member, so they must keep the same signature.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// The automatic-upgrade resources of an order (the cart id).
class AutoUpgradeDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;
    virtual ~AutoUpgradeDataStore() = default;
    virtual void getAutoUpgradeOptions(const std::string& orderId, Success success, Failure failure) = 0;
    // The body comes before the order id, the reverse of the agreement store's posts. Both are
    // strings, so swapped arguments would compile.
    virtual void postAutoUpgrade(const std::string& postData, const std::string& orderId, Success success,
                                 Failure failure) = 0;
    virtual void getAutoUpgradeStatus(const std::string& orderId, Success success, Failure failure) = 0;
};

// Gateway requests without extra headers.
class AutoUpgradeDataStoreNetwork : public veltro::BaseDataStore, public AutoUpgradeDataStore {
public:
    void getAutoUpgradeOptions(const std::string& orderId, Success success, Failure failure) override;
    void postAutoUpgrade(const std::string& postData, const std::string& orderId, Success success,
                         Failure failure) override;
    void getAutoUpgradeStatus(const std::string& orderId, Success success, Failure failure) override;
};

} // namespace rizirara
