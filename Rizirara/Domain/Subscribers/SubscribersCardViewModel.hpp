#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "Rizirara/Domain/Accounts/UpgradeEligibility/UpgradeEligibilityEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/SubscriptionContract/SubscriptionContractEntity.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"

namespace rizirara {

// One line's dashboard card: the line with its device contracts, upgrade
// eligibility and device content (each of the three may be absent). Never
// changed after it is made.
class SubscribersCardViewModel : public veltro::BaseEntity {
public:
    enum class UpgradeEligibiltyStatus { eligible, notEligible, earlyUpgrade, cannotDetermine, fullpriceUpgrade };

    SubscribersCardViewModel(std::shared_ptr<SubscriptionContractEntity> subscriptionContractEntity,
                             std::shared_ptr<SubscriberEntity> subscriber,
                             std::shared_ptr<UpgradeEligibilityEntity> upgradeEligibilityEntity,
                             std::shared_ptr<DevicesContentEntity> deviceContentEntity);

    // The line's upgrade situation: the shop's rule for the line's device type
    // (a device user without one is let through), then the eligibility record.
    virtual UpgradeEligibiltyStatus getUpgradeEligiblity(const std::shared_ptr<ShopComponentsEntity>& shopContent) const;
    // The filter key of the first device type that lists the line's device
    // kind; none for the kind `other` or without types.
    virtual std::optional<ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys> getAEMDeviceType(
        const std::optional<std::vector<ShopComponentsEntity::AEMDeviceType>>& types) const;

    const std::shared_ptr<SubscriptionContractEntity> subscriptionContractEntity;
    const std::shared_ptr<SubscriberEntity> subscriber;
    const std::shared_ptr<UpgradeEligibilityEntity> upgradeEligibilityEntity;
    const std::shared_ptr<DevicesContentEntity> deviceContentEntity;
};

} // namespace rizirara
