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
//
// An add whose answer never came (`PaymentOutcomeRule`: timed out, broken off
// or a server failure), and one accepted with an answer that does not read,
// may have put the package in the cart: the cart is read again from the
// server before the failure is reported, and the session stays open for the
// package. Its next add reads the cart from the server first and goes on from
// what it holds: the package found there is answered as added (nothing is
// sent), and only a cart without it is sent the package again; a cart that
// cannot be read fails the add and sends nothing.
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
    // Sends the package of the session's choices.
    void postPackage(const std::string& body, AddedBlock success, FailureBlock failure,
                     ShowStatusBlock showStatusBlock);
};

} // namespace rizirara
