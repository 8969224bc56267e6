#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStoreNetwork.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"

namespace rizirara {

using veltro::CacheNames;

namespace {

// What was read of the cart: details, summary and checkout status.
void clearCartReads() {
    GatewayCache::clearAll(CacheNames::cartDetails);
    GatewayCache::clearAll(CacheNames::cartSummary);
    GatewayCache::clearAll(CacheNames::cartStatus);
}

// A change of a package of the current cart; the cart is dropped after it.
void changePackage(const std::shared_ptr<CartDataStore>& dataStore, GatewayWrite::Send send, VoidBlock success,
                   FailureBlock failure, ShowStatusBlock showStatusBlock) {
    GatewayWrite::run(
        std::move(send),
        [store = dataStore, success](auto) {
            CartRepositoryImpl(store).clearCartCache();
            if (success) success();
        },
        failure, showStatusBlock, ErrorReader::sales);
}

} // namespace

CartRepositoryImpl::CartRepositoryImpl() : CartRepositoryImpl(std::make_shared<CartDataStoreNetwork>()) {}

CartRepositoryImpl::CartRepositoryImpl(std::shared_ptr<CartDataStore> dataStore) : dataStore(std::move(dataStore)) {}

void CartRepositoryImpl::clearCartCache() {
    const auto accountID = AccountsInteractor().getCurrentAccountId();
    GatewayCache::clearGroup(veltro::CacheType::salesLowerFunnel);
    GatewayCache::clearAll(CacheNames::mandatoryServices);
    GatewayCache::clear(CacheNames::lumoraReservations, accountID);
    GatewayCache::clearAll(CacheNames::CTA);
    ShoppingCartEntity::shared()->clear();
}

void CartRepositoryImpl::updateCart(const CartRequestEntity& requestEntity, VoidBlock success, FailureBlock failure,
                                    ShowStatusBlock showStatusBlock) {
    auto body = veltro::BaseEntity::getJSONData(requestEntity);
    if (!body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    GatewayWrite::run(
        [store = dataStore, data = *body](auto sent, auto failed) { store->updateCart(data, sent, failed); },
        [success](auto) {
            // The cart is priced anew for the new ZIP code: what was read for
            // the old one no longer holds.
            clearCartReads();
            if (success) success();
        },
        failure, showStatusBlock, ErrorReader::sales);
}

std::optional<std::int64_t> CartRepositoryImpl::getUniqueID() {
    auto session = ShoppingEntity::shared();
    if (session->campaign == ShoppingEntity::Campaign::preOrder && session->quorvel) {
        return session->quorvel->uniqueID;
    }
    return std::nullopt;
}

void CartRepositoryImpl::addPackage(AddedBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    auto session = ShoppingEntity::shared();
    auto request = session->createShoppingCartEntity();
    auto body = request ? request->jsonData() : std::nullopt;
    if (!body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    std::optional<std::string> subscriberID;
    if (session->flow == ShoppingEntity::Flow::upgrade) {
        subscriberID = SubscribersInteractorImpl().getCurrentSubscriberId();
    }
    GatewayWrite::run(
        [store = dataStore, data = *body, subscriberID](auto sent, auto failed) {
            store->addPackage(getUniqueID(), subscriberID, data, sent, failed);
        },
        [store = dataStore, success, failure](std::shared_ptr<veltro::ConnectionResponse> response) {
            auto added = veltro::BaseEntity::parse<AddedPackageToCartEntity>(response ? response->data : "");
            if (!added) {
                RepositoryErrors::logUndecodable("addPackage(success:failure:showStatusBlock:)");
                // The package may well be in the cart: what was read of the
                // cart before no longer holds.
                clearCartReads();
                if (failure) failure(SalesRepositoryErrors::parser());
                return;
            }
            CartRepositoryImpl(store).clearCartCache();
            ShoppingEntity::shared()->clear();
            if (success) success(added);
        },
        failure, showStatusBlock, ErrorReader::sales);
}

void CartRepositoryImpl::updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    auto request = ShoppingEntity::shared()->createShoppingCartEntity();
    auto body = request ? request->jsonData() : std::nullopt;
    if (!body) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    changePackage(
        dataStore,
        [store = dataStore, cart = *cartID, packageId, data = *body](auto sent, auto failed) {
            store->updatePackage(cart, packageId, data, sent, failed);
        },
        std::move(success), std::move(failure), std::move(showStatusBlock));
}

void CartRepositoryImpl::deletePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                                       ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    changePackage(
        dataStore,
        [store = dataStore, cart = *cartID, packageId](auto sent, auto failed) {
            store->deletePackage(cart, packageId, sent, failed);
        },
        std::move(success), std::move(failure), std::move(showStatusBlock));
}

void CartRepositoryImpl::getCartDetails(DetailsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) {
    CachedGatewayRead<std::shared_ptr<CartDetailsEntity>> read;
    read.name = CacheNames::cartDetails;
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = "getCartDetails(success:failure:showStatusBlock:)";
    read.decode = &decodedEntity<CartDetailsEntity>;
    read.send = [store = dataStore](auto sent, auto failed) { store->getCartDetails(sent, failed); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

void CartRepositoryImpl::getCartSummary(SummaryBlock success, FailureBlock failure) {
    CachedGatewayRead<std::shared_ptr<CartSummaryEntity>> read;
    read.name = CacheNames::cartSummary;
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = "getCartSummary(success:failure:)";
    read.decode = &decodedEntity<CartSummaryEntity>;
    read.send = [store = dataStore](auto sent, auto failed) { store->getCartSummary(sent, failed); };
    // No indicator: the summary is read in the background.
    read.run(std::move(success), std::move(failure), nullptr);
}

} // namespace rizirara
