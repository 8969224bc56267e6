/*
 * Interface for sending a line's Zuva lease preference, with the raw outcome handed to connection
 * closures.
 */
#pragma once

#include <string>

#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"

namespace rizirara {

class ZuvaLeasePreferenceDataStore {
public:
    virtual ~ZuvaLeasePreferenceDataStore() = default;

    // The repository passes a temporary entity, so an implementation must take what it needs from
    // the reference before it returns.
    virtual void saveZuvaLeasePreference(const ZuvaLeasePreferenceEntity& zuvaLeaseEntity,
                                         const std::string& accountId, const std::string& subscriberId,
                                         veltro::ConnectionManager::SuccessBlock success,
                                         veltro::ConnectionManager::FailureBlock failure) = 0;
};

} // namespace rizirara
