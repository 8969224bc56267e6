#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/AutoUpgrade/AutoUpgradeDataStore.hpp"
#include "Rizirara/Domain/Sales/AutoUpgrade/AutoUpgradeRepository.hpp"

namespace rizirara {

// The automatic-upgrade options cached per cart id; the buyer's status is
// always asked of the gateway; a posted decision clears nothing.
class AutoUpgradeRepositoryImpl : public AutoUpgradeRepository {
public:
    AutoUpgradeRepositoryImpl();
    explicit AutoUpgradeRepositoryImpl(std::shared_ptr<AutoUpgradeDataStore> autoUpgradeDataStore)
        : autoUpgradeDataStore(std::move(autoUpgradeDataStore)) {}

    void getAutoUpgradeOptions(OptionsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getAutoUpgradeStatus(StatusBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void postAutoUpgrade(std::shared_ptr<const AutoUpgradeAgreementStatus> autoUpgradeStatus, PostedBlock success,
                         FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    const std::shared_ptr<AutoUpgradeDataStore> autoUpgradeDataStore;
};

} // namespace rizirara
