/*
 * Answers whether a line can upgrade, through the shared cached read. The line is the one asked
 * for or else the current one; its id goes into both the cache key and the request, and
 * CachedGatewayRead runs the decode and send closures set up here.
 */
#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityRepositoryImpl.hpp"

#include "Rizirara/Data/Accounts/UpgradeEligibility/UpgradeEligibilityDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// Delegates to the constructor below with the network data store and newly made account and
// subscriber sources.
UpgradeEligibilityRepositoryImpl::UpgradeEligibilityRepositoryImpl()
    : UpgradeEligibilityRepositoryImpl(std::make_shared<UpgradeEligibilityDataStoreNetwork>(),
                                       std::make_shared<AccountsInteractor>(),
                                       std::make_shared<SubscriberRepositoryImpl>()) {}

// None of the three may be null: they are used without a check, and being const they can't be
// replaced later.
UpgradeEligibilityRepositoryImpl::UpgradeEligibilityRepositoryImpl(
    std::shared_ptr<UpgradeEligibilityDataStore> upgradeEligibilityDataStore,
    std::shared_ptr<AccountsInteractor> accountsInteractor, std::shared_ptr<SubscribersRepository> subscriberRepository)
    : upgradeEligibilityDataStore(std::move(upgradeEligibilityDataStore)),
      accountsInteractor(std::move(accountsInteractor)), subscriberRepository(std::move(subscriberRepository)) {}

void UpgradeEligibilityRepositoryImpl::getUpgradeEligibility(std::optional<std::string> subscriptionid,
                                                             EligibilityBlock success, FailureBlock failure,
                                                             ShowStatusBlock showStatusBlock) {
    const std::string accountId = accountsInteractor->getCurrentAccountId();
    // Only a missing id falls back to the current line. With "77" given, the key and the request
    // both use 77 and the subscriber repository isn't asked; an empty string counts as given and
    // is used as it is.
    const std::string subscriberId = subscriptionid ? *subscriptionid : subscriberRepository->getCurrentSubscriberId();

    using Read = CachedGatewayRead<std::shared_ptr<UpgradeEligibilityEntity>>;
    Read read;
    read.name = veltro::CacheNames::upgradeEligibility;
    read.keySuffix = subscriberId;
    read.store = Read::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getUpgradeEligibility(subscriptionid:success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<UpgradeEligibilityEntity>> {
        if (auto entity = veltro::BaseEntity::parse<UpgradeEligibilityEntity>(body)) {
            return entity;
        }
        // Tells the read that decoding failed; returning the null entity itself would pass for a
        // value.
        return std::nullopt;
    };
    // Holds its own reference to the data store and copies of the ids, so it can run after this
    // method has returned.
    read.send = [store = upgradeEligibilityDataStore, accountId, subscriberId](
                    veltro::ConnectionManager::SuccessBlock sent, veltro::ConnectionManager::FailureBlock failed) {
        store->getUpgradeEligibility(accountId, subscriberId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
