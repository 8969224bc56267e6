#pragma once

#include <memory>
#include <string>

#include "Rizirara/Data/PlansAndServices/PlansAndServicesDataStore.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansAndServicesRepository.hpp"

namespace rizirara {

// The plans of an account, read through the disk cache:
// - "plans" keyed by `accountId`, gateway lifetime;
// - "digitalRights" keyed by `accountId`, the content lifetime (no fallback:
//   without one configured, every read asks the gateway);
// - "individualPlan" keyed by "<account>|<plan id>" with the current account
//   asked at the call, gateway lifetime.
// Only answers that decode are stored. The network work holds everything it
// needs, so every call that runs its work ends in exactly one callback.
class PlansAndServicesRepositoryImpl : public PlansAndServicesRepository {
public:
    // Over PlansAndServicesDataStoreNetwork; `accountId` is the current account.
    PlansAndServicesRepositoryImpl();
    explicit PlansAndServicesRepositoryImpl(std::shared_ptr<PlansAndServicesDataStore> dataStore);

    // The network work of each read holds the data store and the account id
    // it was given, not the repository: it answers however soon the caller
    // lets its interactor go, where work that dropped a gone repository
    // silently would leave the caller's loading indicator up for good.
    void getAllPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getDigitalRights(DigitalRightsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getPlan(const std::string& planId, IndividualPlanBlock success, FailureBlock failure,
                 ShowStatusBlock showStatusBlock) override;

    // "<account>|<plan>": keyed by the account alone, a second plan's detail
    // would be answered with the first plan's entry.
    static std::string individualPlanKeySuffix(const std::string& accountId, const std::string& planId);

    // Held through its protocol, not as the network store's class: a test
    // hands the repository a stub store in its place.
    std::shared_ptr<PlansAndServicesDataStore> dataStore;
    std::string accountId;
};

} // namespace rizirara
