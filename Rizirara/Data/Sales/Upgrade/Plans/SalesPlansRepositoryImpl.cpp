#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/SalesGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Plans/SalesPlansDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

namespace rizirara {

SalesPlansRepositoryImpl::SalesPlansRepositoryImpl()
    : SalesPlansRepositoryImpl(std::make_shared<SalesPlansDataStoreNetwork>()) {}

SalesPlansRepositoryImpl::SalesPlansRepositoryImpl(std::shared_ptr<SalesPlansDataStore> dataStore)
    : dataStore(std::move(dataStore)), accountID(AccountsInteractor().getCurrentAccountId()) {}

void SalesPlansRepositoryImpl::getPlans(PlansBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto session = ShoppingEntity::shared();
    if (!session->contractPricing || !session->itemId || !session->flow) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    const auto& contractInfo = session->contractPricing->contractInfo;
    const std::string flow(veltro::rawValue(*session->flow));
    const std::string contractID = contractInfo.contractID;
    const std::string offerGroup = contractInfo.offerGroupCode.value_or("");
    const std::string itemID = *session->itemId;

    // The five values are kept apart by "|" in the cache key: joined with
    // nothing between them, the contract C2 with the item I3 and the contract
    // C2I with the item 3 would share one entry, and the second offer would be
    // answered with the first one's plans. "|" does not occur in these ids.
    auto read = salesGatewayRead<SalesPlansEntity>(
        veltro::CacheNames::mandatoryServices, accountID + "|" + contractID + "|" + itemID + "|" + offerGroup + "|" + flow,
        "getPlans(success:failure:showStatusBlock:)", false);
    read.send = [store = dataStore, account = accountID, flow, contractID, offerGroup, itemID](auto sent,
                                                                                               auto failed) {
        store->getPlans(account, flow, contractID, offerGroup, itemID, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
