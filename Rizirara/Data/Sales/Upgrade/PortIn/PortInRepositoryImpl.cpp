/*
 * Serves the number set-up of the current cart: reads go through a cached gateway read,
 * submissions through a gateway write that afterwards drops the stored answers it makes stale.
 * Each method takes the cart id from the shared cart when called and fails with the internal
 * error, sending nothing, if there is none. The cart id is what the data store receives as its
 * order id.
 */
#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInRepositoryImpl.hpp"

#include <string>
#include <utility>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesGatewayRead.hpp"
#include "Rizirara/Data/Sales/Upgrade/PortIn/PortInDataStoreNetwork.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {

namespace {

using veltro::CacheNames;

} // namespace

PortInRepositoryImpl::PortInRepositoryImpl() : PortInRepositoryImpl(std::make_shared<PortInDataStoreNetwork>()) {}

void PortInRepositoryImpl::getNumberSetupOptions(OptionsBlock success, FailureBlock failure,
                                                 ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The copied cart id is both key suffix and request argument, so an answer is filed under the
    // cart it was asked for even if the current cart changes meanwhile.
    auto read = salesGatewayRead<PortInOptionsEntity>(
        CacheNames::numberSetupOptions, *cartID, "getNumberSetupOptions(success:failure:showStatusBlock:)", false);
    // Captures the store and the id by value rather than `this`, so the request does not depend on
    // the repository still existing.
    read.send = [store = dataStore, id = *cartID](auto sent, auto failed) {
        store->getNumberSetupOptions(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PortInRepositoryImpl::getNumberSetup(SetupBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // Has its own cache name, so the set-up and the options of one cart do not share an entry
    // although their key suffix is equal.
    auto read = salesGatewayRead<PortInEntity>(CacheNames::numberSetup, *cartID,
                                               "getNumberSetup(success:failure:showStatusBlock:)", false);
    read.send = [store = dataStore, id = *cartID](auto sent, auto failed) {
        store->getNumberSetup(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void PortInRepositoryImpl::postNumberSetup(std::shared_ptr<PortInEntity> entity, VoidBlock success,
                                           FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    // A null entity and one that yields no JSON both end as nullopt, so one test below covers them
    // together with a missing cart.
    auto body = entity ? veltro::BaseEntity::getJSONData(*entity) : std::nullopt;
    if (!cartID || !body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::run(
        [store = dataStore, id = *cartID, data = std::move(*body)](auto sent, auto failed) {
            // `data` is const in this non-mutable lambda, so it is copied into the call and the
            // captured body stays whole.
            store->postNumberSetup(id, data, std::move(sent), std::move(failed));
        },
        [success](std::shared_ptr<veltro::ConnectionResponse>) {
            // Without a success callback only this call is skipped; the stored entries below are
            // dropped all the same.
            if (success) success();
            // "numberSetup" also names the stored options of every cart.
            GatewayCache::clearAll(CacheNames::cartStatus);
            GatewayCache::clearAll(CacheNames::cartDetails);
            GatewayCache::clearAll(CacheNames::numberSetup);
        },
        std::move(failure), showStatusBlock, ErrorReader::sales);
}

} // namespace rizirara
