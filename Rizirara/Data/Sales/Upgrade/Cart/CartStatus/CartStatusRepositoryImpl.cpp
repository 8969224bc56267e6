/*
 * Answers the status of the current cart by describing one cached read and letting
 * CachedGatewayRead run it. The cart id comes from the shared shopping cart and serves both as
 * cache key suffix and as the id sent.
 */
#include "Rizirara/Data/Sales/Upgrade/Cart/CartStatus/CartStatusRepositoryImpl.hpp"

#include <utility>

#include "Rizirara/Data/Common/CachedGatewayRead.hpp"
#include "Rizirara/Data/Common/RepositoryErrors.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {

CartStatusInteractor::CartStatusInteractor() : cartStatusRepository(std::make_shared<CartStatusRepositoryImpl>()) {}

CartStatusRepositoryImpl::CartStatusRepositoryImpl()
    : CartStatusRepositoryImpl(std::make_shared<CartStatusDataStoreNetwork>()) {}

void CartStatusRepositoryImpl::getCartStatus(StatusBlock success, FailureBlock failure,
                                             ShowStatusBlock showStatusBlock) {
    auto cartID = ShoppingCartEntity::shared()->cartID;
    // Without a cart id there is neither a key nor an order to ask about, so the call fails here
    // before a read is set up.
    if (!cartID) {
        if (failure) failure(RepositoryErrors::internal());
        return;
    }
    CachedGatewayRead<std::shared_ptr<CartStatusEntity>> read;
    read.name = veltro::CacheNames::cartStatus;
    read.keySuffix = *cartID;
    read.lifetime = decltype(read)::Lifetime::salesGateway;
    read.requiresSession = false;
    read.errors = ErrorReader::sales;
    read.function = "getCartStatus(success:failure:showStatusBlock:)";
    read.decode = [](const std::string& body) -> std::optional<std::shared_ptr<CartStatusEntity>> {
        // A null parse result must become an empty optional; an optional holding a null pointer
        // would still count as a value.
        if (auto status = CartStatusEntity::parse(body)) {
            return status;
        }
        return std::nullopt;
    };
    // The store and id are captured by value, so a later change of the shared cart does not alter
    // this request.
    read.send = [store = dataStore, id = *cartID](auto sent, auto failed) { store->getCartStatus(id, sent, failed); };
    read.run(std::move(success), std::move(failure), showStatusBlock);
}

} // namespace rizirara
