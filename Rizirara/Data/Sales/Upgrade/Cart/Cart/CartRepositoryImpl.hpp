#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "Rizirara/Data/Sales/Upgrade/Cart/Cart/CartDataStore.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartRepository.hpp"

namespace rizirara {

// The shopping cart between the cart service and the gateway. Cart details and
// summary are answered from the disk cache (sales lifetime) while they decode;
// every package change drops the cart-dependent caches and the current cart.
class CartRepositoryImpl : public CartRepository {
public:
    CartRepositoryImpl();
    explicit CartRepositoryImpl(std::shared_ptr<CartDataStore> dataStore);

    // The sales lower-funnel answers, mandatory services, calls to action, the
    // account's reservations, then the current cart holder.
    virtual void clearCartCache();

    void updateCart(const CartRequestEntity& requestEntity, VoidBlock success, FailureBlock failure,
                    ShowStatusBlock showStatusBlock) override;
    void addPackage(AddedBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void deletePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                       ShowStatusBlock showStatusBlock) override;
    void getCartDetails(DetailsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) override;
    void getCartSummary(SummaryBlock success, FailureBlock failure) override;

    std::shared_ptr<CartDataStore> dataStore;

private:
    // The reservation id of a pre-order session that holds a reservation.
    static std::optional<std::int64_t> getUniqueID();
};

} // namespace rizirara
