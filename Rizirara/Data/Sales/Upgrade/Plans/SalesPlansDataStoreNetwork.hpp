#pragma once

#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// GET of the plans with mandatory services: JSON, unsigned, no header of its own.
class SalesPlansDataStoreNetwork : public veltro::BaseDataStore, public SalesPlansDataStore {
public:
    SalesPlansDataStoreNetwork() = default;

    void getPlans(const std::string& accountID, const std::string& flow, const std::string& contractID,
                  const std::string& offerGroupID, const std::string& itemID, Success success,
                  Failure failure) override;
};

} // namespace rizirara
