#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "Platform/Dispatch/DispatchGroup.hpp"
#include "Rizirara/Domain/BillingSummary/BillingCardViewModel.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

// Gathers the bill card: the financial status, the future payments and the
// stored methods, loaded together. The completion runs once, on the global
// user-initiated queue, after all three have answered: with the view model,
// or with an error when any load failed (the last failure to arrive wins).
// The three loads may answer on different queues; their results are guarded.
class BillingCardInteractor {
public:
    using Result = std::variant<std::shared_ptr<BillingCardViewModel>, std::shared_ptr<ErrorEntity>>;
    using Completion = std::function<void(Result)>;

    BillingCardInteractor() = default;
    virtual ~BillingCardInteractor() = default;

    // The same status block goes to the three loads: it is called once for
    // each that must ask the gateway.
    virtual void getBillingInfo(Completion completion, ShowStatusBlock showStatusBlock);

private:
    template <typename T>
    using LoadCompletion = std::function<void(std::variant<T, std::shared_ptr<ErrorEntity>>)>;

    void callBillingSummary(platform::DispatchGroup group, LoadCompletion<std::shared_ptr<FinancialStatus>> completion,
                            const ShowStatusBlock& showStatusBlock);
    void callFuturePayments(platform::DispatchGroup group,
                            LoadCompletion<std::vector<std::shared_ptr<FuturePayment>>> completion,
                            const ShowStatusBlock& showStatusBlock);
    void callPaymentMethods(platform::DispatchGroup group,
                            LoadCompletion<std::vector<std::shared_ptr<PaymentMethodEntity>>> completion,
                            const ShowStatusBlock& showStatusBlock);
};

} // namespace rizirara
