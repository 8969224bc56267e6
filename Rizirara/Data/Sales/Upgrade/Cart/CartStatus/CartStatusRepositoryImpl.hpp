#pragma once

#include <memory>

#include "Rizirara/Data/Sales/Upgrade/Cart/CartStatus/CartStatusDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/CartStatus/CartStatusRepository.hpp"

namespace rizirara {

// The checkout status of the current cart, cached on disk per cart id.
class CartStatusRepositoryImpl : public CartStatusRepository {
public:
    CartStatusRepositoryImpl();
    explicit CartStatusRepositoryImpl(std::shared_ptr<CartStatusDataStore> dataStore)
        : dataStore(std::move(dataStore)) {}

    void getCartStatus(StatusBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;

    std::shared_ptr<CartStatusDataStore> dataStore;
};

} // namespace rizirara
