#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStore.hpp"

namespace rizirara {

// The plans from the framework's own "mandatoryServices" document (QA
// builds), whatever the request values.
class SalesPlanDataStoreLocal : public DataStoreLocal, public SalesPlansDataStore {
public:
    SalesPlanDataStoreLocal() = default;

    void getPlans(const std::string& accountID, const std::string& flow, const std::string& contractID,
                  const std::string& offerGroupID, const std::string& itemID, Success success,
                  Failure failure) override;
};

} // namespace rizirara
