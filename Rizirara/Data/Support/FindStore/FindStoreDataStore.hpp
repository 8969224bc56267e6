/*
 * Sits between the store-locator repository, which holds its data store through this interface,
 * and the network code that sends the requests. FindStoreDataStoreNetwork is the implementation
 * the repository creates when it has been given none.
 */
#pragma once

#include <optional>
#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The store-locator requests; each ends in exactly one of its two callbacks,
// with the raw answer or the failed request.
class FindStoreDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~FindStoreDataStore() = default;
    virtual void setFavoriteStore(const std::string& accountId, const std::string& subscriberId,
                                  const std::string& storeID, Success success, Failure failure) = 0;
    // Each part of the place may be absent. The network implementation uses the coordinates only
    // as a pair, so a lone latitude or longitude has no effect there.
    virtual void getAllStores(const std::string& accountId, const std::string& subscriberId,
                              std::optional<double> latitude, std::optional<double> longitude,
                              std::optional<std::string> searchText, Success success, Failure failure) = 0;
    // `deviceIds` is one ready-made text, which the repository takes from the cart.
    virtual void getStoresWithInventory(const std::string& accountId, const std::string& subscriberId,
                                        std::optional<double> latitude, std::optional<double> longitude,
                                        std::optional<std::string> searchText, const std::string& deviceIds,
                                        Success success, Failure failure) = 0;
    // Needs no subscriber id, unlike the three requests above.
    virtual void getStoreAppointments(const std::string& accountId, const std::string& storeId, Success success,
                                      Failure failure) = 0;
};

} // namespace rizirara
