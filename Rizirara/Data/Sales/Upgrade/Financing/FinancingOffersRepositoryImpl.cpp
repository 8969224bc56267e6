#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersRepositoryImpl.hpp"

#include <utility>
#include <vector>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/SalesGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Financing/FinancingOffersDataStoreNetwork.hpp"
#include "Rizirara/Domain/Sales/Financing/FinancingOffersInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {

namespace {

using veltro::CacheNames;

// The id of the current cart; without one `failure` gets error_INTERNAL.
std::optional<std::string> currentCart(const FailureBlock& failure) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID && failure) failure(RepositoryErrors::internal());
    return cartID;
}

// A read of the current cart's financing answers, kept per cart.
template <typename T>
CachedGatewayRead<T> cartRead(CacheNames name, std::string keySuffix, const char* function) {
    return salesGatewayReadOf<T>(name, std::move(keySuffix), function, true);
}

// The first cart of the answer's list; an empty list does not count.
std::optional<std::shared_ptr<CartDetailsEntity>> firstCart(const std::string& body) {
    auto carts = veltro::BaseEntity::parse<std::vector<std::shared_ptr<CartDetailsEntity>>>(body);
    if (!carts || carts->empty()) {
        return std::nullopt;
    }
    return carts->front();
}

} // namespace

FinancingOffersInteractor::FinancingOffersInteractor()
    : financingOfferRepository(std::make_shared<FinancingOffersRepositoryImpl>()) {}

FinancingOffersRepositoryImpl::FinancingOffersRepositoryImpl()
    : FinancingOffersRepositoryImpl(std::make_shared<FinancingOffersDataStoreNetwork>()) {}

void FinancingOffersRepositoryImpl::getFinancingOffers(OffersBlock success, FailureBlock failure,
                                                       ShowStatusBlock showStatusBlock) {
    auto cartID = currentCart(failure);
    if (!cartID) return;
    auto read = cartRead<std::shared_ptr<FinancingOffersEntity>>(CacheNames::financingOffers, *cartID,
                                                                 "getFinancingOffers(success:failure:showStatusBlock:)");
    read.decode = &decodedEntity<FinancingOffersEntity>;
    read.send = [store = dataStore, id = *cartID](auto sent, auto failed) {
        store->getFinancingOffers(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void FinancingOffersRepositoryImpl::setFinancingOffer(const FinancingOfferSelectionEntity& selectedOffer,
                                                      VoidBlock success, FailureBlock failure,
                                                      ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    auto body = veltro::BaseEntity::getJSONData(selectedOffer);
    if (!cartID || !body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::run(
        [store = dataStore, id = *cartID, data = *body](auto sent, auto failed) {
            store->setFinancingOffer(id, data, std::move(sent), std::move(failed));
        },
        [success](auto) {
            // The cart is priced with the new choice and its offer section is
            // done: what was read before no longer holds, for any cart. The
            // cart's status goes too, so the checkout does not go on reading
            // the offer step as still open from an entry made before the choice.
            GatewayCache::clearAll(CacheNames::cartDetails);
            GatewayCache::clearAll(CacheNames::financingOfferSelection);
            GatewayCache::clearAll(CacheNames::cartStatus);
            if (success) success();
        },
        std::move(failure), showStatusBlock, ErrorReader::sales);
}

void FinancingOffersRepositoryImpl::getFinancingOfferSelection(SelectionBlock success, FailureBlock failure,
                                                               ShowStatusBlock showStatusBlock) {
    auto cartID = currentCart(failure);
    if (!cartID) return;
    auto read = cartRead<std::shared_ptr<FinancingOfferSelectionEntity>>(
        CacheNames::financingOfferSelection, *cartID, "getFinancingOfferSelection(success:failure:showStatusBlock:)");
    read.decode = &decodedEntity<FinancingOfferSelectionEntity>;
    read.send = [store = dataStore, id = *cartID](auto sent, auto failed) {
        store->getFinancingOfferSelection(id, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void FinancingOffersRepositoryImpl::getFinancingOfferDetails(const std::string& offerID, CartDetailsBlock success,
                                                             FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto cartID = currentCart(failure);
    if (!cartID) return;
    // A bar between the two ids: bare, cart C1 with offer 17 and cart C11
    // with offer 7 would share one entry and one would get the other's prices.
    auto read = cartRead<std::shared_ptr<CartDetailsEntity>>(
        CacheNames::financingOfferDetails, *cartID + "|" + offerID,
        "getFinancingOfferDetails(offerID:success:failure:showStatusBlock:)");
    read.decode = &firstCart;
    read.send = [store = dataStore, id = *cartID, offerID](auto sent, auto failed) {
        store->getFinancingOfferDetails(id, offerID, std::move(sent), std::move(failed));
    };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
