/*
 * Saves a lease preference by handing it and both callbacks to a newly made repository.
 */
#include "Rizirara/Domain/Accounts/ZuvaLease/ZuvaLeasePreferenceInteractorImpl.hpp"

#include <memory>
#include <utility>

#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceRepositoryImpl.hpp"

namespace rizirara {

void ZuvaLeasePreferenceInteractorImpl::saveZuvaLeasePreference(
    SubscriptionContractEntity::ZuvaPreference zuvaPreference, VoidBlock success, FailureBlock failure) {
    // No pointer to the repository is kept here, so work that outlasts this call must hold what it
    // needs itself.
    std::make_shared<ZuvaLeasePreferenceRepositoryImpl>()->saveZuvaLeasePreference(zuvaPreference, std::move(success),
                                                                                   std::move(failure));
}

} // namespace rizirara
