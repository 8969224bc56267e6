/*
 * Passes the request for self-help rows to a repository, which answers through the given blocks;
 * the default constructor picks IssueConfirmationRepositoryImpl, the other takes the repository it
 * is given.
 */
#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationInteractor.hpp"

#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationRepositoryImpl.hpp"

namespace rizirara {

IssueConfirmationInteractor::IssueConfirmationInteractor()
    : IssueConfirmationInteractor(std::make_shared<IssueConfirmationRepositoryImpl>()) {}

IssueConfirmationInteractor::IssueConfirmationInteractor(std::shared_ptr<IssueConfirmationRepository> repository)
    : issueConfRepository(std::move(repository)) {}

void IssueConfirmationInteractor::getExtraSelfHelp(ActionListItemsBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    // issueConfRepository is a public field and may be replaced while the call runs; this copy
    // keeps the called repository alive until it returns.
    auto repository = issueConfRepository;
    repository->getExtraSelfHelp(keepingAlive(repository, std::move(success)),
                                 keepingAlive(repository, std::move(failure)), std::move(showStatusBlock));
}

} // namespace rizirara
