#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"

#include <utility>

#include "Platform/System/UserDefaults.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Subscribers/SubscribersDataStoreNetwork.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheProtocol.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::UserDefaultsConstants;

namespace {

const std::string kSubscriberID(UserDefaultsConstants::subscriberID);
const std::string kSubscriberItemID(UserDefaultsConstants::subscriberItemID);

// The first line marked primary, else the first line; nullptr for none.
std::shared_ptr<SubscriberEntity> primaryOf(const SubscriberEntityList& subscribers) {
    for (const auto& subscriber : subscribers) {
        if (subscriber && subscriber->primary == true) {
            return subscriber;
        }
    }
    return subscribers.empty() ? nullptr : subscribers.front();
}

} // namespace

SubscriberRepositoryImpl::SubscriberRepositoryImpl()
    : SubscriberRepositoryImpl(std::make_shared<SubscribersDataStoreNetwork>()) {}

SubscriberRepositoryImpl::SubscriberRepositoryImpl(std::shared_ptr<SubscribersDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

std::string SubscriberRepositoryImpl::getCurrentSubscriberId() {
    if (auto stored = platform::UserDefaults::standard()->stringForKey(kSubscriberID)) {
        return *stored;
    }
    // Nothing is stored until a line is first made current (a first launch
    // reports itself before that): no fault, the primary line is current. So
    // the line is not worded as a "FATAL Error": logged on every normal first
    // launch, that word would bury the real faults of a QA log.
    veltro::showDebugMessage("No current SubscriberID stored: the primary line is current");
    return getPrimarySubscriberId();
}

void SubscriberRepositoryImpl::setCurrentSubscriberId(const std::string& id) {
    platform::UserDefaults::standard()->setString(kSubscriberID, id);
}

void SubscriberRepositoryImpl::setCurrentSubscriberItemId(const std::string& subscriberItemId) {
    platform::UserDefaults::standard()->setString(kSubscriberItemID, subscriberItemId);
}

std::string SubscriberRepositoryImpl::getCurrentSubscriberItemId() {
    if (auto stored = platform::UserDefaults::standard()->stringForKey(kSubscriberItemID)) {
        return *stored;
    }
    // The line names the value that is missing (the item id), not the line id,
    // and is not worded as a "FATAL Error" either (see getCurrentSubscriberId).
    veltro::showDebugMessage("No current SubscriberItemID stored");
    return std::string();
}

std::string SubscriberRepositoryImpl::getPrimarySubscriberId() {
    auto accountData = veltro::SessionRepository::sharedInstance()->currentAccountData();
    if (accountData && accountData->primarySubscriberId()) {
        return *accountData->primarySubscriberId();
    }
    // No fault either before the device session's account data has arrived
    // (worded without "FATAL Error" for the same reason).
    veltro::showDebugMessage("No primary SubscriberID: the session holds no account data with one");
    return std::string();
}

void SubscriberRepositoryImpl::getPrimarySubscriber(const std::string& accountId, SubscriberSuccess success,
                                                    FailureBlock failure, ShowStatusBlock showStatusBlock) {
    getSubscribers(
        accountId,
        [success, failure](SubscriberEntityList subscribers) {
            if (auto primary = primaryOf(subscribers)) {
                if (success) success(std::move(primary));
            } else if (failure) {
                failure(RepositoryErrors::internal());
            }
        },
        failure, std::move(showStatusBlock));
}

void SubscriberRepositoryImpl::getPrimarySubscriberId(const std::string& accountId, IdSuccess success,
                                                      FailureBlock failure, ShowStatusBlock showStatusBlock) {
    getSubscribers(
        accountId,
        [success, failure](SubscriberEntityList subscribers) {
            if (auto primary = primaryOf(subscribers)) {
                if (success) success(primary->id);
            } else if (failure) {
                failure(RepositoryErrors::internal());
            }
        },
        failure, std::move(showStatusBlock));
}

void SubscriberRepositoryImpl::getSubscribers(const std::string& accountId, SubscribersSuccess success,
                                              FailureBlock failure, ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<SubscriberEntityList> read;
    read.name = CacheNames::allSubscribers;
    // Keyed by account: a list cached for one account is never answered for
    // the next one to sign in on this device.
    read.keySuffix = accountId;
    read.store = CachedGatewayRead<SubscriberEntityList>::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getSubscribersNetwork(accountId:success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return SubscriberEntity::decodeList(body); };
    read.send = [store = dataStore, accountId](veltro::ConnectionManager::SuccessBlock sent,
                                               veltro::ConnectionManager::FailureBlock failed) {
        if (!store) {
            failed(nullptr);
            return;
        }
        store->getSubscribers(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SubscriberRepositoryImpl::getSubscriber(const std::string& accountId, const std::string& subscriberId,
                                             SubscriberSuccess success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    getSubscribers(
        accountId,
        [subscriberId, success, failure](SubscriberEntityList subscribers) {
            for (auto& subscriber : subscribers) {
                if (subscriber && subscriber->id == subscriberId) {
                    if (success) success(std::move(subscriber));
                    return;
                }
            }
            if (failure) failure(RepositoryErrors::internal());
        },
        failure, std::move(showStatusBlock));
}

void SubscriberRepositoryImpl::updateCallerID(std::shared_ptr<SubscriberEntity> subscriber,
                                              const std::string& accountId, VoidBlock success, FailureBlock failure,
                                              ShowStatusBlock showStatusBlock) {
    if (!subscriber || !dataStore) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    runThroughStatusBlock(showStatusBlock, [store = dataStore, subscriber, accountId, success, failure] {
        store->updateCallerID(
            subscriber, accountId,
            [success] {
                // Line lists are keyed by account and profiles by account and
                // line: drop every one of them, whichever account they belong to.
                if (auto disk = veltro::CacheManager().getCacheSystem(veltro::CacheSystem::disk)) {
                    disk->clearCacheFiles(std::string(veltro::rawValue(CacheNames::allSubscribers)));
                    disk->clearCacheFiles(std::string(veltro::rawValue(CacheNames::profile)));
                }
                if (success) success();
            },
            [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                if (failure) failure(RepositoryErrors::gateway(error));
            });
    });
}

} // namespace rizirara
