#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartRepositoryImpl.hpp"

#include <functional>
#include <utility>
#include <vector>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Common/GatewayWrite.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Data/Common/SalesRepositoryErrors.hpp"
#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStoreNetwork.hpp"
#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "Rizirara/Domain/Payment/PaymentOutcomeRule.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"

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

// An add of the session's package whose fate is open (see the class).
struct UnconfirmedAdd {
    std::weak_ptr<ShoppingEntity> session;
    // A new line: how many the cart held before the post; none when that could not be read.
    std::optional<std::int64_t> newLinesBefore;
};

std::optional<UnconfirmedAdd>& unconfirmedAdd() {
    static std::optional<UnconfirmedAdd> add;
    return add;
}

// The cart as the server holds it now, past what was read of it before; the
// error of the first read that failed.
struct ServerCart {
    std::shared_ptr<CartDetailsEntity> details;
    std::shared_ptr<CartSummaryEntity> summary;
    std::shared_ptr<veltro::ErrorEntity> error;
};

void readServerCart(const std::shared_ptr<CartDataStore>& store, const ShowStatusBlock& showStatusBlock,
                    std::function<void(ServerCart)> done) {
    clearCartReads();
    auto cart = std::make_shared<ServerCart>();
    CartRepositoryImpl(store).getCartDetails(
        [store, cart, done](std::shared_ptr<CartDetailsEntity> details) {
            cart->details = std::move(details);
            CartRepositoryImpl(store).getCartSummary(
                [cart, done](std::shared_ptr<CartSummaryEntity> summary) {
                    cart->summary = std::move(summary);
                    done(*cart);
                },
                [cart, done](std::shared_ptr<veltro::ErrorEntity> error) {
                    cart->error = std::move(error);
                    done(*cart);
                });
        },
        [cart, done](std::shared_ptr<veltro::ErrorEntity> error) {
            cart->error = std::move(error);
            done(*cart);
        },
        showStatusBlock);
}

// Whether the server's cart holds the package the open add sent, and its id
// when the cart names it.
struct FoundPackage {
    bool inCart = false;
    std::optional<std::string> packageID;
};

FoundPackage packageOfAdd(const ShoppingEntity& session, const UnconfirmedAdd& add, const ServerCart& cart) {
    FoundPackage found;
    if (!cart.details) return found;
    if (session.flow == ShoppingEntity::Flow::upgrade) {
        // A line has one package in the cart: the line's is the one sent.
        for (const auto& package : cart.details->packages) {
            const auto& line = package.subpackage.currentSubscriberInfo;
            if (session.ptn && line && line->ptn == session.ptn) return {true, package.packageID};
        }
        return found;
    }
    // A new line: the cart holds one more than before the post; when that
    // count is not known, a new line of the chosen device is taken for it.
    const CartDetailsEntity::Package* newest = nullptr;
    for (const auto& package : cart.details->packages) {
        if (package.packageType == CartDetailsEntity::Package::PackageType::grossAdd &&
            package.subpackage.device.itemID == session.itemId.value_or("")) {
            newest = &package;
        }
    }
    found.inCart = add.newLinesBefore && cart.summary ? cart.summary->itemsCount.newlineCount > *add.newLinesBefore
                                                      : newest != nullptr;
    if (found.inCart && newest) found.packageID = newest->packageID;
    return found;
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
    const auto& open = unconfirmedAdd();
    if (!open || open->session.lock() != session) {
        postPackage(*body, std::move(success), std::move(failure), std::move(showStatusBlock));
        return;
    }
    // The last add of these choices may have put the package in the cart: the
    // cart as the server holds it decides, read for the add.
    const UnconfirmedAdd add = *open;
    GatewayWrite::readFirst(showStatusBlock, [&](const ShowStatusBlock& forTheReads) {
        readServerCart(dataStore, forTheReads,
                       [store = dataStore, session, add, data = *body, success, failure,
                        showStatusBlock](ServerCart cart) {
                           if (cart.error) {
                               // Nothing is sent while the fate of the last add cannot be read.
                               if (failure) failure(cart.error);
                               return;
                           }
                           auto& still = unconfirmedAdd();
                           if (still && still->session.lock() == session) still.reset();
                           const auto found = packageOfAdd(*session, add, cart);
                           if (!found.inCart) {
                               CartRepositoryImpl(store).postPackage(data, success, failure, showStatusBlock);
                               return;
                           }
                           // Added by the last try: the cart and the session go as after an answered add.
                           std::vector<AddedPackageToCartEntity::Packages> packages;
                           if (found.packageID) packages.emplace_back(*found.packageID);
                           CartRepositoryImpl(store).clearCartCache();
                           ShoppingEntity::shared()->clear();
                           if (success) success(std::make_shared<AddedPackageToCartEntity>(std::move(packages)));
                       });
    });
}

void CartRepositoryImpl::postPackage(const std::string& body, AddedBlock success, FailureBlock failure,
                                     ShowStatusBlock showStatusBlock) {
    auto session = ShoppingEntity::shared();
    std::optional<std::string> subscriberID;
    if (session->flow == ShoppingEntity::Flow::upgrade) {
        subscriberID = SubscriberRepositoryImpl().getCurrentSubscriberId();
    }
    auto store = dataStore;
    // Leaves the add open, reads the cart again from the server, then reports the failure.
    auto leftOpen = [store, session, showStatusBlock, failure](std::optional<std::int64_t> newLinesBefore,
                                                               std::shared_ptr<veltro::ErrorEntity> error) {
        unconfirmedAdd() = UnconfirmedAdd{session, newLinesBefore};
        readServerCart(store, showStatusBlock, [failure, error](const ServerCart&) {
            if (failure) failure(error);
        });
    };
    auto post = [store, body, subscriberID, success, failure, showStatusBlock,
                 leftOpen](std::optional<std::int64_t> newLinesBefore) {
        GatewayWrite::run(
            [store, body, subscriberID](auto sent, auto failed) {
                store->addPackage(getUniqueID(), subscriberID, body, sent, failed);
            },
            [store, success, leftOpen, newLinesBefore](std::shared_ptr<veltro::ConnectionResponse> response) {
                auto added = veltro::BaseEntity::parse<AddedPackageToCartEntity>(response ? response->data : "");
                if (!added) {
                    RepositoryErrors::logUndecodable("addPackage(success:failure:showStatusBlock:)");
                    // Accepted: the package may well be in the cart.
                    leftOpen(newLinesBefore, SalesRepositoryErrors::parser());
                    return;
                }
                CartRepositoryImpl(store).clearCartCache();
                ShoppingEntity::shared()->clear();
                if (success) success(added);
            },
            [failure, leftOpen, newLinesBefore](std::shared_ptr<veltro::ErrorEntity> error) {
                if (PaymentOutcomeRule::ofFailure(error) == PaymentOutcomeRule::Outcome::unknown) {
                    leftOpen(newLinesBefore, std::move(error));
                } else if (failure) {
                    failure(std::move(error));
                }
            },
            showStatusBlock, ErrorReader::sales);
    };
    if (session->flow == ShoppingEntity::Flow::upgrade) {
        post(std::nullopt);
        return;
    }
    // A new line is told from the lines the cart held before, should its answer not come.
    GatewayWrite::readFirst(nullptr, [&](const ShowStatusBlock&) {
        getCartSummary(
            [post](std::shared_ptr<CartSummaryEntity> summary) {
                post(summary ? std::optional<std::int64_t>(summary->itemsCount.newlineCount) : std::nullopt);
            },
            [post](std::shared_ptr<veltro::ErrorEntity>) { post(std::nullopt); });
    });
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
