#pragma once

#include <memory>

#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityDataStore.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityRepository.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersRepository.hpp"

namespace rizirara {

// Eligibility of one line: "upgradeEligibility" keyed by the line id, stored
// before decoding; the account and line ids are read when the call starts.
class UpgradeEligibilityRepositoryImpl : public UpgradeEligibilityRepository {
public:
    void getUpgradeEligibility(std::optional<std::string> subscriptionid, EligibilityBlock success,
                               FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    UpgradeEligibilityRepositoryImpl();
    UpgradeEligibilityRepositoryImpl(std::shared_ptr<UpgradeEligibilityDataStore> upgradeEligibilityDataStore,
                                     std::shared_ptr<AccountsInteractor> accountsInteractor,
                                     std::shared_ptr<SubscribersRepository> subscriberRepository);

    const std::shared_ptr<UpgradeEligibilityDataStore> upgradeEligibilityDataStore;
    const std::shared_ptr<AccountsInteractor> accountsInteractor;
    const std::shared_ptr<SubscribersRepository> subscriberRepository;
};

} // namespace rizirara
