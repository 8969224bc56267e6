/*
 * Declares the four asynchronous document requests with the same block types and parameters as
 * CareContentRepository, so an implementation can forward each call unchanged.
 */
#pragma once

#include "Rizirara/Domain/Care/CareContentRepository.hpp"

namespace rizirara {

// The care screens' documents as the screens hold them.
class CareContentInteractorProtocol {
public:
    virtual ~CareContentInteractorProtocol() = default;

    virtual void getIssues(IssuesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCareContent(CareContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Each request brings one document; a caller that needs several must issue several calls and
    // join the answers itself.
    virtual void getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    virtual void getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
