#pragma once

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStore.hpp"

namespace rizirara {

// GETs through a new content-server manager.
class SalesContentDataStoreNetwork : public SalesContentDataStore {
public:
    SalesContentDataStoreNetwork() = default;

    // The item ids joined with "," (untrimmed); with filters, "?filter=" and
    // their raw values joined with "," in the given order.
    void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                           const std::vector<std::string>& itemIDs, veltro::ConnectionManager::SuccessBlock success,
                           veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
