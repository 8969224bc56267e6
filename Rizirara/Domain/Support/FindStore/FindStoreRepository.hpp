/*
 * Declares the data source behind the store interactor as an abstract interface, so that the
 * interactor can be given any implementation through its constructor. The answer types are defined
 * here and reused by the interactor's own interface, so changing one of the block types changes
 * both layers.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "Rizirara/Domain/Support/FindStore/StoreAppointmentEntity.hpp"

namespace rizirara {

// Held through a shared pointer by FindStoreInteractor, which adds no locking or checks around
// these calls.
class FindStoreRepository {
public:
    using BoolBlock = std::function<void(bool)>;
    using StoresBlock = std::function<void(std::shared_ptr<FindStoreEntity>)>;
    using AppointmentsBlock = std::function<void(std::vector<StoreAppointmentEntity>)>;

    virtual ~FindStoreRepository() = default;
    virtual void setFavoriteStore(const std::string& storeID, BoolBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) = 0;
    // Latitude, longitude and search text are separately optional, so an implementation has to
    // cope with one coordinate present and the other absent.
    virtual void getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                              std::optional<std::string> searchText, StoresBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) = 0;
    virtual void getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                        std::optional<std::string> searchText, StoresBlock success,
                                        FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Delivers the slots as a flat list; grouping by day is left to the interactor.
    virtual void getStoreAppointments(const std::string& storeId, AppointmentsBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
