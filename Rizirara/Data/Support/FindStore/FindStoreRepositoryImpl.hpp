#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Support/FindStore/FindStoreDataStore.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreRepository.hpp"

namespace rizirara {

// The store locator's repository. It adds the account and line (read on first
// use and then kept for the object's life), the cart's devices and cart id,
// checks the search place, keeps the appointment slots in the disk cache per
// cart and store, and maps every failure to an ErrorEntity. Made shared: the
// network work it hands out keeps it alive until the work has run.
class FindStoreRepositoryImpl : public FindStoreRepository,
                                public std::enable_shared_from_this<FindStoreRepositoryImpl> {
public:
    FindStoreRepositoryImpl() = default;

    // Each is filled on its first read (the current account, the current line,
    // a network data store) and then kept; a write replaces it.
    std::string accountId();
    void setAccountId(std::optional<std::string> value) { accountId_ = std::move(value); }
    std::string subscriberId();
    void setSubscriberId(std::optional<std::string> value) { subscriberId_ = std::move(value); }
    std::shared_ptr<FindStoreDataStore> dataStore();
    void setDataStore(std::shared_ptr<FindStoreDataStore> value) { dataStore_ = std::move(value); }

    void setFavoriteStore(const std::string& storeID, BoolBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                      std::optional<std::string> searchText, StoresBlock success, FailureBlock failure,
                      ShowStatusBlock showStatusBlock) override;
    void getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                std::optional<std::string> searchText, StoresBlock success, FailureBlock failure,
                                ShowStatusBlock showStatusBlock) override;
    void getStoreAppointments(const std::string& storeId, AppointmentsBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;

    // "<cart>|<store>".
    static std::string appointmentsKeySuffix(const std::string& cartId, const std::string& storeId);

private:
    std::optional<std::string> accountId_;
    std::optional<std::string> subscriberId_;
    std::shared_ptr<FindStoreDataStore> dataStore_;
};

} // namespace rizirara
