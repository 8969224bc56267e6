#pragma once

#include <memory>

#include "Rizirara/Data/ReportAnIssue/IssueConfirmation/IssueConfirmationDataStore.hpp"
#include "Rizirara/Domain/ReportAnIssue/IssueConfirmation/IssueConfirmationRepository.hpp"

namespace rizirara {

// Hands every request to the status block (nothing is kept between calls)
// and asks the data store for the rows when the work runs.
class IssueConfirmationRepositoryImpl : public IssueConfirmationRepository {
public:
    IssueConfirmationRepositoryImpl();

    void getExtraSelfHelp(ActionListItemsBlock success, FailureBlock failure,
                          ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<IssueConfirmationDataStore> issueConfirmationDataStore;
};

} // namespace rizirara
