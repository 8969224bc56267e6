/*
 * The plan reads a repository needs from the gateway, as an abstract class, so the network store
 * or a stub can stand behind it. Each call is given the account id and hands back its answer
 * through callbacks, not a return value.
 */
#pragma once

#include <string>

#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

// The plan requests of the gateway; answers are handed on raw.
class PlansAndServicesDataStore {
public:
    // Lets a store be destroyed through a pointer to this interface.
    virtual ~PlansAndServicesDataStore() = default;
    virtual void getAllPlans(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                             veltro::ConnectionManager::FailureBlock failure) = 0;
    virtual void getDigitalRights(const std::string& accountId, veltro::ConnectionManager::SuccessBlock success,
                                  veltro::ConnectionManager::FailureBlock failure) = 0;
    virtual void getPlan(const std::string& accountId, const std::string& planId,
                         veltro::ConnectionManager::SuccessBlock success,
                         veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
