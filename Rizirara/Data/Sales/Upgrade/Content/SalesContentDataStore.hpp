#pragma once

#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The content-server documents of the shop and upgrade screens, handed on raw.
// Every operation answers exactly once through one of its closures.
class SalesContentDataStore {
public:
    using Success = veltro::ConnectionManager::SuccessBlock;
    using Failure = veltro::ConnectionManager::FailureBlock;

    virtual ~SalesContentDataStore() = default;
    virtual void getSalesContent(Success success, Failure failure) = 0;
    virtual void getDeviceDetailContents(const std::string& ensembleId, Success success, Failure failure) = 0;
    virtual void getDevicePaymentOptionsContent(Success success, Failure failure) = 0;
    virtual void getDeviceShippingOptions(Success success, Failure failure) = 0;
    virtual void getServiceContent(const std::vector<std::string>& type, Success success, Failure failure) = 0;
    virtual void getAALTradeInContent(Success success, Failure failure) = 0;
    virtual void getPlansContent(const std::vector<std::string>& planIDs, Success success, Failure failure) = 0;
    virtual void getDevicesContent(const std::vector<DevicesContentEntity::Filters>& propertyFilters,
                                   const std::vector<std::string>& itemIDs, Success success, Failure failure) = 0;
    virtual void getShopContent(Success success, Failure failure) = 0;
    virtual void getCarapexContent(const std::string& ensembleId, Success success, Failure failure) = 0;
};

} // namespace rizirara
