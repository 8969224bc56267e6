/*
 * Sets the interface for fetching a line's upgrade eligibility. The method returns nothing, so the
 * entity or error is handed over through the blocks, and implementations must handle an absent id
 * themselves.
 */
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/Common/DomainBlocks.hpp"

namespace rizirara {

class UpgradeEligibilityRepository {
public:
    using EligibilityBlock = std::function<void(std::shared_ptr<UpgradeEligibilityEntity>)>;

    virtual ~UpgradeEligibilityRepository() = default;
    // `subscriptionid` absent: the current line.
    virtual void getUpgradeEligibility(std::optional<std::string> subscriptionid, EligibilityBlock success,
                                       FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
