#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/ReportAnIssue/DataStore/ZidizadeExperienceDataStore.hpp"
#include "Rizirara/Domain/ReportAnIssue/ZidizadeExperienceRepository.hpp"

namespace rizirara {

// Encodes a report and posts it; nothing is cached, so every report that
// encodes goes through the status block.
class ZidizadeExperienceRepositoryImpl : public ZidizadeExperienceRepository {
public:
    ZidizadeExperienceRepositoryImpl();
    explicit ZidizadeExperienceRepositoryImpl(std::shared_ptr<ZidizadeExperienceDataStore> dataStore);

    void submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    // The same for a given account and line (a saved report goes out under
    // the line it was made for).
    void submitSummary(std::shared_ptr<SubmitIssueEntity> submitIssueEntity, const std::string& accountID,
                       const std::string& subscriberID, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock);

    const std::shared_ptr<ZidizadeExperienceDataStore> dataStore;
};

} // namespace rizirara
