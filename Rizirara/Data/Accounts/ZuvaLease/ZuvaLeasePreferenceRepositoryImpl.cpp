#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceRepositoryImpl.hpp"

#include <string>
#include <utility>

#include "Rizirara/Data/Accounts/ZuvaLease/ZuvaLeasePreferenceDataStoreNetwork.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/SubscriptionContract/SubscriptionContractRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

ZuvaLeasePreferenceRepositoryImpl::ZuvaLeasePreferenceRepositoryImpl()
    : dataStore(std::make_shared<ZuvaLeasePreferenceDataStoreNetwork>()) {}

void ZuvaLeasePreferenceRepositoryImpl::saveZuvaLeasePreference(
    SubscriptionContractEntity::ZuvaPreference zuvaPreference, VoidBlock success, FailureBlock failure) {
    const std::string accountId = AccountsInteractor().getCurrentAccountId();
    const std::string subscriberId = SubscribersInteractorImpl().getCurrentSubscriberId();
    auto contracts = std::make_shared<SubscriptionContractRepositoryImpl>();
    // The contracts are read for the change, on to their answer however the
    // screen that asked stops waiting.
    GatewayWrite::readFirst(nullptr, [&](const ShowStatusBlock& forTheReads) {
        contracts->getSubscriptionContract(
            std::nullopt,
            [store = dataStore, contracts, zuvaPreference, accountId, subscriberId, success,
             failure](std::shared_ptr<SubscriptionContractEntity> entity) {
                std::optional<int> sequenceNumber;
                for (const auto& contract : entity->contracts) {
                    if (contract.contractType == ContractType::zuvaLease) {
                        sequenceNumber = contract.sequenceNumber;
                        break;
                    }
                }
                // The gateway names the lease by its sequence number: without one
                // nothing can be sent, and the preference screen, which shows its
                // loading indication until a closure runs, is told so at once.
                if (!sequenceNumber) {
                    if (failure) failure(RepositoryErrors::internal());
                    return;
                }
                store->saveZuvaLeasePreference(
                    ZuvaLeasePreferenceEntity(zuvaPreference, *sequenceNumber), accountId, subscriberId,
                    [subscriberId, success](std::shared_ptr<veltro::ConnectionResponse>) {
                        // The next contract read shows the new preference, also one made inside `success`.
                        GatewayCache::clear(veltro::CacheNames::subscriptionContract, subscriberId);
                        if (success) success();
                    },
                    [failure](std::shared_ptr<veltro::ConnectionErrorResponse> error) {
                        if (failure) failure(RepositoryErrors::gateway(error));
                    });
            },
            failure, forTheReads);
    });
}

} // namespace rizirara
