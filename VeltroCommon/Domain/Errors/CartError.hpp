/*
 * Maps cart and order answers to enum cases whose names often differ from the texts.
 */
#pragma once

#include <string_view>

#include "VeltroCommon/Shared/Utilities/RawValue.hpp"

namespace veltro {

// Answers of the cart and order services.
enum class CartError {
    invalidZipErrorCode,
    // The text paired with this case speaks of an order id, not a cart id, so search for both.
    INVALID_CART_ID,
    outOfStock,
    cartSpendingLimit,
};

template <>
struct RawValues<CartError> {
    static constexpr std::array<std::pair<CartError, std::string_view>, 4> table{{
        {CartError::invalidZipErrorCode, "270403AVS"},
        {CartError::INVALID_CART_ID, "INVALID_ORDER_ID"},
        {CartError::outOfStock, "NO_INVENTORY_AVAILABLE"},
        {CartError::cartSpendingLimit, "CART_SPENDING_LIMIT_EXCEEDED"},
    }};
};

} // namespace veltro
