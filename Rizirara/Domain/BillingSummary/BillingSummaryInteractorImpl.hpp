#pragma once

#include <memory>

#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractor.hpp"

namespace rizirara {

// The current account's financial status; made where it is used.
class BillingSummaryInteractorImpl : public BillingSummaryInteractor {
public:
    BillingSummaryInteractorImpl();
    explicit BillingSummaryInteractorImpl(std::shared_ptr<BillingSummaryRepository> billingSummaryRepository);

    void getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<BillingSummaryRepository> billingSummaryRepository;
};

} // namespace rizirara
