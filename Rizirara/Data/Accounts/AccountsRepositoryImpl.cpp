/*
 * Answers account questions from the session, the users repository, the disk cache and the
 * gateway, and turns raw gateway bodies into entities. The account and the list of text-capable
 * numbers are read through a CachedGatewayRead, which is given a cache name, a decoder and a
 * sender. Text messages share one sending helper and skip the cache. Work handed on for later
 * captures the data store or the users repository, not this object, so it does not depend on this
 * object's lifetime.
 */
#include "Rizirara/Data/Accounts/AccountsRepositoryImpl.hpp"

#include "Rizirara/Data/Accounts/AccountsDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Users/UsersRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/Notification/VideoChoiceNotificationRequest.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/DebugLog.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionErrorResponse;
using veltro::ConnectionResponse;

namespace {

// An empty string means that the session holds no account data. getTextCapablePTNs and
// sendNotification test for it before they send.
std::string currentAccountId() {
    if (auto data = veltro::SessionRepository::sharedInstance()->currentAccountData()) {
        return data->accountId();
    }
    // Asked for before the device session's account data has arrived (a
    // first launch reports itself before that): no fault, the empty id. So the
    // line does not call itself a "FATAL Error": logged on every normal first
    // launch, that word would bury the real faults of a QA log.
    veltro::showDebugMessage("No AccountID: the session holds no account data");
    return "";
}

// Gives nothing when the users repository has no user data; sendNotification then stops, as it has
// no number to write to.
std::optional<std::string> deviceMDN() {
    auto user = std::make_shared<UsersRepositoryImpl>()->getMAGUserData();
    if (!user) {
        return std::nullopt;
    }
    return user->deviceMDN;
}

// Sends a text-message body and reads the answer.
void sendNotificationBody(const std::shared_ptr<AccountsDataStore>& dataStore, const std::string& postData,
                          const std::string& accountId, const AccountsRepository::NotificationBlock& success,
                          const FailureBlock& failure) {
    // Both blocks hold the data store, so it lives at least as long as the blocks that wait for
    // its answer.
    dataStore->sendNotification(
        postData, accountId,
        [dataStore, success, failure](std::shared_ptr<ConnectionResponse> response) {
            // A null response is parsed as an empty body, so the parser alone decides whether an
            // answer counts.
            auto entity = NotificationEntity::parse(response ? response->data : std::string());
            if (!entity) {
                RepositoryErrors::logUndecodable("sendNotification");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(entity);
        },
        [dataStore, failure](std::shared_ptr<ConnectionErrorResponse> error) {
            // The connection's error is converted first, so callers get the same error type for a
            // refused request as for an undecodable answer.
            if (failure) failure(RepositoryErrors::gateway(error));
        });
}

} // namespace

AccountsRepositoryImpl::AccountsRepositoryImpl() : AccountsRepositoryImpl(std::make_shared<AccountsDataStoreNetwork>()) {}

// Takes the data store the gateway calls will use. It is dereferenced without a check, so it must
// not be null.
AccountsRepositoryImpl::AccountsRepositoryImpl(std::shared_ptr<AccountsDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

std::string AccountsRepositoryImpl::getCurrentAccountId() { return currentAccountId(); }

// The blocks capture the locally made users repository to keep it alive until the answer comes,
// since nothing else here holds it after the method returns.
void AccountsRepositoryImpl::getPrimaryAccountId(AccountIdBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto users = std::make_shared<UsersRepositoryImpl>();
    users->getPrimaryAccount(
        [users, success](std::shared_ptr<AccountSecurityContexts> context) {
            // A null context is reported as success with an empty id, not as a failure, so the
            // caller has to look at the id.
            if (success) success(context ? context->accountId : std::string());
        },
        [users, failure](std::shared_ptr<ErrorEntity> error) {
            if (failure) failure(std::move(error));
        },
        std::move(showStatusBlock));
}

void AccountsRepositoryImpl::getAccount(const std::string& accountId, AccountBlock success, FailureBlock failure,
                                        ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<AccountEntity>> read;
    read.name = CacheNames::singleAccount;
    // The account id is part of the cache key, so the answers for two accounts do not replace each
    // other.
    read.keySuffix = accountId;
    // The raw body is stored before decode has judged it, unlike the list in getTextCapablePTNs,
    // which is stored only once it decodes.
    read.store = CachedGatewayRead<std::shared_ptr<AccountEntity>>::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getAccount";
    // A null entity is turned into an empty optional, because an optional that holds a null
    // pointer would count as a decoded value.
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<AccountEntity>> {
        if (auto entity = veltro::BaseEntity::parse<AccountEntity>(body)) {
            return entity;
        }
        return std::nullopt;
    };
    // The store and the id are captured by copy, as the sender may run after this method and its
    // reference parameter are gone.
    read.send = [store = dataStore, accountId](veltro::ConnectionManager::SuccessBlock sent,
                                               veltro::ConnectionManager::FailureBlock failed) {
        store->getAccount(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

std::optional<std::string> AccountsRepositoryImpl::getDeviceMDN() { return deviceMDN(); }

void AccountsRepositoryImpl::sendNotification(NotificationRequest::Setting type, NotificationBlock success,
                                              FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The number and the account id are looked up inside the block, so they are the values at the
    // time the work runs. If either is missing, or no body can be built, the failure block gets an
    // internal error and nothing is sent.
    runThroughStatusBlock(showStatusBlock, [store = dataStore, type, success, failure] {
        auto mdn = deviceMDN();
        if (!mdn) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        const std::string accountId = currentAccountId();
        if (accountId.empty()) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        auto request = std::make_shared<NotificationRequest>(NotificationRequestEnclosure::Method::SMS,
                                                             NotificationRequestEnclosure::Flow::SMS, *mdn, type);
        auto postData = NotificationRequestEnclosure(request).postData();
        if (!postData) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        sendNotificationBody(store, *postData, accountId, success, failure);
    });
}

void AccountsRepositoryImpl::getTextCapablePTNs(TextCapablePTNsBlock success, FailureBlock failure,
                                                ShowStatusBlock showStatusBlock) {
    // The id is read once and used for both the cache key and the request. Reading it again later
    // could store one account's numbers under another account's key if the session changed in
    // between.
    const std::string accountId = getCurrentAccountId();
    using Read = CachedGatewayRead<std::shared_ptr<TextCapablePTNEntity>>;
    Read read;
    read.name = CacheNames::textCapablePTNs;
    read.keySuffix = accountId;
    read.store = Read::Store::afterDecoding;
    // This read sets its lifetime explicitly, whereas getAccount leaves the default in place.
    read.lifetime = Read::Lifetime::content;
    read.requiresSession = false;
    read.function = "getTextCapablePTNs";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<TextCapablePTNEntity>> {
        if (auto entity = TextCapablePTNEntity::parse(body)) {
            return entity;
        }
        return std::nullopt;
    };
    // This branch returns without calling run, which is why the sender is set only after it. A
    // cached body that decodes is reported at once, without the status block; otherwise the
    // failure goes through the status block.
    if (accountId.empty()) {
        // Nothing is ever stored under an empty id; the work fails without a request.
        if (auto body = GatewayCache::load(read.name, accountId)) {
            if (auto cached = read.decode(*body)) {
                if (success) success(*cached);
                return;
            }
        }
        runThroughStatusBlock(showStatusBlock, [failure] {
            if (failure) failure(RepositoryErrors::internal());
        });
        return;
    }
    read.send = [store = dataStore, accountId](veltro::ConnectionManager::SuccessBlock sent,
                                               veltro::ConnectionManager::FailureBlock failed) {
        store->getTextCapablePTNs(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

// Writes to the number passed in, where sendNotification uses the device's own. The account id and
// the body are also prepared before the status block is involved, so a body that cannot be built
// fails straight away.
void AccountsRepositoryImpl::sendVideoChoiceNotification(const std::string& ptn, NotificationBlock success,
                                                         FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto request = std::make_shared<VideoChoiceNotificationRequest>(NotificationRequestEnclosure::Method::SMS,
                                                                    NotificationRequestEnclosure::Flow::videoChoice, ptn);
    NotificationRequestEnclosure enclosure(request);
    const std::string accountId = getCurrentAccountId();
    auto postData = enclosure.postData();
    if (!postData) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The body is copied out of the optional into the block, so the work does not refer to this
    // method's locals when it runs.
    runThroughStatusBlock(showStatusBlock, [store = dataStore, body = *postData, accountId, success, failure] {
        sendNotificationBody(store, body, accountId, success, failure);
    });
}

} // namespace rizirara
