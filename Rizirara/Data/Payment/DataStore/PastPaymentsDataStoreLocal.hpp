#pragma once

#include "Rizirara/Data/MockData/DataStoreLocal.hpp"
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStore.hpp"

namespace rizirara {

// The payment history from the resource "pastpayments" (any account). No
// repository makes it yet: the payment history always reads the gateway.
class PastPaymentsDataStoreLocal : public DataStoreLocal, public PastPaymentsDataStore {
public:
    void getPastPayments(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
