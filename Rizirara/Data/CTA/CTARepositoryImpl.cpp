#include "Rizirara/Data/CTA/CTARepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/CTA/CTADataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

CTARepositoryImpl::CTARepositoryImpl() : CTARepositoryImpl(std::make_shared<CTADataStoreNetwork>()) {}

CTARepositoryImpl::CTARepositoryImpl(std::shared_ptr<CTADataStore> datastore) : datastore(std::move(datastore)) {}

std::string CTARepositoryImpl::keySuffix(veltro::TabTypes tab, const std::string& accountId,
                                         const std::string& subscriptionId) {
    return std::string(veltro::rawValue(tab)) + (tab == veltro::TabTypes::Billing ? accountId : subscriptionId);
}

void CTARepositoryImpl::getCTA(veltro::TabTypes tab, const std::string& realTimeInd, CTABlock success,
                               FailureBlock failure) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriptionId = SubscriberRepositoryImpl().getCurrentSubscriberId();

    CachedGatewayRead<std::shared_ptr<ActionListItem>> read;
    read.name = veltro::CacheNames::CTA;
    read.keySuffix = keySuffix(tab, accountId, subscriptionId);
    read.store = CachedGatewayRead<std::shared_ptr<ActionListItem>>::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getCTA(tab:realTimeInd:success:failure:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<ActionListItem>> {
        if (auto item = veltro::BaseEntity::parse<ActionListItem>(body)) return item;
        return std::nullopt;
    };
    read.send = [store = datastore, accountId, subscriptionId, tab, realTimeInd](
                    veltro::ConnectionManager::SuccessBlock sent, veltro::ConnectionManager::FailureBlock failed) {
        store->getCTA(accountId, subscriptionId, tab, realTimeInd, std::move(sent), std::move(failed));
    };
    // No loading indicator: the work runs at once on a miss.
    read.run(std::move(success), std::move(failure), nullptr);
}

} // namespace rizirara
