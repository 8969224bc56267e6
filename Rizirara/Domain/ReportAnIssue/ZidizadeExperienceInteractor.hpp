#pragma once

#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceInteractorProtocol.hpp"

namespace rizirara {

// Sends a report for the current line. A report that fails only for want of
// a network is saved in SubmitQueue (with the account and line it was made
// for) and answered as a success: it goes out when the network is back.
class ZidizadeExperienceInteractor : public ZidizadeExperienceInteractorProtocol {
public:
    void submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
