#pragma once

#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// GET financial-status of the account on the gateway.
class BillingSummaryDataStoreNetwork : public veltro::BaseDataStore, public BillingSummaryDataStore {
public:
    void getBillingSummary(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                           veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
