#pragma once

#include <memory>

#include "Rizirara/Domain/Support/FindStore/FindStoreInteractorProtocol.hpp"

namespace rizirara {

// Hands each call to its repository (made once, kept for the interactor's
// life) and groups the appointment slots of a store by day.
class FindStoreInteractor : public FindStoreInteractorProtocol {
public:
    FindStoreInteractor();
    explicit FindStoreInteractor(std::shared_ptr<FindStoreRepository> storeRepository);

    void setFavoriteStore(const std::string& storeID, FindStoreRepository::BoolBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;
    void getAllStores(std::optional<double> latitude, std::optional<double> longitude,
                      std::optional<std::string> searchText, FindStoreRepository::StoresBlock success,
                      FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getStoresWithInventory(std::optional<double> latitude, std::optional<double> longitude,
                                std::optional<std::string> searchText, FindStoreRepository::StoresBlock success,
                                FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getStoreAppointments(const std::string& storeId, AppointmentDaysBlock success, FailureBlock failure,
                              ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<FindStoreRepository> storeRepository;

private:
    // Slots read as server time stamps and grouped by local day; a slot that
    // does not read is left out.
    static AppointmentDays groupByDay(const std::vector<StoreAppointmentEntity>& appointments);
};

} // namespace rizirara
