/*
 * Fetches past payments from the repository and cuts the list to the length the screen shows
 * before handing it on. Failures and status updates go through without such a change.
 */
#include "Rizirara/Domain/Payment/PastPaymentsInteractorImpl.hpp"

#include <utility>

#include "Rizirara/Data/Payment/Repository/PastPaymentsRepositoryImpl.hpp"

namespace rizirara {

PastPaymentsInteractorImpl::PastPaymentsInteractorImpl()
    : PastPaymentsInteractorImpl(std::make_shared<PastPaymentsRepositoryImpl>()) {}

PastPaymentsInteractorImpl::PastPaymentsInteractorImpl(std::shared_ptr<PastPaymentsRepository> pastPaymentsRepository)
    : pastPaymentsRepository_(std::move(pastPaymentsRepository)) {}

void PastPaymentsInteractorImpl::getPastPayments(PastPaymentsBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    // The local copy holds the repository during the call, and the success lambda captures it to
    // hold it until the answer.
    auto kept = pastPaymentsRepository_;
    kept->getPastPayments(
        [kept, success](std::vector<std::shared_ptr<PastPaymentEntity>> payments) {
            // With a limit of 13, a list of 20 loses its last 7, while one of 13 or fewer is left
            // alone.
            if (payments.size() > shownPayments) {
                payments.resize(shownPayments);
            }
            if (success) success(std::move(payments));
        },
        keepingAlive(kept, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
