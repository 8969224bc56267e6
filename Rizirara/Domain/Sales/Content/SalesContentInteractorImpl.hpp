#pragma once

#include <string>
#include <vector>

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"

namespace rizirara {

// The managed content of the shop and upgrade screens.
class SalesContentInteractorImpl {
public:
    SalesContentInteractorImpl() = default;
    virtual ~SalesContentInteractorImpl() = default;

    // The catalogue content of the items, limited to the filters' properties
    // (all of them for no filter); from the disk cache when it can.
    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs, DevicesContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
