/*
 * Sets the contract for reading the upgrade options, posting a decision and reading its status.
 * Results arrive through the blocks, not as return values.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeEntity.hpp"

namespace rizirara {

// The automatic-upgrade section of the current cart.
class AutoUpgradeRepository {
public:
    using OptionsBlock = std::function<void(std::shared_ptr<AutoUpgradeEntity>)>;
    using StatusBlock = std::function<void(std::shared_ptr<AutoUpgradeAgreementStatus>)>;
    using PostedBlock = std::function<void(bool)>;

    // Virtual, so that an implementation can be destroyed through a pointer to this interface.
    virtual ~AutoUpgradeRepository() = default;
    virtual void getAutoUpgradeOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // `success` gets true.
    virtual void postAutoUpgrade(std::shared_ptr<const AutoUpgradeAgreementStatus> autoUpgradeStatus,
                                 PostedBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Answers with the same type that postAutoUpgrade takes, so one class serves both directions.
    virtual void getAutoUpgradeStatus(StatusBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
};

} // namespace rizirara
