#pragma once

#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStore.hpp"
#include "Rizirara/Domain/Sales/Content/SalesContentRepository.hpp"

namespace rizirara {

// Every content document through the cached content road: the cache name,
// key, decoder and error reader of each operation are in the .cpp's table of
// reads. Keys: plan and service codes joined with "-", the ensemble id, the
// item ids joined with "," then "," and the filters joined with ",", else "".
class SalesContentRepositoryImpl : public SalesContentRepository {
public:
    // Over SalesContentDataStoreNetwork.
    SalesContentRepositoryImpl();
    explicit SalesContentRepositoryImpl(std::shared_ptr<SalesContentDataStore> dataStore);

    void getPlansContent(const std::vector<std::string>& planIDs, PlansContentBlock success, FailureBlock failure,
                         ShowStatusBlock showStatusBlock) override;
    void getSalesContent(SalesContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getCarapexContent(const std::string& ensembleId, EquipmentProtectionBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getDeviceDetailContents(const std::string& ensembleId, DeviceDetailBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) override;
    void getDevicePaymentOptionsContent(DevicePaymentOptionsBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) override;
    void getDeviceShippingOptions(ShippingOptionsBlock success, FailureBlock failure,
                                  ShowStatusBlock showStatusBlock) override;
    void getServiceContent(const std::vector<std::string>& type, ServiceContentBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getAALTradeInContent(AALTradeInBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                           const std::vector<std::string>& itemIDs, DevicesContentBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
    void getShopContent(ShopContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    // The cache key of getDevicesContent.
    static std::string devicesContentKey(const std::vector<std::string>& itemIDs,
                                         const std::vector<DevicesContentEntity::Filters>& propertyFilters);

    const std::shared_ptr<SalesContentDataStore> dataStore;
};

} // namespace rizirara
