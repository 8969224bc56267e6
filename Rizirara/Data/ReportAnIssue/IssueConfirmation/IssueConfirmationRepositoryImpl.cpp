/*
 * Wraps the data store call in a work block, gives it to runThroughStatusBlock and passes the rows
 * on unchanged, or the error once RepositoryErrors::gateway has converted it.
 */
#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationRepositoryImpl.hpp"

#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationDataStoreLocal.hpp"

namespace rizirara {

IssueConfirmationRepositoryImpl::IssueConfirmationRepositoryImpl()
    : issueConfirmationDataStore(std::make_shared<IssueConfirmationDataStoreLocal>()) {}

void IssueConfirmationRepositoryImpl::getExtraSelfHelp(ActionListItemsBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    // The block captures a copy of this shared pointer rather than this, so it stays valid if the
    // repository is destroyed before the block runs.
    auto dataStore = issueConfirmationDataStore;
    runThroughStatusBlock(showStatusBlock, [dataStore, success, failure] {
        dataStore->getExtraSelfHelp(
            [success](std::vector<std::shared_ptr<ActionListItem>> items) { if (success) success(std::move(items)); },
            [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (failure) failure(RepositoryErrors::gateway(error));
            });
    });
}

} // namespace rizirara
