#pragma once

#include "Rizirara/Data/Care/CareContentDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// One GET per document through a new content-server manager. The care page and
// the campaign take the device's language at the call.
class CareContentDataStoreNetwork : public veltro::BaseDataStore, public CareContentDataStore {
public:
    CareContentDataStoreNetwork() = default;

    void getIssues(const std::string& language, SuccessBlock success, FailureBlock failure) override;
    void getCareContent(SuccessBlock success, FailureBlock failure) override;
    void getCampaignContent(SuccessBlock success, FailureBlock failure) override;
    void getATSTExclusions(SuccessBlock success, FailureBlock failure) override;
};

} // namespace rizirara
