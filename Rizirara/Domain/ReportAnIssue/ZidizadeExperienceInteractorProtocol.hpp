/*
 * Sets the one call through which a report is submitted, with separate blocks for success, failure
 * and status display, so callers need no concrete sender.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"

namespace rizirara {

class ZidizadeExperienceInteractorProtocol {
public:
    virtual ~ZidizadeExperienceInteractorProtocol() = default;
    virtual void submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity, VoidBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
