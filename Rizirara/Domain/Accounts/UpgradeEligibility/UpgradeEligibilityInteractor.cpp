/*
 * Forwards eligibility requests to a repository, which is the standard implementation unless the
 * caller supplies another.
 */
#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityInteractor.hpp"

#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityRepositoryImpl.hpp"

namespace rizirara {

UpgradeEligibilityInteractor::UpgradeEligibilityInteractor()
    : UpgradeEligibilityInteractor(std::make_shared<UpgradeEligibilityRepositoryImpl>()) {}

UpgradeEligibilityInteractor::UpgradeEligibilityInteractor(
    std::shared_ptr<UpgradeEligibilityRepository> upgradeEligibilityRepository)
    : upgradeEligibilityRepository(std::move(upgradeEligibilityRepository)) {}

void UpgradeEligibilityInteractor::getUpgradeEligibility(std::optional<std::string> subscriptionId,
                                                         EligibilityBlock success, FailureBlock failure,
                                                         ShowStatusBlock showStatusBlock) {
    // The wrappers below hold this copy, so the repository stays alive until both are released,
    // even if the interactor is destroyed before the answer comes.
    auto repository = upgradeEligibilityRepository;
    // The wrappers make empty success and failure blocks harmless, since calling an empty
    // std::function would throw. The status block is passed on unwrapped.
    repository->getUpgradeEligibility(
        std::move(subscriptionId),
        [repository, success](std::shared_ptr<UpgradeEligibilityEntity> entity) { if (success) success(entity); },
        [repository, failure](std::shared_ptr<ErrorEntity> error) { if (failure) failure(std::move(error)); },
        std::move(showStatusBlock));
}

} // namespace rizirara
