/*
 * Reads and changes the paperless-billing settings of the current account through the data store
 * it holds. Both operations look up the account id once, when called, and copy it into their
 * closures, so the request and the cache entry it concerns name the same account even if the
 * current one changes meanwhile. A read goes through the gateway cache under that id, and a
 * successful change clears the entry under the same id.
 */
#include "Rizirara/Data/Ebill/Repository/EBillRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Ebill/DataStore/EBillDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionManager;

EBillRepositoryImpl::EBillRepositoryImpl() : EBillRepositoryImpl(std::make_shared<EBillDataStoreNetwork>()) {}

EBillRepositoryImpl::EBillRepositoryImpl(std::shared_ptr<EBillDataStore> dataStore) : dataStore(std::move(dataStore)) {}

void EBillRepositoryImpl::getEbill(EBillBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    using Read = CachedGatewayRead<std::shared_ptr<EBillEntity>>;
    Read read;
    read.name = CacheNames::eBill;
    // This must stay the id that putEbill clears by, or a change would leave the old settings in
    // the cache.
    read.keySuffix = accountId;
    read.store = Read::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getEbill(success:failure:showStatusBlock:)";
    read.decode = decodedEntity<EBillEntity>;
    // The closure shares ownership of the data store and does not capture the repository, which
    // may therefore be released before the request is sent.
    read.send = [store = dataStore, accountId](ConnectionManager::SuccessBlock sent,
                                               ConnectionManager::FailureBlock failed) {
        store->geteBill(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void EBillRepositoryImpl::putEbill(std::shared_ptr<EBillRequestEntity> eBill, VoidBlock success, FailureBlock failure,
                                   ShowStatusBlock showStatusBlock) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    GatewayWrite::run(
        [store = dataStore, accountId, eBill = std::move(eBill)](ConnectionManager::SuccessBlock sent,
                                                                 ConnectionManager::FailureBlock failed) {
            // A null eBill and an entity that yields no JSON both end as an empty optional, so one
            // test covers both.
            auto data = eBill ? veltro::BaseEntity::getJSONData(*eBill) : std::nullopt;
            if (!data) return GatewayWrite::unsent(failed);
            store->puteBill(accountId, *data, std::move(sent), std::move(failed));
        },
        [accountId, success](std::shared_ptr<veltro::ConnectionResponse>) {
            // The Billing page of either session kind reads the same account's settings.
            GatewayCache::clearEverySession(CacheNames::eBill, accountId);
            // The entry is cleared before the caller hears of the success, so a getEbill started
            // from inside this closure does not meet the old settings.
            if (success) success();
        },
        std::move(failure), showStatusBlock);
}

} // namespace rizirara
