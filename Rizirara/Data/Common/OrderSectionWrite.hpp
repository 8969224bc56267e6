#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "VeltroCommon/Data/Connection/ConnectionManager.hpp"
#include "VeltroCommon/Domain/Cache/CacheNames.hpp"

namespace rizirara {

// The road of a write of one section of the current cart's order:
// 1. The cart id is taken from the current cart at the call; none fails with
//    error_INTERNAL (status 999) at once, before the status block. With
//    `cartInsideWork` the work goes to the status block first and takes the
//    cart id when it runs (its missing-cart failure comes from the work).
// 2. The status block gets the network work; a write never reads the cache.
// 3. The work hands the cart id to the data store's operation, which sends
//    the body (OrderSectionRequest); a body that cannot be encoded is not
//    sent and fails with error_INTERNAL.
// 4. A 2xx answer (its body unread) drops each of `clears` in order (every
//    entry whose name contains it, so "salesShipping" also drops
//    "salesShippingOptions"; "cartDetails" also the financing offers and the
//    cart priced with each, which are priced from it), then calls `success`
//    with the answer; with `successBeforeClearing`, `success` comes first.
// 5. A failed request fails with the sales error body of the answer
//    (SalesErrorEntity::parse) and clears nothing.
// Exactly one of `success` and `failure` is called (none when the status block
// never runs the work).
struct OrderSectionWrite {
    using Send = std::function<void(const std::string& cartId, veltro::ConnectionManager::SuccessBlock,
                                    veltro::ConnectionManager::FailureBlock)>;
    using Success = std::function<void(std::shared_ptr<veltro::ConnectionResponse>)>;

    std::vector<veltro::CacheNames> clears;
    bool successBeforeClearing = false;
    bool cartInsideWork = false;
    Send send;

    void run(Success success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const;
    // The same, for callers that do not need the answer.
    void run(VoidBlock success, FailureBlock failure, const ShowStatusBlock& showStatusBlock) const;

    // The id of the current cart, as each call takes it.
    static std::optional<std::string> currentCartId();
    // Drops every disk entry of each name, in order.
    static void clear(const std::vector<veltro::CacheNames>& names);
};

} // namespace rizirara
