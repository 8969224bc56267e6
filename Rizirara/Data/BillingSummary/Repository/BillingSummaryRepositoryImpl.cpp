#include "Rizirara/Data/BillingSummary/Repository/BillingSummaryRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/BillingSummary/DataStore/BillingSummaryDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"

namespace rizirara {

BillingSummaryRepositoryImpl::BillingSummaryRepositoryImpl()
    : BillingSummaryRepositoryImpl(std::make_shared<BillingSummaryDataStoreNetwork>()) {}

BillingSummaryRepositoryImpl::BillingSummaryRepositoryImpl(std::shared_ptr<BillingSummaryDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void BillingSummaryRepositoryImpl::getBillingSummary(FinancialStatusBlock success, FailureBlock failure,
                                                     ShowStatusBlock showStatusBlock) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    CachedGatewayRead<std::shared_ptr<FinancialStatus>> read;
    read.name = veltro::CacheNames::financialStatus;
    read.keySuffix = accountId;
    read.requiresSession = false;
    read.function = "getBillingSummary(success:failure:showStatusBlock:)";
    read.decode = decodedEntity<FinancialStatus>;
    read.send = [store = dataStore, accountId](veltro::ConnectionManager::SuccessBlock sent,
                                               veltro::ConnectionManager::FailureBlock failed) {
        store->getBillingSummary(accountId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
