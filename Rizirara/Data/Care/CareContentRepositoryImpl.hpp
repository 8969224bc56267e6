#pragma once

#include <memory>

#include "Rizirara/Data/Care/CareContentDataStore.hpp"
#include "Rizirara/Domain/Care/CareContentRepository.hpp"

namespace rizirara {

// The four care documents, cached on disk with the content lifetime, apart by
// language: the campaign ("campaign"), the issue list ("zidizadeIssues", keyed
// by the language too) and the exclusion lists ("ATSTexclusions") are served
// from the disk whatever their age; the care page ("careContent") only while
// it is unexpired. A document is stored only once it has decoded, under the
// language it was requested in.
class CareContentRepositoryImpl : public CareContentRepository {
public:
    // Over a new CareContentDataStoreNetwork.
    CareContentRepositoryImpl();
    explicit CareContentRepositoryImpl(std::shared_ptr<CareContentDataStore> dataStore);

    // The store each call's network work goes to (taken when the call starts).
    std::shared_ptr<CareContentDataStore> dataStore;

    void getCampaignContent(CampaignContentBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) override;
    void getIssues(IssuesBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // An undecodable page logs "Could not create entity"; the other documents do not.
    void getCareContent(CareContentBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    // The first element of the document's list; an empty list does not decode.
    void getATSTExclusions(ATSTExclusionsBlock success, FailureBlock failure,
                           ShowStatusBlock showStatusBlock) override;
};

} // namespace rizirara
