/*
 * Clearing the shared cart swaps in a new empty holder, so code that kept the old pointer still
 * sees its cart ID and order.
 */
#include <gtest/gtest.h>

#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"

namespace rizirara {
namespace shopping_cart_entity_tests {

TEST(ShoppingCartEntity, ClearPutsANewEmptyHolderInPlaceAndLeavesTheOldOne) {
    auto first = ShoppingCartEntity::shared();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first, ShoppingCartEntity::shared());
    EXPECT_EQ(first->cartID, std::nullopt);
    EXPECT_FALSE(first->order.has_value());

    first->cartID = "CART-1";
    first->order = ShoppingCartEntity::Order{"Card ending 1111", "Ground", ""};
    // The call runs on the same object as first, yet first's fields stay; only later shared()
    // calls return the new holder.
    ShoppingCartEntity::shared()->clear();

    auto second = ShoppingCartEntity::shared();
    EXPECT_NE(second, first);
    EXPECT_EQ(second->cartID, std::nullopt);
    EXPECT_FALSE(second->order.has_value());
    EXPECT_EQ(first->cartID, "CART-1");
    EXPECT_EQ(first->order->shippingMethod, "Ground");
}

} // namespace shopping_cart_entity_tests
} // namespace rizirara
