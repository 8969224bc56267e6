#pragma once

#include <memory>

#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStore.hpp"
#include "Rizirara/Domain/Payment/PastPaymentsRepository.hpp"

namespace rizirara {

// The whole payment history: "pastPayments" keyed by account, stored after
// decoding; a payment drops it.
class PastPaymentsRepositoryImpl : public PastPaymentsRepository {
public:
    PastPaymentsRepositoryImpl();
    explicit PastPaymentsRepositoryImpl(std::shared_ptr<PastPaymentsDataStore> dataStore);

    void getPastPayments(PastPaymentsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<PastPaymentsDataStore> dataStore;
};

} // namespace rizirara
