/*
 * Reads the current line's services through the shared cached read. A call takes the current ids
 * once, derives both the cache key and the request from them, and leaves to CachedGatewayRead when
 * the decode and send closures run.
 */
#include "Rizirara/Data/Accounts/Services/ServicesRepositoryImpl.hpp"

#include "Rizirara/Data/Accounts/Services/ServicesDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

// Takes the source as a value, so a plain lambda can stand in for the network.
ServicesRepositoryImpl::ServicesRepositoryImpl(ServicesDataStore dataStore) : dataStore(std::move(dataStore)) {}

ServicesRepositoryImpl::ServicesRepositoryImpl()
    : ServicesRepositoryImpl(ServicesDataStore::of<ServicesDataStoreNetwork>()) {}

std::string ServicesRepositoryImpl::cacheKeySuffix(const std::string& accountId, const std::string& subscriptionId) {
    return accountId + "|" + subscriptionId;
}

void ServicesRepositoryImpl::getCurrentServices(ServicesBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    // Both ids are read before anything is sent: if the current line changes while the request is
    // under way, its answer is still filed under the line it was asked for.
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriptionId = SubscribersInteractorImpl().getCurrentSubscriberId();

    using Read = CachedGatewayRead<std::shared_ptr<ServicesEntity>>;
    Read read;
    read.name = veltro::CacheNames::allServices;
    read.keySuffix = cacheKeySuffix(accountId, subscriptionId);
    read.store = Read::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getCurrentServices(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<ServicesEntity>> {
        if (auto entity = veltro::BaseEntity::parse<ServicesEntity>(body)) {
            return entity;
        }
        // A null entity must become nullopt, since an optional holding a null pointer would count
        // as a decoded value.
        return std::nullopt;
    };
    // Copies the store and the ids, so the closure doesn't need this repository to stay alive.
    read.send = [store = dataStore, accountId, subscriptionId](veltro::ConnectionManager::SuccessBlock sent,
                                                               veltro::ConnectionManager::FailureBlock failed) {
        store.getCurrentServices(accountId, subscriptionId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
