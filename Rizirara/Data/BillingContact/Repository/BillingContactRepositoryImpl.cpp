#include "Rizirara/Data/BillingContact/Repository/BillingContactRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/BillingContact/DataStore/BillingContactDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "VeltroCommon/Data/Connection/HttpStatusCode.hpp"
#include "VeltroCommon/Domain/Errors/CodeConstants.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionManager;
using veltro::ConnectionResponse;

namespace {

// The answer of a change: the server took it (in part, with 207, or in
// whole), so the cached contact, the profiles and the account's lines (each
// with its service address) are stale either way.
void changeAnswered(const std::string& accountId, const std::shared_ptr<ConnectionResponse>& response,
                    const VoidBlock& success, const FailureBlock& failure) {
    GatewayCache::clear(CacheNames::billingContact, accountId);
    GatewayCache::clearEverySession(CacheNames::allSubscribers, accountId);
    ProfileCache::clearAll();
    const auto partial = veltro::rawValue(veltro::HttpStatusCode::partialSuccess);
    if (response && response->status == partial) {
        if (failure) {
            failure(std::make_shared<ErrorEntity>(
                veltro::ErrorConstants::error_EXTERNAL,
                std::string(veltro::rawValue(veltro::CodeConstants::ADDRESS_CHANGE_PARTIAL_SUCCESS)), std::nullopt,
                partial));
        }
        return;
    }
    if (success) success();
}

} // namespace

std::shared_ptr<BillingContactRepositoryImpl> BillingContactRepositoryImpl::make() {
    return std::make_shared<BillingContactRepositoryImpl>(std::make_shared<BillingContactDataStoreNetwork>());
}

BillingContactRepositoryImpl::BillingContactRepositoryImpl(std::shared_ptr<BillingContactDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void BillingContactRepositoryImpl::getBillingContact(const std::string& accountId, BillingContactBlock success,
                                                     FailureBlock failure, ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<BillingContactEntity>> read;
    read.name = CacheNames::billingContact;
    read.keySuffix = accountId;
    read.requiresSession = false;
    read.function = "getBillingContact(accountId:success:failure:showStatusBlock:)";
    read.decode = decodedEntity<BillingContactEntity>;
    read.send = [store = dataStore, accountId](ConnectionManager::SuccessBlock sent,
                                               ConnectionManager::FailureBlock failed) {
        store->getBillingContact(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void BillingContactRepositoryImpl::putBillingContact(const std::string& accountId,
                                                     std::shared_ptr<BillingContactEntity> billingContact,
                                                     VoidBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    GatewayWrite::runSignedIn(
        [store = dataStore, accountId, billingContact = std::move(billingContact)](
            ConnectionManager::SuccessBlock sent, ConnectionManager::FailureBlock failed) {
            store->putBillingContact(accountId, billingContact, std::move(sent), std::move(failed));
        },
        [accountId, success, failure](std::shared_ptr<ConnectionResponse> response) {
            changeAnswered(accountId, response, success, failure);
        },
        failure, showStatusBlock);
}

void BillingContactRepositoryImpl::validateAddress(std::shared_ptr<BillingAddressEntity> address,
                                                   AddressValidationBlock success, FailureBlock failure,
                                                   ShowStatusBlock showStatusBlock) {
    GatewayWrite::run(
        [store = dataStore, address = std::move(address)](ConnectionManager::SuccessBlock sent,
                                                          ConnectionManager::FailureBlock failed) {
            store->validateAddress(address, std::move(sent), std::move(failed));
        },
        [success, failure](std::shared_ptr<ConnectionResponse> response) {
            auto validation = veltro::BaseEntity::parse<AddressValidationEntity>(response ? response->data : "");
            if (!validation) {
                RepositoryErrors::logUndecodable("validateAddress(_:success:failure:showStatusBlock:)");
                if (failure) failure(RepositoryErrors::parser());
                return;
            }
            if (success) success(validation);
        },
        failure, showStatusBlock);
}

void BillingContactRepositoryImpl::getBillingAddress(const std::string& accountId, BillingAddressBlock success,
                                                     FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto self = shared_from_this();
    runThroughStatusBlock(showStatusBlock, [self, accountId, success, failure, showStatusBlock] {
        self->getBillingContact(
            accountId,
            [success](std::shared_ptr<BillingContactEntity> contact) {
                if (success) success(contact ? contact->address : nullptr);
            },
            failure, showStatusBlock);
    });
}

void BillingContactRepositoryImpl::putSubscriberContact(std::shared_ptr<SubscriberContactEntity> subscriberContact,
                                                        VoidBlock success, FailureBlock failure,
                                                        ShowStatusBlock showStatusBlock) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    auto data = subscriberContact ? veltro::BaseEntity::getJSONData(*subscriberContact) : std::nullopt;
    if (!data) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::runSignedIn(
        [store = dataStore, accountId, data = *data](ConnectionManager::SuccessBlock sent,
                                                     ConnectionManager::FailureBlock failed) {
            store->putSubscriberContact(accountId, data, std::move(sent), std::move(failed));
        },
        [accountId, success, failure](std::shared_ptr<ConnectionResponse> response) {
            changeAnswered(accountId, response, success, failure);
        },
        failure, showStatusBlock);
}

} // namespace rizirara
