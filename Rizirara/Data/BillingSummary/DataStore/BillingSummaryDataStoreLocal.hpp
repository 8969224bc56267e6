#pragma once

#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStore.hpp"
#include "Rizirara/Data/MockData/DataStoreLocal.hpp"

namespace rizirara {

// The financial status from the resource "financialStatus" (any account).
class BillingSummaryDataStoreLocal : public DataStoreLocal, public BillingSummaryDataStore {
public:
    void getBillingSummary(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                           veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
