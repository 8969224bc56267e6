#include "Rizirara/Data/Usage/UsageRepositoryImpl.hpp"

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Usage/UsageDataStore.hpp"

namespace rizirara {

UsageRepositoryImpl::UsageRepositoryImpl() : UsageRepositoryImpl(std::make_shared<UsageDataStore>()) {}

UsageRepositoryImpl::UsageRepositoryImpl(std::shared_ptr<UsageDataStoreProtocol> dataStore)
    : dataStore(std::move(dataStore)) {}

std::string UsageRepositoryImpl::cacheKeySuffix(const std::string& accountId, const std::string& subscriberId) {
    return accountId + "|" + subscriberId;
}

void UsageRepositoryImpl::getUsage(const std::string& accountId, const std::string& subscriberId, UsageBlock success,
                                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    using Read = CachedGatewayRead<std::shared_ptr<UsageEntity>>;
    Read read;
    read.name = veltro::CacheNames::deviceUsage;
    read.keySuffix = cacheKeySuffix(accountId, subscriberId);
    read.store = Read::Store::beforeDecoding;
    // The read keeps requiresSession: with no session at all it fails with
    // error_INTERNAL and sends nothing, where a request with empty ids could
    // only be refused (no token, no account in its path) after a wait. A
    // session without account data still sends with the empty ids.
    read.function = "getUsage(_:subscriberId:success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<UsageEntity>> {
        if (auto usage = UsageEntity::parse(body)) {
            return usage;
        }
        return std::nullopt;
    };
    read.send = [store = dataStore, accountId, subscriberId](veltro::ConnectionManager::SuccessBlock sent,
                                                             veltro::ConnectionManager::FailureBlock failed) {
        store->getUsage(accountId, subscriberId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
