#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStore.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

using DevicesContentBlock = std::function<void(std::shared_ptr<DevicesContentEntity>)>;

// The shop and upgrade content of the content server, cached on disk with the
// sales content lifetime.
class SalesContentRepositoryImpl {
public:
    SalesContentRepositoryImpl() = default;
    virtual ~SalesContentRepositoryImpl() = default;

    // Cached under "multipleDeviceDetails" with the key "<ids joined with ,>,<filters joined with ,>".
    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs, DevicesContentBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
