#pragma once

#include <memory>

#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationInteractorProtocol.hpp"
#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationRepository.hpp"

namespace rizirara {

// The self-help rows the issue confirmation screen shows under a submitted
// report: support pages on connectivity, devices and international use, as
// action-list rows.
class IssueConfirmationInteractor : public IssueConfirmationInteractorProtocol {
public:
    IssueConfirmationInteractor();
    explicit IssueConfirmationInteractor(std::shared_ptr<IssueConfirmationRepository> repository);

    void getExtraSelfHelp(ActionListItemsBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<IssueConfirmationRepository> issueConfRepository;
};

} // namespace rizirara
