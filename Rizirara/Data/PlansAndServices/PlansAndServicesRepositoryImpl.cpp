/*
 * Answers the three plan reads by filling in a CachedGatewayRead and running it: a cache name and
 * key suffix say where the entry lives, `decode` turns a body into entities, and `send` asks the
 * data store. Two reads use the account id taken when the repository was made, while the
 * single-plan read asks for the current one at each call. The `send` closures copy the store
 * pointer and the ids, so none of them refers back to the repository.
 */
#include "Rizirara/Data/PlansAndServices/PlansAndServicesRepositoryImpl.hpp"

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/PlansAndServices/PlansAndServicesDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansArrayEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {

using veltro::CacheNames;
using veltro::ConnectionManager;

// Delegates to the constructor below, so the account id is taken in one place whichever store is
// used.
PlansAndServicesRepositoryImpl::PlansAndServicesRepositoryImpl()
    : PlansAndServicesRepositoryImpl(std::make_shared<PlansAndServicesDataStoreNetwork>()) {}

// The account id is read once here. After a switch of account, getAllPlans and getDigitalRights of
// this object still ask for the earlier account; a new repository is needed to follow the switch.
PlansAndServicesRepositoryImpl::PlansAndServicesRepositoryImpl(std::shared_ptr<PlansAndServicesDataStore> dataStore)
    : dataStore(std::move(dataStore)), accountId(AccountsInteractor().getCurrentAccountId()) {}

// For account "100" and plan "7" this gives "100|7". The separator keeps pairs apart: "1" with
// "23" and "12" with "3" would both be "123" without it.
std::string PlansAndServicesRepositoryImpl::individualPlanKeySuffix(const std::string& accountId,
                                                                    const std::string& planId) {
    return accountId + "|" + planId;
}

void PlansAndServicesRepositoryImpl::getAllPlans(PlansBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    using Plans = std::vector<std::shared_ptr<PlanEntity>>;
    CachedGatewayRead<Plans> read;
    read.name = CacheNames::plans;
    read.keySuffix = accountId;
    read.function = "getAllPlans(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) { return PlansArrayEntity::parse(body); };
    // Captures copies named `store` and `account`, not `this`, so the request can still be sent
    // after the repository is gone.
    read.send = [store = dataStore, account = accountId](ConnectionManager::SuccessBlock sent,
                                                         ConnectionManager::FailureBlock failed) {
        store->getAllPlans(account, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PlansAndServicesRepositoryImpl::getDigitalRights(DigitalRightsBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    using Read = CachedGatewayRead<std::shared_ptr<DigitalRightsEntity>>;
    Read read;
    read.name = CacheNames::digitalRights;
    read.keySuffix = accountId;
    read.lifetime = Read::Lifetime::content;
    read.function = "getDigitalRights(success:failure:showStatusBlock:)";
    read.undecodableLog = "Could not parse digital rights entity";
    // A failed parse gives a null pointer. Returned as it is, it would fill the optional and count
    // as a decoded answer holding null, so it is turned into an empty optional here.
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<DigitalRightsEntity>> {
        if (auto rights = veltro::BaseEntity::parse<DigitalRightsEntity>(body)) {
            return rights;
        }
        return std::nullopt;
    };
    read.send = [store = dataStore, account = accountId](ConnectionManager::SuccessBlock sent,
                                                         ConnectionManager::FailureBlock failed) {
        store->getDigitalRights(account, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PlansAndServicesRepositoryImpl::getPlan(const std::string& planId, IndividualPlanBlock success,
                                             FailureBlock failure, ShowStatusBlock showStatusBlock) {
    // Read once and used for both the cache key and the request. Asking twice could, if the
    // account changed in between, file one account's plan under the other's key.
    const std::string currentAccount = AccountsInteractor().getCurrentAccountId();
    CachedGatewayRead<std::shared_ptr<IndividualPlanEntity>> read;
    read.name = CacheNames::individualPlan;
    read.keySuffix = individualPlanKeySuffix(currentAccount, planId);
    read.function = "getPlan(planId:success:failure:showStatusBlock:)";
    read.undecodableLog = std::nullopt;
    // The same turn from null pointer to empty optional as in getDigitalRights: without it an
    // unreadable plan would reach `success` as null.
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<IndividualPlanEntity>> {
        if (auto plan = veltro::BaseEntity::parse<IndividualPlanEntity>(body)) {
            return plan;
        }
        return std::nullopt;
    };
    read.send = [store = dataStore, currentAccount, planId](ConnectionManager::SuccessBlock sent,
                                                           ConnectionManager::FailureBlock failed) {
        store->getPlan(currentAccount, planId, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
