/*
 * Declares the store calls as an abstract interface in which each method returns at once with no
 * value and reports through the blocks it is given. Three of the calls reuse the repository's
 * block types because their answers pass through in the same shape; appointments need a block type
 * of their own because they are delivered grouped by day.
 */
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Dispatch/Clock.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreRepository.hpp"

namespace rizirara {

// What the store locator screens and the checkout's pickup-store search call.
class FindStoreInteractorProtocol {
public:
    // Open slots by calendar day (local midnight), in the answer's order within a day.
    using AppointmentDays = std::map<platform::TimePoint, std::vector<platform::TimePoint>>;
    using AppointmentDaysBlock = std::function<void(std::optional<AppointmentDays>)>;

    // Virtual, so that deleting an implementation through this interface runs its own destructor.
    virtual ~FindStoreInteractorProtocol() = default;
    virtual void setFavoriteStore(const std::string& storeID, FindStoreRepository::BoolBlock success,
                                  FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                              std::optional<std::string> searchText, FindStoreRepository::StoresBlock success,
                              FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                        std::optional<std::string> searchText,
                                        FindStoreRepository::StoresBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) = 0;
    // The block takes an optional map; FindStoreInteractor always fills it, with an empty map when
    // there are no slots.
    virtual void getStoreAppointments(const std::string& storeId, AppointmentDaysBlock success, FailureBlock failure,
                                      ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
