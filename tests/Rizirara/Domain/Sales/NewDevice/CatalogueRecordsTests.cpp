/*
 * Checks how device groups, products and item ids are read from catalogue JSON and then looked up
 * or reordered. The device list drops unreadable groups and fails when none is left; it keeps the
 * groups both in an ordered list and in a map by id, and rearranging must keep the two in step.
 * The all-products record reads just the first group and searches its products by product id or
 * item id. Missing text ids become empty strings, so several expectations turn on the empty id.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/NewDevice/SalesAllProductsEntity.hpp"
#include "Rizirara/Domain/Sales/NewDevice/SalesDevicesEntity.hpp"

namespace rizirara {
namespace catalogue_records_tests {

using nlohmann::json;

// The default product is the smallest that reads. Passing another list lets a test make the group
// unreadable or tell two groups with the same id apart.
json group(const std::string& id, json products = json::array({{{"productId", "P1"}, {"defaultItemId", "I1"}}})) {
    return {{"groupId", id}, {"defaultProductId", "P1"}, {"products", std::move(products)}};
}

// Reads the ordered list and not the map, so both order and repeated ids stay visible.
std::vector<std::string> ids(const SalesDevicesEntity& record) {
    std::vector<std::string> out;
    for (const auto& g : record.deviceList) out.push_back(g->groupId);
    return out;
}

TEST(SalesDevicesEntity, SkipsGroupsThatDoNotReadAndNeedsOne) {
    // The last body has a list, but nothing in it survives: 1 is not an object and group G has no
    // products. A list without a readable group fails like a missing one.
    for (const json& body : {json{{"reservedItemId", "R"}}, json{{"topDevices", nullptr}, {"reservedItemId", "R"}},
                             json{{"topDevices", "G"}}, json{{"topDevices", json::array({1, group("G", json::array())})}}}) {
        EXPECT_FALSE(SalesDevicesEntity::parse(body.dump())) << body.dump();
    }
    for (const char* body : {"[]", "not json", R"("x")"}) {
        EXPECT_FALSE(SalesDevicesEntity::parse(body)) << body;
    }

    // A group without an id is kept under the empty id, not dropped.
    json noId = group("ignored");
    noId.erase("groupId");
    // Of six entries three survive: 3 and "x" are not objects, and G2 falls because one of its
    // products is the text "bad". The numeric reserved id reads as no id without failing the
    // record.
    const json body = {
        {"reservedItemId", 7},
        {"topDevices", json::array({3, "x", group("G1"), group("G2", json::array({{{"productId", "A"}}, "bad"})),
                                    noId, group("G1", json::array({{{"productId", "P9"}}}))})}};
    auto record = SalesDevicesEntity::parse(body.dump());
    ASSERT_TRUE(record);
    EXPECT_FALSE(record->reservedItemID());
    EXPECT_EQ(ids(*record), (std::vector<std::string>{"G1", "", "G1"}));
    // Three groups in the list but two keys in the map, since G1 occurs twice.
    ASSERT_EQ(record->devices.size(), 2u);
    // The later group of a repeated id stands in the map.
    EXPECT_EQ(record->devices.at("G1")->productList.at(0)->productId, "P9");
    EXPECT_EQ(record->devices.at("")->products.at("P1")->defaultItemId, "I1");
}

TEST(SalesDevicesEntity, RearrangeBringsOneGroupToTheFront) {
    auto make = [](std::vector<std::string> groups) {
        json list = json::array();
        for (const auto& g : groups) list.push_back(group(g));
        return SalesDevicesEntity::parse(json{{"reservedItemId", "R1"}, {"topDevices", list}}.dump());
    };
    struct Case {
        std::vector<std::string> groups;
        std::string asked;
        std::vector<std::string> after;
    };
    // Moving g3 keeps the others in their order, and the match is case-sensitive, so G3 changes
    // nothing. With g1 listed twice, both entries give way to a single one at the front, turning
    // three entries into two.
    const Case cases[] = {
        {{"g1", "g2", "g3"}, "g3", {"g3", "g1", "g2"}},
        {{"g1", "g2", "g3"}, "G3", {"g1", "g2", "g3"}},
        {{"g1", "g2", "g1"}, "g1", {"g1", "g2"}},
    };
    for (const auto& c : cases) {
        auto record = make(c.groups);
        ASSERT_TRUE(record);
        EXPECT_EQ(record->reservedItemID(), "R1");
        record->rearrange(c.asked);
        EXPECT_EQ(ids(*record), c.after) << c.asked;
        EXPECT_EQ(record->devices.count("g1"), 1u);
    }
    // The map still holds g1 after the list is cleared, yet rearranging must not put the group
    // back from the map.
    auto record = make({"g1"});
    record->deviceList.clear();
    record->rearrange("g1");
    EXPECT_TRUE(record->deviceList.empty());
}

TEST(SalesAllProductsEntity, ReadsTheFirstGroupAndFindsProducts) {
    // Two of the five entries are kept. P2 has no usable item id, P3 contains an item that is not
    // an object, and 7 is no product. Item A sits in both the first product and P4, which makes
    // the order of the search visible.
    const json products = json::array({
        {{"defaultItemId", "A"}, {"items", json::array({{{"itemId", "A"}}, {{"itemId", ""}}, {{"itemId", 5}}})}},
        {{"productId", "P2"}, {"items", json::array({{{"itemId", ""}}, {{"itemId", 5}}})}},
        {{"productId", "P3"}, {"items", json::array({{{"itemId", "B"}}, "x"})}},
        7,
        {{"productId", "P4"}, {"defaultItemId", "C"}, {"items", json::array({{{"itemId", "C"}}, {{"itemId", "A"}}})}},
    });
    const json body = {{"deviceDetails", json::array({{{"groupId", "G"}, {"defaultProductId", "P4"}, {"products", products}},
                                                      {{"groupId", "later"}}})}};
    auto record = SalesAllProductsEntity::parse(body.dump());
    ASSERT_TRUE(record);
    EXPECT_EQ(record->groupId, "G");
    ASSERT_EQ(record->products.size(), 2u);
    EXPECT_EQ(record->products[0]->items, std::vector<std::string>{"A"});
    // The product without an id is found by the empty id; no product holds the empty item id.
    EXPECT_EQ(record->getSalesProductEntity(""), record->products[0]);
    // The default id P4 leads to index 1, as the dropped entries leave no gaps.
    EXPECT_EQ(record->getSalesProductEntity(record->defaultProductId), record->products[1]);
    EXPECT_FALSE(record->getSalesProductEntity("p4"));
    // The earlier product wins for the shared item A; C belongs to P4 alone.
    EXPECT_EQ(record->getSalesProductEntityForItemID("A"), record->products[0]);
    EXPECT_EQ(record->getSalesProductEntityForItemID("C"), record->products[1]);
    EXPECT_FALSE(record->getSalesProductEntityForItemID(""));

    // A group without a product list is accepted here, in contrast to the device list above.
    auto bare = SalesAllProductsEntity::parse(R"({"deviceDetails":[{"groupId":"G"}]})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->products.empty());
    // In the second body the first element is text. The good group after it is not used in its
    // place.
    for (const char* broken : {R"({"deviceDetails":[]})", R"({"deviceDetails":["G",{"groupId":"G"}]})", R"({})", "[]"}) {
        EXPECT_FALSE(SalesAllProductsEntity::parse(broken)) << broken;
    }
}

// Empty and non-text item ids are skipped as long as one usable id remains, but an item that is
// not an object fails the product.
TEST(SalesProductEntity, NeedsOneItemId) {
    auto product = SalesProductEntity::parse(R"({"productId":"P","items":[{"itemId":"A"},{"itemId":""}]})");
    ASSERT_TRUE(product);
    EXPECT_EQ(product->items, std::vector<std::string>{"A"});
    EXPECT_EQ(product->defaultItemId, "");
    EXPECT_FALSE(SalesProductEntity::parse(R"({"productId":"P","items":[{"itemId":""},{"itemId":3}]})"));
    EXPECT_FALSE(SalesProductEntity::parse(R"({"productId":"P","items":[{"itemId":"A"},[]]})"));
}

} // namespace catalogue_records_tests
} // namespace rizirara
