#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Services/SalesServicesDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace rizirara {

using Services = std::vector<std::shared_ptr<LookupServiceEntity>>;

SalesServicesRepositoryImpl::SalesServicesRepositoryImpl()
    : SalesServicesRepositoryImpl(std::make_shared<SalesServicesDataStoreNetwork>()) {}

SalesServicesRepositoryImpl::SalesServicesRepositoryImpl(std::shared_ptr<SalesServicesDataStore> dataStore)
    : dataStore(std::move(dataStore)) {}

void SalesServicesRepositoryImpl::getLookUpServices(ServicesBlock success, FailureBlock failure,
                                                    ShowStatusBlock showStatusBlock) {
    const std::string accountID = AccountsInteractor().getCurrentAccountId();
    const std::string subscriberID = SubscribersInteractorImpl().getCurrentSubscriberId();
    auto session = ShoppingEntity::shared();
    if (!session->itemId || !session->contractPricing || !session->flow) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Key and request are made of the same values, all taken now: an answer
    // is never filed under the key of a session that has changed since.
    const std::string itemID = *session->itemId;
    const std::string contractID = session->contractPricing->contractInfo.contractID;
    const auto flow = *session->flow;
    const std::string flowText(veltro::rawValue(flow));
    const std::optional<std::string> planID = session->planID;

    CachedGatewayRead<Services> read;
    read.name = veltro::CacheNames::lookUpServices;
    // The plan is part of the key: another plan may offer other services. The
    // account heads it and "|" parts its values, so that neither another
    // account's answer nor two values run together ("12"+"3", "1"+"23")
    // can share an entry.
    read.keySuffix = accountID + "|" + subscriberID + "|" + itemID + "|" + contractID + "|" + flowText + "|" +
                     planID.value_or("");
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = "getLookUpServices(success:failure:showStatusBlock:)";
    read.undecodableLog = std::nullopt;
    read.undecodableError = veltro::ErrorConstants::error_INTERNAL;
    read.decode = &decodedEntity<Services>;
    read.send = [store = dataStore, accountID, subscriberID, itemID, contractID, flow, planID](auto sent,
                                                                                              auto failed) {
        store->getLookupServices(accountID, subscriberID, itemID, contractID, flow, planID, std::move(sent),
                                 std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
