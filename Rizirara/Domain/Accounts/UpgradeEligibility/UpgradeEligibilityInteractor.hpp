/*
 * Declares the entry point for upgrade eligibility, which works against the repository interface,
 * so another implementation can be passed in.
 */
#pragma once

#include <memory>

#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityRepository.hpp"

namespace rizirara {

class UpgradeEligibilityInteractor {
public:
    using EligibilityBlock = UpgradeEligibilityRepository::EligibilityBlock;

    UpgradeEligibilityInteractor();
    explicit UpgradeEligibilityInteractor(std::shared_ptr<UpgradeEligibilityRepository> upgradeEligibilityRepository);
    virtual ~UpgradeEligibilityInteractor() = default;

    // `subscriptionId` absent: the current line.
    virtual void getUpgradeEligibility(std::optional<std::string> subscriptionId, EligibilityBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock);

    // The pointer is const and can't be replaced after construction; the repository itself may be
    // shared with other owners.
    const std::shared_ptr<UpgradeEligibilityRepository> upgradeEligibilityRepository;
};

} // namespace rizirara
