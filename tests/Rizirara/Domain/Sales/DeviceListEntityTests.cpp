/*
 * Checks how a device list is decoded and how an item id is traced back to its group. Small
 * builders nest pricing, item, product and group into a body, and each test changes one level
 * before parsing it as text. A fault at a strict level travels up and fails the whole list, while
 * a few fields accept null, absent or unknown values. The lookup returns the first group that
 * holds the item in one of its products.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/DeviceListEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace device_list_entity_tests {

using nlohmann::json;
using Item = SalesItemEntity::DeviceDetails::Product::Item;

// The update call replaces whole top-level values and can add keys but not remove them. Passing
// {"macDiscounts", nullptr} therefore leaves the key present with a null, and a test that needs
// the key gone has to erase it afterwards.
json pricing(json changes = json::object()) {
    json base = {{"contractInfo", {{"contractId", "C24"}, {"tradeInRequired", false}}},
                 {"nonMACDiscounts", json::array()},
                 {"macDiscounts", json::array()},
                 {"todaysTotal", 0},
                 {"baseMonthlyPayment", 41.5},
                 {"finalMonthlyPayment", 41.5}};
    base.update(changes);
    return base;
}

// Changes work as in pricing, so passing contractPricings replaces the default array instead of
// adding to it.
json item(const std::string& id, json changes = json::object()) {
    json base = {{"itemId", id}, {"inventoryStatus", "IN_STOCK"}, {"contractPricings", json::array({pricing()})}};
    base.update(changes);
    return base;
}

// The default product is P2 for each group. G1 lists P1 before P2, so reading P1 as its product
// shows that the order decides and not this id.
json group(const std::string& id, json products) {
    return {{"groupId", id}, {"defaultProductId", "P2"}, {"products", std::move(products)}};
}

// The default item "x" matches none of the items built in these tests.
json product(const std::string& id, json items) {
    return {{"productId", id}, {"defaultItemId", "x"}, {"items", std::move(items)}};
}

std::shared_ptr<DeviceListEntity> read(const json& body) {
    return veltro::BaseEntity::parse<DeviceListEntity>(body.dump());
}

TEST(DeviceListEntity, FindsTheFirstGroupHoldingAnItem) {
    // Item C is in both groups. In G1 it is the second item of the second product, so the lookup
    // must search past the first product and item to answer G1 rather than G2.
    const json body = {
        {"devices",
         json::array({group("G1", json::array({product("P1", json::array({item("A")})),
                                                product("P2", json::array({item("B"), item("C")}))})),
                      group("G2", json::array({product("P3", json::array({item("C"), item("D")}))}))})}};
    auto list = read(body);
    ASSERT_TRUE(list && list->devices);
    ASSERT_EQ(list->devices->size(), 2u);
    // The first product and item stand for the group and product, whatever the defaults name.
    EXPECT_EQ(list->devices->at(0).product.productID, "P1");
    EXPECT_EQ(list->devices->at(0).allProducts[1].item.itemID, "B");

    // A null group means that the lookup should find nothing.
    struct Case {
        const char* itemID;
        const char* group;
    };
    for (const Case& c : {Case{"A", "G1"}, Case{"C", "G1"}, Case{"D", "G2"}, Case{"Z", nullptr}, Case{"", nullptr}}) {
        auto found = list->getDeviceDetailsForItem(c.itemID);
        if (c.group) {
            ASSERT_TRUE(found) << c.itemID;
            EXPECT_EQ(found->groupID, c.group);
        } else {
            EXPECT_FALSE(found) << c.itemID;
        }
    }
}

TEST(DeviceListEntity, AbsentEmptyAndBrokenLists) {
    for (const char* body : {R"({})", R"({"devices":null})"}) {
        auto list = veltro::BaseEntity::parse<DeviceListEntity>(body);
        ASSERT_TRUE(list) << body;
        EXPECT_FALSE(list->devices);
        EXPECT_FALSE(list->getDeviceDetailsForItem("A"));
    }
    // An empty array sets devices to an empty list, whereas an absent or null key leaves it unset.
    // Callers can tell the two apart.
    auto empty = read({{"devices", json::array()}});
    ASSERT_TRUE(empty && empty->devices);
    EXPECT_TRUE(empty->devices->empty());

    const json good = group("G1", json::array({product("P1", json::array({item("A")}))}));
    // In the second body a good group comes first, and the list still fails as a whole: broken
    // groups aren't skipped. The last body hides its fault deepest, in a discount entry that holds
    // just a macId.
    const json broken[] = {
        {{"devices", {{"groupId", "G"}}}},
        {{"devices", json::array({good, group("G2", json::array())})}},
        {{"devices", json::array({group("G3", json::array({product("P", json::array())}))})}},
        {{"devices", json::array({group("G4", json::array({product("P", json::array({item("A", {{"inventoryStatus", "in_stock"}})}))}))})}},
        {{"devices", json::array({group("G5", json::array({product("P", json::array({item("A", {{"contractPricings", json::array({pricing({{"macDiscounts", json::array({{{"macId", "M"}}})}})})}})}))}))})}},
    };
    for (const auto& body : broken) {
        EXPECT_FALSE(read(body)) << body.dump();
    }
}

TEST(SalesItemEntity, ItemRules) {
    // An item can't fail alone, so no value here means that the whole list was rejected.
    auto itemOf = [](json changes) -> std::optional<Item> {
        const json body = {{"devices", json::array({group("G", json::array({product("P", json::array({item("A", changes)}))}))})}};
        auto list = veltro::BaseEntity::parse<DeviceListEntity>(body.dump());
        if (!list) {
            return std::nullopt;
        }
        return list->devices->at(0).product.item;
    };
    // Inventory status: the key must be there; null and "" mean in stock.
    EXPECT_EQ(itemOf({{"inventoryStatus", ""}})->inventoryStatus, Item::InventoryStatus::inStock);
    EXPECT_EQ(itemOf({{"inventoryStatus", nullptr}})->inventoryStatus, Item::InventoryStatus::inStock);
    EXPECT_EQ(itemOf({{"inventoryStatus", "BACK_PRE_ORDER"}})->inventoryStatus, Item::InventoryStatus::preOrder);
    json noStatus = item("A");
    // The builder can't leave a key out, so the status is erased from the finished item.
    noStatus.erase("inventoryStatus");
    EXPECT_FALSE(veltro::BaseEntity::parse<DeviceListEntity>(
        json{{"devices", json::array({group("G", json::array({product("P", json::array({noStatus}))}))})}}.dump()));

    // Device characteristics never fail the item.
    for (const json& value : {json(nullptr), json("x"), json::object(), json::array()}) {
        auto read = itemOf({{"deviceCharacteristics", value}});
        ASSERT_TRUE(read) << value.dump();
        EXPECT_TRUE(read->deviceCharacteristics.empty());
    }
    auto mixed = itemOf({{"deviceCharacteristics", json::array({"PARTICIPATES_IN_PORT_IN_DISCOUNT", "OTHER", 3})}});
    ASSERT_TRUE(mixed);
    // The unknown text and the number 3 are dropped one by one, and the known entry between them
    // and the start survives.
    ASSERT_EQ(mixed->deviceCharacteristics.size(), 1u);

    // Contract pricing defaults and the discount lists' null.
    auto priced = itemOf({{"contractPricings", json::array({pricing({{"nonMACDiscounts", nullptr},
                                                                       {"macDiscounts", nullptr}})})}});
    ASSERT_TRUE(priced);
    const auto& p = priced->contractPricings.at(0);
    EXPECT_TRUE(p.nonMAC.empty() && p.MAC.empty());
    EXPECT_EQ(p.baseTodaysTotal, 0);
    EXPECT_FALSE(p.portInDiscount);
    // The contract info built above has no offer group code, and its absence leaves the field
    // unset without failing the pricing.
    EXPECT_FALSE(p.contractInfo.offerGroupCode);
    json noMAC = pricing();
    // Null stands for no discounts, but the key itself is required.
    noMAC.erase("macDiscounts");
    EXPECT_FALSE(itemOf({{"contractPricings", json::array({noMAC})}}));
    // The text "0" is not converted to a number, so the pricing fails.
    EXPECT_FALSE(itemOf({{"contractPricings", json::array({pricing({{"todaysTotal", "0"}})})}}));
    // An item may have no pricings at all, unlike a product without items or a group without
    // products.
    EXPECT_TRUE(itemOf({{"contractPricings", json::array()}}));
}

} // namespace device_list_entity_tests
} // namespace rizirara
