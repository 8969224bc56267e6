/*
 * Runs a write of the current cart's order: finds the cart id, sends through GatewayWrite::run
 * with sales error bodies, and on a 2xx answer drops the cache entries the write made stale.
 * `cartInsideWork` decides whether the id is read before the status block or inside its work, and
 * `successBeforeClearing` whether the caller hears of the answer before or after the clearing.
 */
#include "Rizirara/Data/Common/OrderSectionWrite.hpp"

#include <utility>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"

namespace rizirara {

std::optional<std::string> OrderSectionWrite::currentCartId() {
    return ShoppingCartEntity::shared()->cartID;
}

// Also used by OrderSectionRead after a stored answer. An empty list does nothing, and a repeated
// name just clears again.
void OrderSectionWrite::clear(const std::vector<veltro::CacheNames>& names) {
    for (veltro::CacheNames name : names) {
        GatewayCache::clearAll(name);
        // The cart's financing offers and the cart priced with each offer
        // carry its taxes and totals: a write that reprices the cart (its
        // shipping address, its delivery) drops them with its details.
        if (name == veltro::CacheNames::cartDetails) {
            GatewayCache::clearAll(veltro::CacheNames::financingOffers);
            GatewayCache::clearAll(veltro::CacheNames::financingOfferDetails);
        }
    }
}

void OrderSectionWrite::run(Success success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
    auto cartId = currentCartId();
    if (!cartId && !cartInsideWork) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    // The callbacks can outlive this object, so they hold a copy of its settings and of `send`
    // instead of `this`.
    auto write = *this;
    auto sent = [write, success](std::shared_ptr<veltro::ConnectionResponse> response) {
        // Here `success` runs while the old entries are still on disk. In the default order below,
        // a read started from `success` finds them gone and goes to the network.
        if (write.successBeforeClearing) {
            if (success) success(response);
            clear(write.clears);
            return;
        }
        clear(write.clears);
        if (success) success(std::move(response));
    };
    // The id is fixed from here on: if the cart changes while the status block is up, the write
    // still goes to the cart it was started for.
    if (!cartInsideWork) {
        GatewayWrite::run([send = send, id = *cartId](auto done, auto failed) { send(id, done, failed); },
                          std::move(sent), std::move(failure), showStatusBlock, ErrorReader::sales);
        return;
    }
    // The cart is looked up again when the work runs, so a cart created after the call is found,
    // and one that has gone by then fails without sending.
    runThroughStatusBlock(showStatusBlock, [write, sent = std::move(sent), failure]() mutable {
        auto id = currentCartId();
        if (!id) {
            if (failure) failure(RepositoryErrors::internal());
            return;
        }
        // No status block is passed on, because this already runs inside the caller's; passing it
        // again would go through it twice.
        GatewayWrite::run([send = write.send, id = *id](auto done, auto failed) { send(id, done, failed); },
                          std::move(sent), std::move(failure), nullptr, ErrorReader::sales);
    });
}

void OrderSectionWrite::run(VoidBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const {
    // Drops the answer and otherwise follows the run above. An empty `success` is checked inside
    // the wrapper, since the wrapper itself is never empty.
    run(Success([success = std::move(success)](std::shared_ptr<veltro::ConnectionResponse>) {
            if (success) success();
        }),
        std::move(failure), showStatusBlock);
}

} // namespace rizirara
