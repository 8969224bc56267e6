/*
 * Starts three loads side by side and joins their answers into one result through a dispatch
 * group. getBillingInfo creates the group and a shared Holders; each call helper enters the group
 * and starts its interactor. An answer is stored under the mutex and only then leaves the group.
 * Once the last load has left, the notify block reads the holders and calls the completion. The
 * order enter, store, leave is what lets that block see all three outcomes.
 */
#include "Rizirara/Domain/BillingSummary/BillingCardInteractor.hpp"

#include <mutex>
#include <optional>
#include <utility>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Rizirara/Domain/BillingSummary/BillingSummaryInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentInteractorImpl.hpp"
#include "Rizirara/Domain/Payment/PaymentMethodInteractorImpl.hpp"

namespace rizirara {

namespace {

// The outcomes of the three loads, written from whatever queue each answers on.
struct Holders {
    // Guards all the fields below, both when a load writes its answer and when the notify block
    // reads them.
    std::mutex mutex;
    std::shared_ptr<ErrorEntity> error;
    // The outer optional tells "no value stored" from "answered with a null pointer": a load that
    // succeeds with null still counts as answered.
    std::optional<std::shared_ptr<FinancialStatus>> financialStatus;
    std::optional<std::vector<std::shared_ptr<FuturePayment>>> futurePayments;
    std::optional<std::vector<std::shared_ptr<PaymentMethodEntity>>> paymentMethods;
};

// Stores a load's value in its holder, or its error in the shared one.
template <typename T>
std::function<void(std::variant<T, std::shared_ptr<ErrorEntity>>)> storeInto(const std::shared_ptr<Holders>& holders,
                                                                             std::optional<T> Holders::*holder) {
    // The captured shared pointer keeps Holders alive after getBillingInfo has returned. The
    // member pointer selects the field to fill, so one template serves all three loads.
    return [holders, holder](std::variant<T, std::shared_ptr<ErrorEntity>> result) {
        std::lock_guard lock(holders->mutex);
        // A failure that carries a null error leaves both the error and the value unset, which the
        // notify block turns into the internal error.
        if (auto* error = std::get_if<std::shared_ptr<ErrorEntity>>(&result)) {
            holders->error = *error;
        } else {
            (*holders).*holder = std::move(std::get<T>(result));
        }
    };
}

// A load's success and failure: each reports to `completion`, then leaves the group.
template <typename T>
std::pair<std::function<void(T)>, FailureBlock> answering(
    platform::DispatchGroup group, std::function<void(std::variant<T, std::shared_ptr<ErrorEntity>>)> completion) {
    // Each closure owns a copy of the group, and mutable lets leave() be called on that copy. One
    // of the two must run, and only once, for each enter(); otherwise the group never empties or
    // becomes unbalanced.
    return {[group, completion](T value) mutable {
                completion(std::move(value));
                // Must come after the completion: leaving first could let the notify block run
                // before this value is stored.
                group.leave();
            },
            [group, completion](std::shared_ptr<ErrorEntity> error) mutable {
                completion(std::move(error));
                group.leave();
            }};
}

} // namespace

void BillingCardInteractor::getBillingInfo(Completion completion, ShowStatusBlock showStatusBlock) {
    platform::DispatchGroup group;
    auto holders = std::make_shared<Holders>();
    callBillingSummary(group, storeInto(holders, &Holders::financialStatus), showStatusBlock);
    callFuturePayments(group, storeInto(holders, &Holders::futurePayments), showStatusBlock);
    callPaymentMethods(group, storeInto(holders, &Holders::paymentMethods), showStatusBlock);
    // Registered after all three enter() calls, since a group that is still empty would notify at
    // once. A load that answers before the next one starts therefore does no harm.
    group.notify(platform::DispatchQueue::global(platform::QualityOfService::userInitiated),
                 [holders, completion = std::move(completion)] {
                     // The fallback, kept when there is neither an error nor a full set of three
                     // values.
                     Result result = std::make_shared<ErrorEntity>(veltro::ErrorConstants::error_INTERNAL);
                     {
                         // The inner scope releases the mutex before the completion runs, so the
                         // caller's code is never executed under the lock.
                         std::lock_guard lock(holders->mutex);
                         if (holders->error) {
                             result = holders->error;
                         } else if (holders->financialStatus && holders->futurePayments && holders->paymentMethods) {
                             result = std::make_shared<BillingCardViewModel>(
                                 *holders->financialStatus, *holders->futurePayments, *holders->paymentMethods);
                         }
                     }
                     if (completion) completion(std::move(result));
                 });
}

void BillingCardInteractor::callBillingSummary(platform::DispatchGroup group,
                                               LoadCompletion<std::shared_ptr<FinancialStatus>> completion,
                                               const ShowStatusBlock& showStatusBlock) {
    // Entered before the load starts, because the load may answer before its call returns and its
    // leave() needs a matching enter().
    group.enter();
    auto [success, failure] = answering(group, std::move(completion));
    // The interactor is a temporary destroyed at the end of this statement; the closures it hands
    // to its repository keep that repository alive until the answer.
    BillingSummaryInteractorImpl().getBillingSummary(success, failure, showStatusBlock);
}

void BillingCardInteractor::callFuturePayments(platform::DispatchGroup group,
                                               LoadCompletion<std::vector<std::shared_ptr<FuturePayment>>> completion,
                                               const ShowStatusBlock& showStatusBlock) {
    // The same rule as in callBillingSummary: enter first, then let whichever block answers do the
    // single leave.
    group.enter();
    auto [success, failure] = answering(group, std::move(completion));
    PaymentInteractorImpl().getFuturePayments(success, failure, showStatusBlock);
}

void BillingCardInteractor::callPaymentMethods(
    platform::DispatchGroup group, LoadCompletion<std::vector<std::shared_ptr<PaymentMethodEntity>>> completion,
    const ShowStatusBlock& showStatusBlock) {
    group.enter();
    auto [success, failure] = answering(group, std::move(completion));
    PaymentMethodInteractorImpl().getPaymentMethods(success, failure, showStatusBlock);
}

} // namespace rizirara
