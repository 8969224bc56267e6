#pragma once

#include <memory>

#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceDataStore.hpp"
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceRepository.hpp"

namespace rizirara {

// Reads the current line's contracts (cache first, and on to its answer when
// the screen that asked stops waiting, as the change itself does), sends the
// preference with the sequence number of the first Zuva lease, and on success
// drops the line's cached contracts before `success`. A line without a Zuva lease, or one
// without a sequence number, fails with error_INTERNAL and sends nothing.
class ZuvaLeasePreferenceRepositoryImpl : public ZuvaLeasePreferenceRepository {
public:
    // Over a new ZuvaLeasePreferenceDataStoreNetwork.
    ZuvaLeasePreferenceRepositoryImpl();

    void saveZuvaLeasePreference(SubscriptionContractEntity::ZuvaPreference zuvaPreference, VoidBlock success,
                                 FailureBlock failure) override;

    const std::shared_ptr<ZuvaLeasePreferenceDataStore> dataStore;
};

} // namespace rizirara
