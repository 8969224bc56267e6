#pragma once

#include "Rizirara/Domain/Care/CareContentInteractorProtocol.hpp"

namespace rizirara {

// Each call goes to a new CareContentRepositoryImpl with the caller's closures.
class CareContentInteractor : public CareContentInteractorProtocol {
public:
    CareContentInteractor() = default;

    void getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void getIssues(IssuesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The care page with the dashboard texts. No screen asks for it yet: it is
    // offered with the other three documents for the screens that will.
    void getCareContent(CareContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
