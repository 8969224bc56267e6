/*
 * Declares the source of the financial status: one asynchronous call without an account id, so the
 * implementation determines whose status is loaded.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/BillingSummary/FinancialStatus.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class BillingSummaryRepository {
public:
    using FinancialStatusBlock = std::function<void(std::shared_ptr<FinancialStatus>)>;

    virtual ~BillingSummaryRepository() = default;
    virtual void getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
