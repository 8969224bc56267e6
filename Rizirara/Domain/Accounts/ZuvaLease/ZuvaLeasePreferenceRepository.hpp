/*
 * Sets the interface for saving a lease preference; success carries no data, and errors go to the
 * failure block.
 */
#pragma once

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"

namespace rizirara {

class ZuvaLeasePreferenceRepository {
public:
    virtual ~ZuvaLeasePreferenceRepository() = default;

    virtual void saveZuvaLeasePreference(SubscriptionContractEntity::ZuvaPreference zuvaPreference,
                                         VoidBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
