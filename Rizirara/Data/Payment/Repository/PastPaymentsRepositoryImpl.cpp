/*
 * Reads the current account's payment history through the shared cached read, which is given a
 * cache name, a key, a decoder and a way to send the request. The data store is only reached
 * through the `send` function.
 */
#include "Rizirara/Data/Payment/Repository/PastPaymentsRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Payment/DataStore/PastPaymentsDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"

namespace rizirara {

PastPaymentsRepositoryImpl::PastPaymentsRepositoryImpl()
    : PastPaymentsRepositoryImpl(std::make_shared<PastPaymentsDataStoreNetwork>()) {}

PastPaymentsRepositoryImpl::PastPaymentsRepositoryImpl(std::shared_ptr<PastPaymentsDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void PastPaymentsRepositoryImpl::getPastPayments(PastPaymentsBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    // Taken once per call and used for both the cache key and the request, so a change of account
    // in between cannot file one account's history under another.
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    using List = std::vector<std::shared_ptr<PastPaymentEntity>>;
    CachedGatewayRead<List> read;
    read.name = veltro::CacheNames::pastPayments;
    read.keySuffix = accountId;
    read.requiresSession = false;
    read.function = "getPastPayments(success:failure:showStatusBlock:)";
    // An answer that is no history is a parse error, and nothing is logged.
    read.undecodableLog.reset();
    read.decode = decodedEntity<List>;
    // Holds the store itself and not the repository, so the request can still be sent after the
    // repository is gone.
    read.send = [store = dataStore, accountId](veltro::ConnectionManager::SuccessBlock sent,
                                               veltro::ConnectionManager::FailureBlock failed) {
        store->getPastPayments(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
