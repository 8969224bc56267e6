/*
 * Declares the interface for requesting the financial status, reusing the repository's block type
 * so that an implementation can pass blocks on without conversion.
 */
#pragma once

#include "Rizirara/Domain/BillingSummary/BillingSummaryRepository.hpp"

namespace rizirara {

class BillingSummaryInteractor {
public:
    using FinancialStatusBlock = BillingSummaryRepository::FinancialStatusBlock;

    virtual ~BillingSummaryInteractor() = default;
    virtual void getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
