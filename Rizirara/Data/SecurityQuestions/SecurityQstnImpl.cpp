#include "Rizirara/Data/SecurityQuestions/SecurityQstnImpl.hpp"

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Data/SecurityQuestions/SecurityQstnDataStoreNetwork.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Profile/ProfileEntity.hpp"

namespace rizirara {

using veltro::CacheNames;

namespace {

// After a question or PIN change: the users list and every cached profile
// (each carries the old question and PIN).
void clearChangedEntries() {
    GatewayCache::clear(CacheNames::allUsers, "");
    ProfileCache::clearAll();
}

} // namespace

SecurityQstnImpl::SecurityQstnImpl() : dataStore(std::make_shared<SecurityQstnDataStoreNetwork>()) {}

void SecurityQstnImpl::getCurrentSecurityQuestion(SecurityBlock success) {
    // The cached profile's question and answer are the signed-in person's only.
    if (!veltro::SessionRepository::sharedInstance()->isLoggedIn()) {
        if (success) success(nullptr);
        return;
    }
    const auto subscriberId = SubscriberRepositoryImpl().getCurrentSubscriberId();
    const auto accountId = AccountsInteractor().getCurrentAccountId();
    std::shared_ptr<SecurityEntity> security;
    if (auto body = ProfileCache::loadIncludingExpired(accountId, subscriberId)) {
        if (auto profile = ProfileEntity::parse(*body)) {
            security = profile->securityEntity;
        }
    }
    if (success) success(security);
}

void SecurityQstnImpl::getSecurityQstn(const std::string& accountId, QuestionListBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<QuestionListEntity>> read;
    read.name = CacheNames::securityQuestion;
    read.keySuffix = accountId;
    read.store = CachedGatewayRead<std::shared_ptr<QuestionListEntity>>::Store::beforeDecoding;
    read.requiresSession = false;
    read.function = "getSecurityQstn(_:success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<QuestionListEntity>> {
        if (auto list = QuestionListEntity::parse(body)) {
            return list;
        }
        return std::nullopt;
    };
    auto store = dataStore;
    read.send = [store, accountId](veltro::ConnectionManager::SuccessBlock done,
                                   veltro::ConnectionManager::FailureBlock failed) {
        store->getSecurityQstns(accountId, std::move(done), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SecurityQstnImpl::submitAnswer(const std::string& accountId, std::shared_ptr<SecurityQstnsEntity> entity,
                                    VoidBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto store = dataStore;
    GatewayWrite::runSignedIn(
        [store, accountId, entity](veltro::ConnectionManager::SuccessBlock done,
                                   veltro::ConnectionManager::FailureBlock failed) {
            store->submitAnswer(accountId, entity, std::move(done), std::move(failed));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) {
            clearChangedEntries();
            if (success) success();
        },
        std::move(failure), showStatusBlock);
}

void SecurityQstnImpl::submitPin(const std::string& accountId, const std::string& currentPin,
                                 const std::string& newPin, VoidBlock success, FailureBlock failure,
                                 ShowStatusBlock showStatusBlock) {
    auto store = dataStore;
    GatewayWrite::runSignedIn(
        [store, accountId, currentPin, newPin](veltro::ConnectionManager::SuccessBlock done,
                                               veltro::ConnectionManager::FailureBlock failed) {
            store->submitPin(accountId, currentPin, newPin, std::move(done), std::move(failed));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) {
            clearChangedEntries();
            if (success) success();
        },
        std::move(failure), showStatusBlock);
}

} // namespace rizirara
