#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/OrderSectionWrite.hpp"

namespace rizirara {

// A decoded entity as a read's result: nothing for a null one.
template <typename Entity>
std::optional<std::shared_ptr<Entity>> presentEntity(std::shared_ptr<Entity> entity) {
    if (entity) return entity;
    return std::nullopt;
}

// The road of a read of one section of the current cart's order (personal
// information, shipping, delivery, agreements, automatic upgrade, payment):
// 1. The cart id is taken from the current cart at the call. None fails with
//    error_INTERNAL (status 999) at once: no cache access, no status block,
//    no request. With `lookUpBeforeCart` (entries under the empty key suffix)
//    the entry is looked up first, so a cached answer is served without a cart.
// 2. The disk entry of `name` under the cart id (the empty suffix when not
//    `keyedByCart`) that decodes answers before the call returns, without the
//    status block; an absent, expired or undecodable entry is a miss (left
//    where it is). Sections that are never cached (`cached` false) skip this.
// 3. Otherwise the status block gets the network work, which asks the data
//    store with the cart id taken at the call (even when the cart changed
//    since). A 2xx answer that decodes is stored under that id (sales
//    lifetime; the general gateway lifetime when not `salesLifetime`; before
//    decoding with `storesBeforeDecoding`, so an answer that does not decode
//    is stored all the same), then the `clears` are dropped, then `success`.
//    One that does not decode logs "Could not create entity" with `function`
//    and fails with error_PARSER (status 999). A failed request fails with
//    the sales error body of the answer (SalesErrorEntity::parse); no entry
//    is touched. A `prepare` rewrites a 2xx body before it is stored and
//    decoded (e.g. to drop what must never be stored).
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
template <typename T>
struct OrderSectionRead {
    using Decode = std::function<std::optional<T>(const std::string& body)>;
    // The data store's operation for a cart id.
    using Send = std::function<void(const std::string& cartId, veltro::ConnectionManager::SuccessBlock,
                                    veltro::ConnectionManager::FailureBlock)>;

    veltro::CacheNames name;
    bool keyedByCart = true;
    bool lookUpBeforeCart = false;
    bool cached = true;
    bool salesLifetime = true;
    bool storesBeforeDecoding = false;
    // Dropped (every entry containing the name) after a network answer decodes.
    std::vector<veltro::CacheNames> clears;
    std::string function;
    Decode decode;
    Send send;
    typename CachedGatewayRead<T>::Prepare prepare;

    void run(std::function<void(T)> success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
        if (lookUpBeforeCart && cached) {
            if (auto value = road(std::string()).lookUp()) {
                if (success) success(std::move(*value));
                return;
            }
        }
        auto cartId = OrderSectionWrite::currentCartId();
        if (!cartId) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        auto read = road(*cartId);
        read.readsCache = read.readsCache && !lookUpBeforeCart;
        read.run(std::move(success), std::move(failure), showStatusBlock);
    }

private:
    CachedGatewayRead<T> road(const std::string& cartId) const {
        using Road = CachedGatewayRead<T>;
        Road read;
        read.name = name;
        read.keySuffix = keyedByCart ? cartId : std::string();
        read.store = !cached ? Road::Store::never
                     : storesBeforeDecoding ? Road::Store::beforeDecoding
                                            : Road::Store::afterDecoding;
        read.lifetime = salesLifetime ? Road::Lifetime::salesGateway : Road::Lifetime::gateway;
        read.requiresSession = false;
        read.errors = ErrorReader::sales;
        read.function = function;
        read.decode = decode;
        read.prepare = prepare;
        if (!clears.empty()) {
            read.afterStoring = [clears = clears] { OrderSectionWrite::clear(clears); };
        }
        read.send = [send = send, cartId](auto sent, auto failed) { send(cartId, std::move(sent), std::move(failed)); };
        return read;
    }
};

// A read of section `name` whose network work is `operation` of the data
// store (a member taking the cart id); the caller sets `decode` and what else
// differs.
template <typename T, typename Store>
OrderSectionRead<T> orderSectionRead(std::shared_ptr<Store> store,
                                     void (Store::*operation)(const std::string&,
                                                              veltro::ConnectionManager::SuccessBlock,
                                                              veltro::ConnectionManager::FailureBlock),
                                     veltro::CacheNames name, std::string function) {
    OrderSectionRead<T> read;
    read.name = name;
    read.function = std::move(function);
    read.send = [store = std::move(store), operation](const std::string& id, auto sent, auto failed) {
        ((*store).*operation)(id, std::move(sent), std::move(failed));
    };
    return read;
}

} // namespace rizirara
