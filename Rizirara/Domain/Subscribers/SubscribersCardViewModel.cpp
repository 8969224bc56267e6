/*
 * Works out a line's upgrade status from the loaded parts of its card. getAEMDeviceType turns the
 * line's device kind into a filter key, and getUpgradeEligiblity uses that key to find the shop's
 * rule before it looks at the eligibility record. The account role is read from the shared session
 * at each call, so an unchanged card can answer differently once the session changes.
 */
#include "Rizirara/Domain/Subscribers/SubscribersCardViewModel.hpp"

#include <utility>

#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace rizirara {

using FilterKey = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

SubscribersCardViewModel::SubscribersCardViewModel(
    std::shared_ptr<SubscriptionContractEntity> subscriptionContractEntity, std::shared_ptr<SubscriberEntity> subscriber,
    std::shared_ptr<UpgradeEligibilityEntity> upgradeEligibilityEntity,
    std::shared_ptr<DevicesContentEntity> deviceContentEntity)
    : subscriptionContractEntity(std::move(subscriptionContractEntity)),
      subscriber(std::move(subscriber)),
      upgradeEligibilityEntity(std::move(upgradeEligibilityEntity)),
      deviceContentEntity(std::move(deviceContentEntity)) {}

std::optional<FilterKey> SubscribersCardViewModel::getAEMDeviceType(
    const std::optional<std::vector<ShopComponentsEntity::AEMDeviceType>>& types) const {
    if (!subscriber || subscriber->deviceType == CareDeviceType::other || !types) {
        return std::nullopt;
    }
    // The order of the list decides: if the first and third types both list the line's kind, the
    // first one's key is returned.
    for (const auto& type : *types) {
        for (const auto& soc : type.deviceTypesSOC) {
            if (soc.key == subscriber->deviceType) return type.deviceTypeFilterKey;
        }
    }
    return std::nullopt;
}

SubscribersCardViewModel::UpgradeEligibiltyStatus SubscribersCardViewModel::getUpgradeEligiblity(
    const std::shared_ptr<ShopComponentsEntity>& shopContent) const {
    const auto accountData = veltro::SessionRepository::sharedInstance()->currentAccountData();
    const bool deviceUser = accountData && accountData->role() == veltro::AccountRoleType::device_user;

    const auto filterKey =
        getAEMDeviceType(shopContent ? std::optional(shopContent->types) : std::nullopt);
    // Three states matter here: no value means that no rule was found, which is not the same as a
    // rule of false.
    std::optional<bool> allowUpgrade;
    if (filterKey && shopContent) {
        if (auto type = shopContent->getDevice(*filterKey)) allowUpgrade = type->allowUpgrade;
    }
    if (!allowUpgrade && !deviceUser) return UpgradeEligibiltyStatus::cannotDetermine;
    // An absent rule does not compare equal to false, so a device user without a rule passes this
    // line and is judged by the eligibility record alone.
    if (allowUpgrade == false) return UpgradeEligibiltyStatus::notEligible;
    if (!upgradeEligibilityEntity) return UpgradeEligibiltyStatus::cannotDetermine;
    if (upgradeEligibilityEntity->eligible == true) return UpgradeEligibiltyStatus::eligible;
    return upgradeEligibilityEntity->earlyUpgradeEligible ? UpgradeEligibiltyStatus::earlyUpgrade
                                                          : UpgradeEligibiltyStatus::fullpriceUpgrade;
}

} // namespace rizirara
