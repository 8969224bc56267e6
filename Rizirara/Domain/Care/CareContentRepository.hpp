/*
 * Defines the success block types of the four care documents and the abstract source that delivers
 * them. The aliases stand at namespace scope because CareContentInteractorProtocol uses them too,
 * so changing one changes both interfaces.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/Care/Entities/CareContentEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/ReportAnIssue/Entity/ZidizadeContentEntity.hpp"

namespace rizirara {

using IssuesBlock = std::function<void(std::shared_ptr<ZidizadeContentEntity>)>;
using CareContentBlock = std::function<void(std::shared_ptr<CareContentEntity>)>;
using CampaignContentBlock = std::function<void(std::shared_ptr<CampaignContentEntity>)>;
using ATSTExclusionsBlock = std::function<void(std::shared_ptr<ATSTExclusionsEntity>)>;

// The content-server documents of the care screens.
class CareContentRepository {
public:
    virtual ~CareContentRepository() = default;

    // The entity belongs to ReportAnIssue, not to the Care entities, which is why this header
    // includes a file from there.
    virtual void getIssues(IssuesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void getCareContent(CareContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Success carries the first component only, as CampaignContentEntity keeps no others.
    virtual void getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) = 0;
    // The entity holds the two lists as received and offers no matching of its own; comparing an
    // account with them is left to the code that uses it.
    virtual void getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
