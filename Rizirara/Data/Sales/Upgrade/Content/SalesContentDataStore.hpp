#pragma once

#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The content-server requests of the shop and upgrade content; each hands the raw answer on.
class SalesContentDataStore {
public:
    virtual ~SalesContentDataStore() = default;

    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs,
                                   veltro::ConnectionManager::SuccessBlock success,
                                   veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
