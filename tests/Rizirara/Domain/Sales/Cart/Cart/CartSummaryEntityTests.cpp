#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Rizirara/Domain/Sales/Cart/Cart/Entity/CartSummaryEntity.hpp"
#include "tests/Rizirara/support/CartFixtures.hpp"

namespace rizirara::testing {
namespace cart_summary_entity_tests {

using nlohmann::json;

TEST(CartSummaryEntity, EveryKeyIsRequiredAndTypedStrictly) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
        bool decodes;
    };
    const std::vector<Case> cases{
        {"extra keys", [](json& s) { s["more"] = 1; s["itemsCount"]["more"] = 2; }, true},
        {"id null", [](json& s) { s["id"] = nullptr; }, false},
        {"no accessory count", [](json& s) { s["itemsCount"].erase("accessoryCount"); }, false},
        {"zip as number", [](json& s) { s["shoppingZipCode"] = 10001; }, false},
        {"count as text", [](json& s) { s["itemsCount"]["newlineCount"] = "1"; }, false},
        {"limit with fraction", [](json& s) { s["remainingLineLimit"] = 1.5; }, false},
        {"limit zero", [](json& s) { s["remainingLineLimit"] = 0; }, true},
        {"negative count", [](json& s) { s["itemsCount"]["upgradeLineCount"] = -1; }, true},
    };
    for (const auto& c : cases) {
        auto body = CartFixtures::summary("10001", 1, 2, 3);
        c.change(body);
        EXPECT_EQ(veltro::BaseEntity::parse<CartSummaryEntity>(body.dump()) != nullptr, c.decodes) << c.name;
    }
    auto summary = veltro::BaseEntity::parse<CartSummaryEntity>(CartFixtures::summary("98101", 1, 2, 3).dump());
    ASSERT_TRUE(summary);
    EXPECT_EQ(summary->cartID, "CART-1");
    EXPECT_EQ(summary->shoppingZipCode, "98101");
    EXPECT_EQ(summary->itemsCount.newlineCount, 1);
    EXPECT_EQ(summary->itemsCount.upgradeLineCount, 2);
    EXPECT_EQ(summary->itemsCount.accessoryCount, 3);
    EXPECT_EQ(summary->remainingLineLimit, 2);
}

} // namespace cart_summary_entity_tests
} // namespace rizirara::testing
