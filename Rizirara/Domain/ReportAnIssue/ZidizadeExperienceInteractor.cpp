/*
 * Sends a report through a repository made for the call and turns a failure for want of a network
 * into a queued report. The account and line are read once, before sending, and the same values go
 * to the repository and, if needed, to the queue.
 */
#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceInteractor.hpp"

#include "Rizirara/Data/ReportAnIssue/Repository/ZidizadeExperienceRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/ReportAnIssue/SubmitQueue.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace rizirara {

void ZidizadeExperienceInteractor::submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity,
                                                 VoidBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    // Both callbacks hold this pointer, so the repository outlives this method for as long as
    // either callback is kept.
    auto repository = std::make_shared<ZidizadeExperienceRepositoryImpl>();
    // The line the report is made for, kept with it when it has to wait.
    const std::string accountID = AccountsInteractor().getCurrentAccountId();
    const std::string subscriberID = SubscribersInteractorImpl().getCurrentSubscriberId();
    repository->submitSummary(
        submitIssueEntity, accountID, subscriberID, [repository, success] { if (success) success(); },
        [repository, submitIssueEntity, accountID, subscriberID, success, failure](std::shared_ptr<ErrorEntity> error) {
            // A null error is not taken for a lost network and goes on to the failure block.
            if (error && error->errorConstant == veltro::ErrorConstants::error_NO_CONNECTIVITY) {
                auto queue = SubmitQueue::sharedInstance();
                queue->push(submitIssueEntity, SubmitQueue::Owner::current(accountID, subscriberID));
                queue->keepTryingToSubmit();
                if (success) success();
                return;
            }
            if (failure) failure(std::move(error));
        },
        std::move(showStatusBlock));
}

} // namespace rizirara
