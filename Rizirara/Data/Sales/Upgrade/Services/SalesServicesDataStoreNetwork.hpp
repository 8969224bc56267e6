#pragma once

#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Sends the services lookup: GET, JSON, unsigned, with "version: v2"; the line
// id follows in an upgrade, the new plan's SOC when adding a line.
class SalesServicesDataStoreNetwork : public veltro::BaseDataStore, public SalesServicesDataStore {
public:
    static constexpr const char* VERSION = "version";
    static constexpr const char* VERSION_TWO = "v2";

    SalesServicesDataStoreNetwork() = default;

    void getLookupServices(const std::string& accountId, const std::optional<std::string>& subscriberId,
                           const std::string& itemId, const std::string& contractId, ShoppingEntity::Flow flow,
                           const std::optional<std::string>& newPlanSOC, Success success, Failure failure) override;
};

} // namespace rizirara
