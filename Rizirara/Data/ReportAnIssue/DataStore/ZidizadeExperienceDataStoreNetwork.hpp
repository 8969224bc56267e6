#pragma once

#include "Rizirara/Data/ReportAnIssue/DataStore/ZidizadeExperienceDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// POST of a network-problem report to the line's issues path of the gateway.
class ZidizadeExperienceDataStoreNetwork : public veltro::BaseDataStore, public ZidizadeExperienceDataStore {
public:
    void submitSummary(const std::string& accountID, const std::string& subscriberID, const std::string& postData,
                       veltro::ConnectionManager::SuccessBlock success,
                       veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
