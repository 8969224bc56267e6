/*
 * Checks the readers for the device catalogue, for a single group's details and for the shipping
 * options, using both served fixtures and small documents built here. The builders nest from the
 * inside out: items or SKUs go into products, products into groups, and the result is parsed. The
 * readers differ in how they take bad data. The catalogue fails as a whole, while the details and
 * shipping readers drop entries they cannot read. Lookups match text exactly and return the first
 * match, or null when there is none.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Content/Entities/DeviceDetailContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DeviceShippingOptionsEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicesContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace catalogue_content_tests {

using nlohmann::json;
using Filters = DevicesContentEntity::Filters;

// Goes through JSON text instead of handing over the json value, so the same parsing path runs as
// for a served document.
std::shared_ptr<DevicesContentEntity> catalogue(const std::vector<json>& groups) {
    return veltro::BaseEntity::parse<DevicesContentEntity>(json{{"devices", groups}}.dump());
}

// Carries only the one key an item needs, which lets tests show that the other item fields are
// optional.
json item(const std::string& id) { return {{"ensembleId", id}}; }
// Keys in extra are added or overwrite existing ones. Unlike in detailProduct, a null stays in the
// document as a null.
json product(std::vector<json> items, json extra = json::object()) {
    json out = {{"skuColorData", items}};
    out.update(extra);
    return out;
}
// The review count and rating are text here on purpose: a numeric "reviewcount" makes the
// catalogue unreadable.
json group(const std::string& id, std::vector<json> products) {
    return {{"groupId", id}, {"groupName", "G " + id}, {"reviewcount", "10"}, {"averagerating", "4.5"},
            {"deviceDetails", products}};
}

TEST(DevicesContentEntity, TheServedCatalogueAndItsLookupsAgree) {
    auto content = catalogue(ContentFixtures::byIds("devices").get<std::vector<json>>());
    ASSERT_TRUE(content);
    const std::string id = "ITEM-100000004-01";
    auto device = content->getDevice(id);
    auto found = content->getProductForItem(id);
    auto item = content->getItem(id);
    ASSERT_TRUE(device && found && item);
    EXPECT_EQ(device->groupID, "GRP-TESTPHONE-12");
    EXPECT_EQ(found->deviceID, "DEV-TP12-128");
    EXPECT_EQ(item->color, "Blue");
    // The storage keys cross the field names.
    EXPECT_EQ(found->storageValue, 128);
    // The number comes from the JSON key "storageUnit" and the "GB" from "storageValue".
    // getStorageValue returns only the number, as text.
    EXPECT_EQ(found->storageUnit, "GB");
    EXPECT_EQ(found->getStorageValue(), "128");
    EXPECT_EQ(content->getProduct("DEV-TP13-256")->items.at(0).ensembleID, "ITEM-TP13-256-MID");
    // Ids are compared as they are, with no case folding and no trimming.
    EXPECT_FALSE(content->getItem("item-100000004-01"));
    EXPECT_FALSE(content->getItem(id + " "));
}

// Item "A" and product "P1" occur in both G1 and G2 to show that lookups stop at the first group
// in document order. An item found only in G2 is still reached.
TEST(DevicesContentEntity, TheFirstGroupWinsAndDecodingIsAllOrNothing) {
    auto content = catalogue({group("G1", {product({item("A")}, {{"deviceId", "P1"}})}),
                              group("G2", {product({item("B"), {{"ensembleId", "A"}, {"color", "Later"}}},
                                                   {{"deviceId", "P1"}}),
                                           product({})}),
                              group("G3", {})});
    ASSERT_TRUE(content);
    EXPECT_EQ(content->getDevice("A")->groupID, "G1");
    EXPECT_EQ(content->getDevice("B")->groupID, "G2");
    // G1's P1 has one item and G2's has two, so a size of 1 proves which product was returned and
    // that the two are not merged.
    EXPECT_EQ(content->getProduct("P1")->items.size(), 1u);
    EXPECT_FALSE(content->getProduct(""));  // no product carries a device id of empty text
    const auto bare = content->getItem("A");
    EXPECT_FALSE(bare->image || bare->color || bare->skuImagePath);
    auto noStorage = content->getProductForItem("A");
    EXPECT_EQ(noStorage->items.size(), 1u) << "the first group's product";
    EXPECT_FALSE(noStorage->storageValue);
    // Without a storage size the field stays unset, but its text form is "0", so callers cannot
    // tell a missing size from a zero by the text.
    EXPECT_EQ(noStorage->getStorageValue(), "0");
    EXPECT_FALSE(noStorage->techSpecList);
    EXPECT_TRUE(catalogue({})->devices().empty());
    // An empty specification list is kept as present and empty, unlike a missing one, which leaves
    // the field unset.
    EXPECT_TRUE(catalogue({group("G", {product({}, {{"techSpecList", json::array()}})})})
                    ->devices()[0].product[0].techSpecList->empty());
    EXPECT_EQ(catalogue({group("G", {product({}, {{"storageUnit", -3}, {"storageValue", nullptr}})})})
                  ->devices()[0].product[0].getStorageValue(),
              "-3");

    json noReviews = group("G", {});
    noReviews.erase("reviewcount");
    json numericReviews = group("G", {});
    numericReviews["reviewcount"] = 10;
    // One flaw anywhere rejects the catalogue, even next to a good group: a missing or numeric
    // review count, a storage size as text, an item without "ensembleId", or a numeric device id.
    const std::vector<std::vector<json>> bad = {
        {group("OK", {}), noReviews},
        {group("OK", {}), numericReviews},
        {group("G", {product({}, {{"storageUnit", "256"}})})},
        {group("G", {product({{{"color", "Black"}}})})},
        {group("G", {product({}, {{"deviceId", 5}})})},
    };
    for (const auto& groups : bad) {
        EXPECT_FALSE(catalogue(groups)) << json(groups).dump();
    }
    EXPECT_FALSE(veltro::BaseEntity::parse<DevicesContentEntity>("{}"));
}

// The enumerator names differ from the raw values in spelling: imagePath stands for
// "skuImagePath", and ensembleID for "ensembleId". Looking up by enumerator name must therefore
// find nothing.
TEST(DevicesContentEntity, FiltersAreTheirRawValuesOnly) {
    EXPECT_EQ(veltro::fromRawValue<Filters>(std::string_view("ensembleId")), Filters::ensembleID);
    EXPECT_EQ(veltro::fromRawValue<Filters>(std::string_view("skuImagePath")), Filters::imagePath);
    EXPECT_FALSE(veltro::fromRawValue<Filters>(std::string_view("imagePath")));
    EXPECT_FALSE(veltro::fromRawValue<Filters>(std::string_view("ensembleID")));
}

// Starts from a product that reads. A change of null removes the key and any other value replaces
// it, so a test can drop one required key at a time.
json detailProduct(const std::string& id, std::vector<json> skus, json changes = json::object()) {
    json out = {{"deviceId", id},         {"storageUnit", 64},       {"storageValue", "GB"},
                {"deviceLongDescription", "D"}, {"whatInTheBox", "B"}, {"techSpecList", json::array()},
                {"skuColorData", skus}};
    for (const auto& [key, value] : changes.items()) {
        if (value.is_null()) out.erase(key);
        else out[key] = value;
    }
    return out;
}
// Changes are merged without removing anything. Passing "hexCode" therefore adds a second key
// beside "hexcode".
json sku(const std::string& id, json changes = json::object()) {
    json out = {{"color", "Black"}, {"ensembleId", id}, {"hexcode", "#000"}, {"skuImagePath", "/i"}};
    out.update(changes);
    return out;
}
std::shared_ptr<DeviceDetailContentEntity> details(std::vector<json> products) {
    return DeviceDetailContentEntity::fromJSONData({{"groupId", "G"}, {"groupName", "Group"}, {"deviceDetails", products}});
}

// Reads one group of the same fixture the catalogue test uses. Here the fields follow their JSON
// keys, so storageUnit holds "256" as text, whereas the catalogue entity puts that number in
// storageValue.
TEST(DeviceDetailContentEntity, TheServedGroupReads) {
    const json catalogueGroups = ContentFixtures::byIds("devices");
    auto group = DeviceDetailContentEntity::parse(catalogueGroups[0].dump());
    ASSERT_TRUE(group);
    EXPECT_EQ(group->groupId, "GRP-TESTPHONE-12");
    ASSERT_EQ(group->deviceContentEntities.size(), 2u);
    EXPECT_EQ(group->deviceContentEntities[1].storageUnit, "256");  // not crossed here
    EXPECT_EQ(group->deviceContentEntities[1].storageValue, "GB");
    EXPECT_EQ(group->deviceContentEntities[0].techSpecList.size(), 2u);
    EXPECT_EQ(group->getSku("ITEM-100000004-01")->hexCode, "#1E3A8A");
    EXPECT_FALSE(DeviceDetailContentEntity::parse("[]"));
    EXPECT_FALSE(DeviceDetailContentEntity::parse("nope"));
}

// Dropping works at each level: a product without its long description goes, a specification
// without "specValue" goes, and a SKU without "hexcode" goes, while their neighbours stay. P2 is
// dropped here, so P3 moves up to index 1.
TEST(DeviceDetailContentEntity, ProductsAndEntriesThatDoNotReadAreDropped) {
    auto kept = details({detailProduct("P1", {sku("A")}), detailProduct("P2", {}, {{"deviceLongDescription", nullptr}}),
                         detailProduct("P3", {sku("B", {{"hexCode", "#1"}}), sku("C")},
                                       {{"techSpecList", {{{"specTitle", "T"}}, {{"specTitle", "T"}, {"specValue", "V"}}}}})});
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->deviceContentEntities.size(), 2u);
    EXPECT_EQ(kept->deviceContentEntities[1].deviceId, "P3");
    EXPECT_EQ(kept->deviceContentEntities[1].techSpecList.size(), 1u);
    EXPECT_EQ(kept->deviceContentEntities[1].colorSKUDataList.size(), 2u);  // "hexCode" is not the key; both have "hexcode"

    auto dropped = details({detailProduct("P", {sku("A"), {{"color", "Red"}, {"ensembleId", "B"}, {"hexCode", "#1"},
                                                            {"skuImagePath", "/b"}}})});
    EXPECT_EQ(dropped->deviceContentEntities[0].colorSKUDataList.size(), 1u);

    struct Case {
        const char* name;
        std::vector<json> products;
    };
    // The result is null when no product is left, so a sole product that fails takes the group
    // with it. The storage size must be a whole number even though it is stored as text.
    const std::vector<Case> none = {
        {"no products", {}},
        {"every product fails", {detailProduct("P", {}, {{"whatInTheBox", nullptr}})}},
        {"a storage size as text", {detailProduct("P", {}, {{"storageUnit", "64"}})}},
        {"a storage size with a fraction", {detailProduct("P", {}, {{"storageUnit", 64.5}})}},
        {"a number among the specifications", {detailProduct("P", {}, {{"techSpecList", {1}}})}},
    };
    for (const auto& c : none) {
        EXPECT_FALSE(details(c.products)) << c.name;
    }
    // A product that is not an object is treated more strictly than one with missing keys: it
    // fails the document even beside a product that reads.
    EXPECT_FALSE(DeviceDetailContentEntity::fromJSONData(
        {{"groupId", "G"}, {"groupName", "N"}, {"deviceDetails", {detailProduct("P", {}), "text"}}}));
    // A product with no SKUs is still kept, and the number 64 becomes the text "64".
    EXPECT_EQ(details({detailProduct("P", {})})->deviceContentEntities[0].storageUnit, "64");
}

// A ship date that is missing or not text becomes empty text and does not cost the SKU. The
// placeholder "String.class" is cleared only in that exact spelling; "string.class" is kept like a
// real date.
TEST(DeviceDetailContentEntity, ShipDatesAndLookups) {
    const std::vector<std::pair<json, std::string>> dates = {
        {nullptr, ""}, {3, ""}, {"String.class", ""}, {"string.class", "string.class"}, {"2025-03-01", "2025-03-01"}};
    for (const auto& [date, kept] : dates) {
        json entry = sku("A");
        // A null case means the key is left out altogether.
        if (!date.is_null()) entry["currentShipDate"] = date;
        EXPECT_EQ(details({detailProduct("P", {entry})})->getSku("A")->currentShipDate, kept) << date;
    }

    // P1 appears twice and item "A" sits in two products. A lookup by product and item searches
    // just the first product with that id, so "C" in the later P1 cannot be found through "P1".
    auto group = details({detailProduct("P1", {sku("A")}), detailProduct("P2", {sku("B"), sku("A")}),
                          detailProduct("P1", {sku("C")})});
    EXPECT_EQ(group->getProductForItem("A")->deviceId, "P1");
    EXPECT_EQ(group->getSku("B")->ensembleId, "B");
    EXPECT_FALSE(group->getSku("P1", "B"));      // only the first P1 is searched
    EXPECT_FALSE(group->getSku("P1", "C"));
    EXPECT_TRUE(group->getSku("P2", "A"));
    EXPECT_EQ(group->getProduct("P1")->colorSKUDataList[0].ensembleId, "A");
    EXPECT_FALSE(group->getProduct("p1"));
    EXPECT_FALSE(group->getSku("A "));
}

TEST(DeviceShippingOptionsEntity, EntriesThatDoNotReadAreDropped) {
    auto served = DeviceShippingOptionsEntity::parse(ContentFixtures::text(ContentFixtures::kShippingOptions));
    ASSERT_TRUE(served);
    // The {{price}} marker comes back untouched, so whoever shows the name has to fill it in.
    EXPECT_EQ(served->getDeviceShippingOptions("EXPRESS")->optionname, "Express shipping {{price}}");
    EXPECT_FALSE(served->getDeviceShippingOptions("express"));
    EXPECT_FALSE(served->getDeviceShippingOptions("EXPRESS "));

    // Three of the seven entries remain: the one with empty texts and both well-formed "K"
    // entries. Empty text is a valid value and even a valid key, and duplicates are kept, with the
    // lookup returning the first.
    auto entries = DeviceShippingOptionsEntity::parse(R"([
        {"shippingOption":{"optionkey":"","optionname":"","optiondescription":""}},
        {"shippingOption":"text"}, {"shippingOption":null}, {"other":{}},
        {"shippingOption":{"optionkey":"K","optionname":3,"optiondescription":"d"}},
        {"shippingOption":{"optionkey":"K","optionname":"first","optiondescription":"d"}},
        {"shippingOption":{"optionkey":"K","optionname":"second","optiondescription":"d"}}])");
    ASSERT_TRUE(entries);
    ASSERT_EQ(entries->shippingContent.size(), 3u);
    EXPECT_EQ(entries->getDeviceShippingOptions("")->optionname, "");
    EXPECT_EQ(entries->getDeviceShippingOptions("K")->optionname, "first");

    // Having nothing readable still gives an entity, just an empty one. This differs from the
    // device details, which return null when no product is left.
    EXPECT_TRUE(DeviceShippingOptionsEntity::parse("[]")->shippingContent.empty());
    EXPECT_TRUE(DeviceShippingOptionsEntity::parse(R"([{"a":1}])")->shippingContent.empty());
    // The document must be an array whose elements are objects. An element of another kind fails
    // it, while an object with unusable contents is merely skipped.
    for (const char* body : {R"({"shippingOption":{"optionkey":"K","optionname":"n","optiondescription":"d"}})",
                             R"([{"shippingOption":{}}, "text"])", "text"}) {
        EXPECT_FALSE(DeviceShippingOptionsEntity::parse(body)) << body;
    }
}

} // namespace catalogue_content_tests
} // namespace rizirara::testing
