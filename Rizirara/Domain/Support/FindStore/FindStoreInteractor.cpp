/*
 * Passes store searches and the favourite-store change straight to a repository, and reshapes one
 * answer on its way back: the flat list of appointment slots becomes a map from day to slots.
 * Results arrive through the callbacks, not as return values. The interactor keeps no state
 * besides the repository pointer.
 */
#include "Rizirara/Domain/Support/FindStore/FindStoreInteractor.hpp"

#include "Rizirara/Data/Support/FindStore/FindStoreRepositoryImpl.hpp"
#include "VeltroCommon/Shared/Extensions/DateExtensions.hpp"
#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"

namespace rizirara {

FindStoreInteractor::FindStoreInteractor() : FindStoreInteractor(std::make_shared<FindStoreRepositoryImpl>()) {}

// The pointer must not be null, because every method dereferences it without a check.
FindStoreInteractor::FindStoreInteractor(std::shared_ptr<FindStoreRepository> storeRepository)
    : storeRepository(std::move(storeRepository)) {}

void FindStoreInteractor::setFavoriteStore(const std::string& storeID, FindStoreRepository::BoolBlock success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) {
    storeRepository->setFavoriteStore(storeID, std::move(success), std::move(failure), std::move(showStatusBlock));
}

void FindStoreInteractor::getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                                       std::optional<std::string> searchText,
                                       FindStoreRepository::StoresBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) {
    storeRepository->getAllStores(latitude, longitude, std::move(searchText), std::move(success), std::move(failure),
                                  std::move(showStatusBlock));
}

void FindStoreInteractor::getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                                 std::optional<std::string> searchText,
                                                 FindStoreRepository::StoresBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    storeRepository->getStoresWithInventory(latitude, longitude, std::move(searchText), std::move(success),
                                            std::move(failure), std::move(showStatusBlock));
}

// The map keeps the days in ascending order whatever order the slots come in, but slots within a
// day are not sorted by time. Slots of 3 May 10:00, 2 May 9:00 and 3 May 8:00 give 2 May with
// 9:00, then 3 May with 10:00 and 8:00.
FindStoreInteractorProtocol::AppointmentDays
FindStoreInteractor::groupByDay(const std::vector<StoreAppointmentEntity>& appointments) {
    AppointmentDays days;
    for (const auto& appointment : appointments) {
        if (auto date = veltro::toLocalDate(appointment.appointmentAvailable)) {
            // Indexing creates the day's list on its first slot, so a day is present only if it
            // has at least one slot.
            days[veltro::getCurrentDate(*date)].push_back(*date);
        }
    }
    return days;
}

void FindStoreInteractor::getStoreAppointments(const std::string& storeId, AppointmentDaysBlock success,
                                               FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The callback captures `success` by value and calls a static method, so it does not depend on
    // this interactor still existing when the answer comes.
    storeRepository->getStoreAppointments(
        storeId,
        [success](std::vector<StoreAppointmentEntity> appointments) {
            // Calling an empty std::function throws, hence the check. With no readable slots the
            // caller gets an empty map, not an absent one.
            if (success) success(groupByDay(appointments));
        },
        std::move(failure), std::move(showStatusBlock));
}

} // namespace rizirara
