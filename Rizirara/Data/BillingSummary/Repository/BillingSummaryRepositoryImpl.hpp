#pragma once

#include <memory>

#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStore.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryRepository.hpp"

namespace rizirara {

// The current account's financial status: "financialStatus" keyed by
// account, stored after decoding.
class BillingSummaryRepositoryImpl : public BillingSummaryRepository {
public:
    BillingSummaryRepositoryImpl();
    explicit BillingSummaryRepositoryImpl(std::shared_ptr<BillingSummaryDataStore> dataStore);

    void getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<BillingSummaryDataStore> dataStore;
};

} // namespace rizirara
