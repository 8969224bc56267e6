/*
 * Declares the callback-based access to the cart on which CartInteractor is built. Reads deliver
 * shared entities, and changes report bare success, except that adding a package hands back an
 * entity. No method takes a cart id, so the implementation decides which cart is meant.
 */
#pragma once

#include <functional>
#include <memory>

#include "Rizirara/Domain/Common/DomainBlocks.hpp"
#include "Rizirara/Domain/Sales/AddedPackageToCartEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartRequestEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryEntity.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"

namespace rizirara {

class CartRepository {
public:
    using AddedBlock = std::function<void(std::shared_ptr<AddedPackageToCartEntity>)>;
    using DetailsBlock = std::function<void(std::shared_ptr<CartDetailsEntity>)>;
    using SummaryBlock = std::function<void(std::shared_ptr<CartSummaryEntity>)>;

    virtual ~CartRepository() = default;
    virtual void updateCart(const CartRequestEntity& requestEntity, VoidBlock success, FailureBlock failure,
                            ShowStatusBlock showStatusBlock) = 0;
    // Takes no package either, so the implementation has to find its contents by itself.
    virtual void addPackage(AddedBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    virtual void updatePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    virtual void deletePackage(const std::string& packageId, VoidBlock success, FailureBlock failure,
                               ShowStatusBlock showStatusBlock) = 0;
    // Delivers the cart alone; CartInteractor::getCartDetails() loads the device and service
    // content afterwards.
    virtual void getCartDetails(DetailsBlock success, FailureBlock failure, ShowStatusBlock showStatusBlock) = 0;
    // Has no status block, unlike the other operations.
    virtual void getCartSummary(SummaryBlock success, FailureBlock failure) = 0;
};

} // namespace rizirara
