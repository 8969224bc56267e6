/*
 * Checks the conversion between cart details modes and their texts in both directions from one
 * table, where a row without a mode marks a text that must be refused.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "CorvanaApp/Veltro/Presentation/Sales/CartDetailsInputs.hpp"

namespace veltro {
namespace cart_details_inputs_tests {

using DetailsType = CartDetailsInputs::DetailsType;

// A mode is made from its exact text only; its text makes it again.
TEST(CartDetailsInputsTest, ModeFromTextIsExactAndCaseSensitive) {
    // "Cart" differs by one capital and "cart " by a trailing blank, so ignoring case or trimming
    // would fail here.
    const struct {
        std::string_view raw;
        std::optional<DetailsType> mode;
    } cases[] = {
        {"cart", DetailsType::cart},
        {"offer", DetailsType::offer},
        {"confirm", DetailsType::confirm},
        {"Cart", std::nullopt},
        {"OFFER", std::nullopt},
        {"cart ", std::nullopt},
        {"", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.raw));
        EXPECT_EQ(fromRawValue<DetailsType>(c.raw), c.mode);
        if (c.mode) {
            EXPECT_EQ(rawValue(*c.mode), c.raw);
        }
    }
}

} // namespace cart_details_inputs_tests
} // namespace veltro
