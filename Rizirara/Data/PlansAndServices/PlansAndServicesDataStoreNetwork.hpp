/*
 * Joins two roles in one class: BaseDataStore brings the sending of requests, and
 * PlansAndServicesDataStore is the interface a repository holds. It adds no fields of its own, so
 * overlapping calls share nothing declared here.
 */
#pragma once

#include "Rizirara/Data/PlansAndServices/PlansAndServicesDataStore.hpp"
#include "VeltroCommon/Data/DataStore/BaseDataStore.hpp"

namespace rizirara {

// Unsigned GETs of the plan cases of AccountEndPoint, sent through BaseDataStore.
class PlansAndServicesDataStoreNetwork : public veltro::BaseDataStore, public PlansAndServicesDataStore {
public:
    void getAllPlans(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                     veltro::ConnectionManager::FailureBlock failure) override;
    void getDigitalRights(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                          veltro::ConnectionManager::FailureBlock failure) override;
    void getPlan(const std::string& accountId, const std::string& planId,
                 veltro::ConnectionManager::SuccessBlock success,
                 veltro::ConnectionManager::FailureBlock failure) override;
};

} // namespace rizirara
