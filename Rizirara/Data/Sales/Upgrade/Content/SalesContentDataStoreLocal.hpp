#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStore.hpp"

namespace rizirara {

// The sales content from the framework's own documents (QA builds): one
// document per operation whatever its arguments. The device payment options,
// the shipping options and the catalogue have no document and fail with
// error_INTERNAL, like a missing document, so every call ends in one answer.
class SalesContentDataStoreLocal : public DataStoreLocal, public SalesContentDataStore {
public:
    // The equipment-protection content, under the data store's name
    // `getCarapexContent`: a local store answers the interface it stands in for.
    void getCarapexContent(const std::string& ensembleId, Success success, Failure failure) override;
    void getPlansContent(const std::vector<std::string>& planIDs, Success success, Failure failure) override;
    void getDevicePaymentOptionsContent(Success success, Failure failure) override;
    void getDeviceShippingOptions(Success success, Failure failure) override;
    void getSalesContent(Success success, Failure failure) override;
    void getDeviceDetailContents(const std::string& ensembleId, Success success, Failure failure) override;
    void getServiceContent(const std::vector<std::string>& type, Success success, Failure failure) override;
    void getAALTradeInContent(Success success, Failure failure) override;
    void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                           const std::vector<std::string>& itemIDs, Success success, Failure failure) override;
    void getShopContent(Success success, Failure failure) override;
};

} // namespace rizirara
