#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStore.hpp"

namespace rizirara {

// The plans from the framework's own "mandatoryServices" document,
// whatever the request values. No repository selects it yet: the plans
// repository always asks the gateway, and only its tests hand it this store.
class SalesPlanDataStoreLocal : public DataStoreLocal, public SalesPlansDataStore {
public:
    SalesPlanDataStoreLocal() = default;

    void getPlans(const std::string& accountID, const std::string& flow, const std::string& contractID,
                  const std::string& offerGroupID, const std::string& itemID, Success success,
                  Failure failure) override;
};

} // namespace rizirara
