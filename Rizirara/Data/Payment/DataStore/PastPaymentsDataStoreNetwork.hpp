#pragma once

#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// GET past-payments of the account on the gateway.
class PastPaymentsDataStoreNetwork : public veltro::BaseDataStore, public PastPaymentsDataStore {
public:
    void getPastPayments(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
