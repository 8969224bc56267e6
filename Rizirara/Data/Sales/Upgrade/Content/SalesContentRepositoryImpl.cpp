#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Sales/Upgrade/Content/SalesContentDataStoreNetwork.hpp"

namespace rizirara {

void SalesContentRepositoryImpl::getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                                   const std::vector<std::string>& itemIDs,
                                                   DevicesContentBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    std::string key;
    for (const auto& id : itemIDs) key += id + ",";
    for (std::size_t i = 0; i < propertyFilters.size(); ++i) {
        if (i > 0) key += ",";
        key += veltro::rawValue(propertyFilters[i]);
    }
    CachedGatewayRead<std::shared_ptr<DevicesContentEntity>> read;
    read.name = veltro::CacheNames::multipleDeviceDetails;
    read.keySuffix = key;
    read.kind = veltro::ApiType::AEM;
    read.isSales = true;
    read.logsUndecodable = false;
    read.requiresSession = false;
    read.function = "getDevicesContent(propertyFilters:itemIDs:success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<DevicesContentEntity>> {
        if (auto content = veltro::BaseEntity::parse<DevicesContentEntity>(body)) return content;
        return std::nullopt;
    };
    read.send = [propertyFilters, itemIDs](veltro::ConnectionManager::SuccessBlock sent,
                                           veltro::ConnectionManager::FailureBlock failed) {
        std::make_shared<SalesContentDataStoreNetwork>()->getDevicesContent(propertyFilters, itemIDs, std::move(sent),
                                                                            std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
