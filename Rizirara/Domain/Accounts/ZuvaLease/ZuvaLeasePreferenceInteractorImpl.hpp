#pragma once

#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeaseInteractor.hpp"

namespace rizirara {

// Saves the preference through a new repository per call.
class ZuvaLeasePreferenceInteractorImpl : public ZuvaLeaseInteractor {
public:
    ZuvaLeasePreferenceInteractorImpl() = default;

    void saveZuvaLeasePreference(SubscriptionContractEntity::ZuvaPreference zuvaPreference, VoidBlock success,
                                 FailureBlock failure) override;
};

} // namespace rizirara
