/*
 * Checks the lookups on a decoded sales item record: products and items by id, stock state, and
 * the promotions of a contract. The builders assemble the nested JSON from pricing up to group,
 * and each test decodes it before asking its questions. The stock answer also depends on the
 * shared ShoppingEntity, so the fixture clears that state around each test. Searches run in the
 * order of the answer, and the first match counts when an id or contract repeats.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace sales_item_lookups_tests {

using nlohmann::json;
using Item = SalesItemEntity::DeviceDetails::Product::Item;

json item(const std::string& id, const std::string& status, json pricings = json::array()) {
    return {{"itemId", id}, {"inventoryStatus", status}, {"contractPricings", std::move(pricings)}};
}

// Passing null for a discount list writes an explicit null into the pricing, which is a different
// input from an empty array.
json pricing(const std::string& contract, json macs, json nonMACs) {
    return {{"contractInfo", {{"contractId", contract}, {"tradeInRequired", false}}},
            {"macDiscounts", std::move(macs)},
            {"nonMACDiscounts", std::move(nonMACs)},
            {"todaysTotal", 0},
            {"baseMonthlyPayment", 20},
            {"finalMonthlyPayment", 18}};
}

// Without a priority the key is left out altogether, so the credit has no rank of its own when
// promotions are sorted.
json credit(const std::string& id, std::optional<int> priority) {
    json c = {{"macId", id}, {"macStatus", "NEW_MAC"}, {"macType", "DEVICE"}, {"amount", 5}};
    if (priority) c["displayPriority"] = *priority;
    return c;
}

json discount(const std::string& id, std::optional<int> priority) {
    json d = {{"amount", 50}, {"promotionId", id}};
    if (priority) d["displayPriority"] = *priority;
    return d;
}

// The default product is fixed to P2 even when a test supplies just P1, and the products name a
// default item x that no test creates. These groups still have to decode.
std::shared_ptr<SalesItemEntity> group(json products) {
    return veltro::BaseEntity::parse<SalesItemEntity>(
        json{{"deviceDetails", json::array({{{"groupId", "G"}, {"defaultProductId", "P2"}, {"products", products}}})}}
            .dump());
}

json product(const std::string& id, json items) {
    return {{"productId", id}, {"defaultItemId", "x"}, {"items", std::move(items)}};
}

class SalesItemLookups : public ::testing::Test {
protected:
    // The shared entity outlives a test. A reservation left by one test would turn an out-of-stock
    // answer into true in another.
    void SetUp() override { ShoppingEntity::shared()->clear(); }
    void TearDown() override { ShoppingEntity::shared()->clear(); }
};

TEST_F(SalesItemLookups, FindsProductsAndItemsInAnswerOrder) {
    // Item S stands under both products with different stock states, so the state found tells
    // which of the two was returned. Item B has an empty state text and must not stop the
    // decoding.
    auto record = group(json::array({product("P1", json::array({item("A", "IN_STOCK"), item("S", "IN_STOCK")})),
                                     product("P2", json::array({item("S", "OUT_OF_STOCK"), item("B", "")}))}));
    ASSERT_TRUE(record);
    const auto& details = record->deviceDetails;
    EXPECT_EQ(details.getProduct("P2")->allItems.at(1).itemID, "B");
    // Product ids are compared with case.
    EXPECT_FALSE(details.getProduct("p2"));
    // An item id under two products: the earlier product's item.
    EXPECT_EQ(details.getItem("S")->inventoryStatus, Item::InventoryStatus::inStock);
    EXPECT_EQ(details.getProductForItem("S")->productID, "P1");
    EXPECT_EQ(details.getProductForItem("B")->productID, "P2");
    EXPECT_FALSE(details.getItem("Z"));
    auto items = details.getAllItems("P1");
    ASSERT_TRUE(items);
    ASSERT_EQ(items->size(), 2u);
    EXPECT_EQ(items->at(1).itemID, "S");
    // An unknown product gives no list at all, which differs from an empty list.
    EXPECT_FALSE(details.getAllItems("P9"));
}

TEST_F(SalesItemLookups, OutOfStockCountsOnlyForTheReservedItem) {
    auto record = group(json::array({product(
        "P1", json::array({item("IN", "IN_STOCK"), item("PRE", "BACK_PRE_ORDER"), item("OUT", "OUT_OF_STOCK")}))}));
    ASSERT_TRUE(record);
    const auto& details = record->deviceDetails;
    // Back order counts as in stock, and so does an id the record does not contain; just a known
    // item marked out of stock gives false.
    for (const char* id : {"IN", "PRE", "UNKNOWN"}) {
        EXPECT_TRUE(details.itemInStock(id)) << id;
    }
    EXPECT_FALSE(details.itemInStock("OUT"));
    // A reservation of another item, PRE, does not help OUT. Once OUT itself is reserved the same
    // question gives true, with the record unchanged.
    ShoppingEntity::shared()->quorvel = ShoppingEntity::Quorvel("PRE", 1);
    EXPECT_FALSE(details.itemInStock("OUT"));
    ShoppingEntity::shared()->quorvel = ShoppingEntity::Quorvel("OUT", 2);
    EXPECT_TRUE(details.itemInStock("OUT"));
}

TEST_F(SalesItemLookups, PromotionsOfTheDefaultItemByDisplayPriority) {
    // C24 is priced twice and the first pricing must win. If the two were merged, the credit
    // "later" with priority 0 would lead the list. C0 carries null lists, which decode and yield
    // no promotions.
    const json defaultItem = item(
        "A", "IN_STOCK",
        json::array({pricing("C24", json::array({credit("M2", 2), credit("Mnone", std::nullopt)}),
                             json::array({discount("N1", 1), discount("N2", 2)})),
                     pricing("C24", json::array({credit("later", 0)}), json::array()),
                     pricing("C0", nullptr, nullptr)}));
    const json otherItem = item("B", "IN_STOCK", json::array({pricing("C36", json::array({credit("M36", 1)}), nullptr)}));
    // Neither default id matches anything here, so the expectations below rest on the first item
    // of the first product being the one whose pricings are used.
    auto record = group(json::array({product("P1", json::array({defaultItem, otherItem}))}));
    ASSERT_TRUE(record);

    std::vector<std::string> order;
    for (const auto& promotion : record->getPromotions("C24")) {
        order.push_back(*promotion->isMAC ? promotion->MACDiscount->MACID : *promotion->nonMACDiscount->promotionID);
    }
    // N1 leads with priority 1. M2 and N2 tie at 2 and the credit goes before the discount. Mnone
    // has no priority and comes last.
    EXPECT_EQ(order, (std::vector<std::string>{"N1", "M2", "N2", "Mnone"}));
    // The records are shared with the pricing, not copied.
    EXPECT_EQ(record->getPromotions("C24").at(1)->MACDiscount,
              record->deviceDetails.product.item.contractPricings.at(0).MAC.at(0));
    EXPECT_TRUE(record->getPromotions("C0").empty());
    // A contract only another item carries, or none at all: no promotions.
    EXPECT_TRUE(record->getPromotions("C36").empty());
    EXPECT_TRUE(record->getPromotions("").empty());
}

TEST_F(SalesItemLookups, EmptyGroupsAndItemListsDoNotDecode) {
    // An empty list is rejected at each of three levels: groups, items of a product, and products
    // of a group.
    EXPECT_FALSE(veltro::BaseEntity::parse<SalesItemEntity>(R"({"deviceDetails":[]})"));
    EXPECT_FALSE(group(json::array({product("P1", json::array())})));
    EXPECT_FALSE(group(json::array()));
    // Every group must decode although only the first is kept.
    const json good = {{"groupId", "G1"}, {"defaultProductId", "P"},
                       {"products", json::array({product("P", json::array({item("A", "IN_STOCK")}))})}};
    json bad = good;
    bad.erase("groupId");
    EXPECT_FALSE(veltro::BaseEntity::parse<SalesItemEntity>(json{{"deviceDetails", json::array({good, bad})}}.dump()));
    auto two = veltro::BaseEntity::parse<SalesItemEntity>(json{{"deviceDetails", json::array({good, good})}}.dump());
    ASSERT_TRUE(two);
    EXPECT_EQ(two->deviceDetails.groupID, "G1");
}

} // namespace sales_item_lookups_tests
} // namespace rizirara
