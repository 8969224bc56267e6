/*
 * Reads and changes a line's subscription contracts, loan contracts and buyout figures, and keeps
 * the gateway cache in step with the changes. Reads fill in a CachedGatewayRead with a cache name,
 * a key, a decoder and a send function, then run it; submit and delete go through GatewayWrite and
 * clear the entries they make stale before they report success. The agreement document goes
 * through DocumentDownload instead. Reads and clears must build their keys the same way, which is
 * why the lease entries take theirs from leaseKey. The send functions capture the store and the
 * ids by value, so a request does not depend on the repository still being alive.
 */
#include "Rizirara/Data/SubscriptionContract/SubscriptionContractRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/DocumentDownload.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Data/SubscriptionContract/SubscriptionContractDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionManager;

namespace {

// Turns a parse result that tests false into an empty optional. Returning the parse result
// directly would wrap a null pointer in an optional that has a value, and an unreadable answer
// would then look like a decoded one.
template <typename T>
std::optional<std::shared_ptr<T>> decodeEntity(const std::string& body) {
    if (auto entity = veltro::BaseEntity::parse<T>(body)) {
        return entity;
    }
    return std::nullopt;
}

// The line's cached contracts and the lease's cached loan contract and buyout figures.
void clearLease(const std::string& subscriptionId, int sequenceNumber) {
    // With line "A1" and sequence number 2 this clears the contracts under "A1" and the loan
    // contract and buyout figures under "A1|2". The entries of another lease of the line, such as
    // "A1|3", stay.
    const std::string lease = SubscriptionContractRepositoryImpl::leaseKey(subscriptionId, sequenceNumber);
    GatewayCache::clear(CacheNames::subscriptionContract, subscriptionId);
    GatewayCache::clear(CacheNames::loanContract, lease);
    GatewayCache::clear(CacheNames::buyoutInfo, lease);
}

} // namespace

// Both ids are read once, into const members. An instance kept across a change of account or line
// goes on asking, caching and clearing for the old ones, so a new instance is needed after such a
// change.
SubscriptionContractRepositoryImpl::SubscriptionContractRepositoryImpl()
    : accountId(AccountsInteractor().getCurrentAccountId()),
      subscriptionId(SubscriberRepositoryImpl().getCurrentSubscriberId()) {}

// Creates the network store only if none is set, so a store given to setDataStore before the first
// request means the network one is never made. Setting a null store brings the network one back on
// the next call.
std::shared_ptr<SubscriptionContractDataStore> SubscriptionContractRepositoryImpl::dataStore() {
    if (!dataStore_) {
        dataStore_ = std::make_shared<SubscriptionContractDataStoreNetwork>();
    }
    return dataStore_;
}

// Affects only the requests built afterwards: each send function already made holds its own
// pointer to the store it was created with.
void SubscriptionContractRepositoryImpl::setDataStore(std::shared_ptr<SubscriptionContractDataStore> dataStore) {
    dataStore_ = std::move(dataStore);
}

// The separator keeps different pairs apart: without it line "12" with lease 3 and line "1" with
// lease 23 would both give "123", while here they give "12|3" and "1|23".
std::string SubscriptionContractRepositoryImpl::leaseKey(const std::string& subscriptionId, int sequenceNumber) {
    return subscriptionId + "|" + std::to_string(sequenceNumber);
}

void SubscriptionContractRepositoryImpl::getSubscriptionContractFromNetwork(SubscriptionContractBlock success,
                                                                            FailureBlock failure,
                                                                            ShowStatusBlock showStatusBlock) {
    // Always asks the gateway; its answer is not stored, so the cached reads of
    // the line keep what they cached until it expires or is cleared.
    CachedGatewayRead<std::shared_ptr<SubscriptionContractEntity>> read;
    read.name = CacheNames::subscriptionContract;
    read.keySuffix = subscriptionId;
    // This setting is what sets the read apart from getSubscriptionContract, which uses the same
    // cache name, key form and decoder but leaves the store mode at its default.
    read.store = CachedGatewayRead<std::shared_ptr<SubscriptionContractEntity>>::Store::never;
    read.requiresSession = false;
    read.function = "getSubscriptionContractFromNetwork(success:failure:showStatusBlock:)";
    read.decode = decodeEntity<SubscriptionContractEntity>;
    read.send = [store = dataStore(), accountId = accountId, subscriptionId = subscriptionId](
                    ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
        store->getSubscriptionContract(accountId, subscriptionId, std::move(success), std::move(failure));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SubscriptionContractRepositoryImpl::getSubscriptionContract(std::optional<std::string> subscriptionid,
                                                                 SubscriptionContractBlock success,
                                                                 FailureBlock failure,
                                                                 ShowStatusBlock showStatusBlock) {
    // Falls back to the instance's line only when no id is given; an id that is present but empty
    // is used as it is. The key and the request below must both use lineId, or one line's
    // contracts would be cached under another line's id.
    const std::string lineId = subscriptionid.value_or(subscriptionId);
    // Here, in createLoanContract and in getBuyoutInfo a decoded answer is
    // stored before `success` runs, not after it: that is the order of every
    // cached read of the domain, and a read made inside `success` then finds
    // the answer instead of asking the gateway again.
    CachedGatewayRead<std::shared_ptr<SubscriptionContractEntity>> read;
    read.name = CacheNames::subscriptionContract;
    read.keySuffix = lineId;
    read.requiresSession = false;
    read.function = "getSubscriptionContract(subscriptionid:success:failure:showStatusBlock:)";
    read.decode = decodeEntity<SubscriptionContractEntity>;
    read.send = [store = dataStore(), accountId = accountId, lineId](ConnectionManager::SuccessBlock success,
                                                                      ConnectionManager::FailureBlock failure) {
        store->getSubscriptionContract(accountId, lineId, std::move(success), std::move(failure));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void SubscriptionContractRepositoryImpl::createLoanContract(int sequenceNumber, LoanContractBlock success,
                                                            FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Only a loan contract from the gateway ends the cached contracts; a cached one does not.
    auto fromNetwork = std::make_shared<bool>(false);
    // The flag above is shared between the send function and the success block because both can
    // run after this method has returned. A local variable captured by reference would be gone by
    // then.
    CachedGatewayRead<std::shared_ptr<LoanContractEntity>> read;
    read.name = CacheNames::loanContract;
    read.keySuffix = leaseKey(subscriptionId, sequenceNumber);
    read.requiresSession = false;
    read.function = "createLoanContract(sequenceNumber:success:failure:showStatusBlock:)";
    read.decode = decodeEntity<LoanContractEntity>;
    read.send = [store = dataStore(), sequenceNumber, accountId = accountId, subscriptionId = subscriptionId,
                 fromNetwork](ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
        *fromNetwork = true;
        store->createLoanContract(sequenceNumber, accountId, subscriptionId, std::move(success), std::move(failure));
    };
    // When the cache answers, send does not run, the flag stays false and nothing is cleared. When
    // the gateway answers, send has set it to true, so the caller is told first and then the
    // contracts of all lines are dropped. The loan contract itself stays cached under its lease
    // key, so a repeated call for the same lease can be answered without the gateway.
    read.run(
        [success = std::move(success), fromNetwork](std::shared_ptr<LoanContractEntity> loanContract) {
            if (success) success(loanContract);
            // Stands outside the check on success, so the contracts are cleared even when the
            // caller passed no success block.
            if (*fromNetwork) GatewayCache::clearAll(CacheNames::subscriptionContract);
        },
        std::move(failure), showStatusBlock);
}

void SubscriptionContractRepositoryImpl::submitLoanContract(std::shared_ptr<LoanContractEntity> loanContractEntity,
                                                            int sequenceNumber, ContractBoolBlock success,
                                                            FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The sequence number goes out as text: lease 2 is sent as "2", not as the number 2. A null
    // entity is not an error here; it gives an empty loan number and the request is still sent.
    nlohmann::json postBody = {
        {LOAN_NUMBER, loanContractEntity ? loanContractEntity->loanNumber : std::string()},
        {LEASE_SEQUENCE_NUMBER, std::to_string(sequenceNumber)},
    };
    // The success and failure parameters of the first lambda are the connection's raw blocks and
    // hide the method's own. The caller's success block is captured by the second lambda alone.
    GatewayWrite::run(
        [store = dataStore(), postBody, accountId = accountId, subscriptionId = subscriptionId](
            ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
            store->submitLoanContract(postBody, accountId, subscriptionId, std::move(success), std::move(failure));
        },
        [success = std::move(success), subscriptionId = subscriptionId, sequenceNumber](
            std::shared_ptr<veltro::ConnectionResponse>) {
            // The signed loan changes the line's contracts and the lease's figures.
            clearLease(subscriptionId, sequenceNumber);
            // Runs after the clearing, so a read the caller starts from inside this block cannot
            // be answered with the figures from before the signing. The value is true on every
            // path that gets here; a failed request reaches the failure block instead.
            if (success) success(true);
        },
        std::move(failure), showStatusBlock);
}

void SubscriptionContractRepositoryImpl::deleteLoanContract(int sequenceNumber, ContractBoolBlock success,
                                                            FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // The double braces matter: the inner pair is one key with its value and the outer pair makes
    // the object, so lease 2 gives an object with the single entry leaseSequenceNumber "2".
    nlohmann::json postBody = {{LEASE_SEQUENCE_NUMBER, std::to_string(sequenceNumber)}};
    GatewayWrite::run(
        [store = dataStore(), postBody, accountId = accountId, subscriptionId = subscriptionId](
            ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
            store->deleteLoanContract(postBody, accountId, subscriptionId, std::move(success), std::move(failure));
        },
        [success = std::move(success), subscriptionId = subscriptionId, sequenceNumber](
            std::shared_ptr<veltro::ConnectionResponse>) {
            // Unlike submitLoanContract, this drops the contracts and loan contracts of all lines
            // and leases. The clearLease call that follows therefore adds only the buyout entry of
            // this one lease; buyout figures of other leases stay cached.
            GatewayCache::clearAll(CacheNames::subscriptionContract);
            GatewayCache::clearAll(CacheNames::loanContract);
            // The lease's buyout figures go too: they may have been read while
            // the loan stood (signing ends them for that reason), and a payoff
            // must never offer the amount of a loan that was just cancelled.
            clearLease(subscriptionId, sequenceNumber);
            if (success) success(true);
        },
        std::move(failure), showStatusBlock);
}

void SubscriptionContractRepositoryImpl::getLoanContractDocument(
    int sequenceNumber, std::shared_ptr<LoanContractEntity> loanContractEntity, DocumentFileBlock success,
    FailureBlock failure) {
    // Taken out of the entity once, so that the download and the request use the same number and
    // the send function need not hold the entity. A null entity gives an empty number.
    const std::string loanNumber = loanContractEntity ? loanContractEntity->loanNumber : std::string();
    DocumentDownload::run(
        veltro::FileNames::loanContractAgreement, loanNumber,
        [store = dataStore(), sequenceNumber, loanNumber, accountId = accountId, subscriptionId = subscriptionId](
            ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
            store->getLoanContractDocument(sequenceNumber, loanNumber, accountId, subscriptionId, std::move(success),
                                           std::move(failure));
        },
        std::move(success), std::move(failure));
}

void SubscriptionContractRepositoryImpl::getBuyoutInfo(int sequenceNumber, BuyoutInfoBlock success,
                                                       FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Uses the same key form as the loan contract but another cache name, so the two entries of a
    // lease do not collide. Creating a loan contract leaves these figures cached; submitting or
    // deleting one clears them through clearLease.
    CachedGatewayRead<std::shared_ptr<BuyoutInfoEntity>> read;
    read.name = CacheNames::buyoutInfo;
    read.keySuffix = leaseKey(subscriptionId, sequenceNumber);
    read.requiresSession = false;
    read.function = "getBuyoutInfo(sequenceNumber:success:failure:showStatusBlock:)";
    read.decode = decodeEntity<BuyoutInfoEntity>;
    read.send = [store = dataStore(), sequenceNumber, accountId = accountId, subscriptionId = subscriptionId](
                    ConnectionManager::SuccessBlock success, ConnectionManager::FailureBlock failure) {
        store->getBuyoutInfo(sequenceNumber, accountId, subscriptionId, std::move(success), std::move(failure));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
