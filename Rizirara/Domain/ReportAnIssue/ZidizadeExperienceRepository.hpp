#pragma once

#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/SubmitIssueEntity.hpp"

namespace rizirara {

class ZidizadeExperienceRepository {
public:
    virtual ~ZidizadeExperienceRepository() = default;
    // Sends the report for the current account and line.
    virtual void submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity, VoidBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
