/*
 * Feeds shop tab and device protection documents through the real JSON parser and checks which
 * inputs give an entity, which give nothing, and which fall back to a default. The shop tests
 * build a small valid document from document() and deviceType(), change one part of it and pass it
 * to shop(). Complete bodies come from ContentFixtures, while the hand-built ones isolate one rule
 * at a time. The recurring contrast is between parts whose absence rejects the whole document and
 * parts where odd values are dropped or read as a default.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/EquipmentProtectionEntity.hpp"
#include "Rizirara/Domain/Sales/ShopComponentsEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace shop_content_tests {

using nlohmann::json;
using Keys = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;

// The document is turned into text first, so the test covers text parsing as well as field
// mapping. A rejected document comes back as null, so check the result before using it.
std::shared_ptr<ShopComponentsEntity> shop(const json& document) {
    return veltro::BaseEntity::parse<ShopComponentsEntity>(document.dump());
}

// Entries in changes replace or extend the defaults by key, so {"title", "first"} overrides "T
// PHONES" and leaves filters as an empty array. A key cannot be removed this way; erase it from
// the result instead.
json deviceType(const std::string& key, json changes = json::object()) {
    json out = {{"title", "T " + key}, {"key", key}, {"icon", "/i"}, {"filters", json::array()}};
    out.update(changes);
    return out;
}

// An empty items vector is written as [], not null. The difference matters, because null items
// reject the document.
json document(std::vector<json> items) {
    return {{"shopBrwsDvcsLbl", "Browse"}, {"sorting", json::array()}, {"carousel", json::array()}, {"items", items}};
}

TEST(ShopComponentsEntity, TheServedShopTabReads) {
    auto served = shop(ContentFixtures::json(ContentFixtures::kShop));
    ASSERT_TRUE(served);
    EXPECT_EQ(served->browseDevice, "Browse devices");
    EXPECT_EQ(served->sorting.at(1).title, "Price: low to high");
    EXPECT_EQ(served->promotions.at(0).actionURI, "veltro://shop/device/GRP-TESTPHONE-13");
    // The second promotion still decodes without a target, so an absent actionURI is a normal
    // state that callers must handle.
    EXPECT_FALSE(served->promotions.at(1).actionURI);
    auto phones = served->getDevice(Keys::phones);
    ASSERT_TRUE(phones);
    EXPECT_TRUE(phones->allowUpgrade);
    EXPECT_TRUE(phones->isQuorvel);
    ASSERT_EQ(phones->deviceTypesSOC.size(), 2u);
    EXPECT_EQ(phones->deviceTypesSOC[0].key, CareDeviceType::smartphone);
    EXPECT_TRUE(phones->deviceTypesSOC[0].allowUpgrade);  // "TRUE"
    EXPECT_FALSE(phones->deviceTypesSOC[1].allowUpgrade);
    EXPECT_EQ(served->getDevice(Keys::watch)->title, "Watches");
    EXPECT_EQ(served->getAllFilterItems(Keys::watch).at(0).title, "All watches");
    EXPECT_EQ(served->getAllFilterItems(Keys::phones).at(1).key, "NEW");
    // Asking for a kind the fixture does not list gives an empty result, not a default entry.
    EXPECT_FALSE(served->getDevice(Keys::other));

    auto spanish = shop(ContentFixtures::json(ContentFixtures::kShop, "es"));
    EXPECT_EQ(spanish->browseDevice, "Explora dispositivos");
}

TEST(ShopComponentsEntity, KeysFlagsAndFirstMatches) {
    // Key matching is case-sensitive, so these six entries become other, watch, phones, phones,
    // other, other, in document order.
    auto types = shop(document({deviceType("phones"), deviceType("WEARABLES"), deviceType("PHONES", {{"title", "first"}}),
                                deviceType("PHONES", {{"title", "second"}}), deviceType("x", {{"filters", {{{"key", "X"}, {"image", "i"}, {"title", "t"}}}}}),
                                deviceType("y")}));
    ASSERT_TRUE(types);
    EXPECT_EQ(types->types[0].deviceTypeFilterKey, Keys::other);
    EXPECT_EQ(types->types[1].deviceTypeFilterKey, Keys::watch);
    EXPECT_EQ(types->getDevice(Keys::phones)->title, "first");
    // "phones", "x" and "y" all map to other. The lookup returns the earliest, index 0, whose
    // title is "T phones".
    EXPECT_EQ(types->getDevice(Keys::other)->title, "T phones");
    EXPECT_TRUE(types->getAllFilterItems(Keys::other).empty());  // the first "other" has none; later ones are not merged
    // A kind with no entry at all also gives an empty list, so callers cannot tell it from an
    // entry without filters.
    EXPECT_TRUE(types->getAllFilterItems(Keys::hotspots).empty());

    // Flags travel as text. The word "true" in any letter case turns one on; the text is not
    // trimmed, so " true" is off, and null is off too.
    const std::vector<std::pair<json, bool>> flags = {
        {"TRUE", true}, {"tRuE", true}, {"true", true}, {"yes", false}, {"", false}, {" true", false}, {"1", false},
        {nullptr, false}};
    for (const auto& [flag, expected] : flags) {
        auto one = shop(document({deviceType("PHONES", {{"allowUpgrade", flag}, {"isQuorvel", flag}})}));
        ASSERT_TRUE(one) << flag;
        EXPECT_EQ(one->types[0].allowUpgrade, expected) << flag;
        EXPECT_EQ(one->types[0].isQuorvel, expected) << flag;
    }
    // A real JSON boolean is the wrong type for a flag and rejects the whole document instead of
    // counting as true.
    EXPECT_FALSE(shop(document({deviceType("PHONES", {{"allowUpgrade", true}})})));

    // An unknown key and a missing key differ: SMARTWATCH is kept as other, while the element
    // without a key and the null element are dropped, so four inputs leave two.
    auto kinds = shop(document({deviceType("TABLETS", {{"deviceTypes", {{{"key", "TABLET"}, {"allowUpgrade", "true"}},
                                                                         {{"key", "SMARTWATCH"}, {"allowUpgrade", "true"}},
                                                                         {{"allowUpgrade", "true"}},
                                                                         nullptr}}})}));
    ASSERT_TRUE(kinds);
    const auto& soc = kinds->types[0].deviceTypesSOC;
    ASSERT_EQ(soc.size(), 2u);  // unreadable elements are dropped
    EXPECT_EQ(soc[0].key, CareDeviceType::tablet);
    EXPECT_TRUE(soc[0].allowUpgrade);
    EXPECT_EQ(soc[1].key, CareDeviceType::other);
    EXPECT_TRUE(soc[1].allowUpgrade);
    // A null list is accepted here and reads as empty, unlike null items.
    for (const json& none : {json(nullptr), json::array()}) {
        EXPECT_TRUE(shop(document({deviceType("TABLETS", {{"deviceTypes", none}})}))->types[0].deviceTypesSOC.empty());
    }
}

TEST(ShopComponentsEntity, RequiredPartsFailTheDocument) {
    struct Case {
        const char* name;
        std::function<void(json&)> change;
    };
    // One bad sort option, promotion or device type is enough to reject everything; these lists do
    // not skip elements as deviceTypes does.
    const std::vector<Case> cases = {
        {"no items", [](json& d) { d.erase("items"); }},
        {"null items", [](json& d) { d["items"] = nullptr; }},
        {"a sort option titled under \"title\"", [](json& d) { d["sorting"] = {{{"key", "k"}, {"title", "t"}}}; }},
        {"a promotion without an action type",
         [](json& d) { d["carousel"] = {{{"key", "k"}, {"image", "i"}, {"title", "t"}}}; }},
        {"a device type without filters", [](json& d) { d["items"][0].erase("filters"); }},
    };
    for (const auto& c : cases) {
        // Built anew for each case, so one case's damage cannot hide behind another's.
        json changed = document({deviceType("PHONES")});
        c.change(changed);
        EXPECT_FALSE(shop(changed)) << c.name;
    }
    // An empty items list is valid; lookups then find nothing.
    auto empty = shop(document({}));
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->getDevice(Keys::phones));
    json promotion = document({});
    // With the action type NONE the URI is discarded even though "x" was sent.
    promotion["carousel"] = {{{"key", "k"}, {"image", "i"}, {"title", "t"}, {"actionType", "NONE"}, {"actionURI", "x"}}};
    EXPECT_FALSE(shop(promotion)->promotions[0].actionURI);
}

// Parsed alone, the key is strict: "OTHER" is rejected, whereas inside a device type unknown text
// becomes other. The raw strings keep the quotes that make the input a JSON string.
TEST(ShopComponentsEntity, AFilterKeyOnItsOwnMustBeOneOfTheFive) {
    using Keys = ShopComponentsEntity::AEMDeviceType::DeviceTypeFilterKeys;
    EXPECT_EQ(veltro::BaseEntity::parse<Keys>(R"("WEARABLES")"), Keys::watch);
    EXPECT_EQ(veltro::BaseEntity::parse<Keys>(R"("other")"), Keys::other);
    EXPECT_FALSE(veltro::BaseEntity::parse<Keys>(R"("OTHER")"));
}

TEST(EquipmentProtectionEntity, EveryKeyIsRequiredAndListsAreWhole) {
    const json served = ContentFixtures::byIds("equipment-protection")["CPXPLUS"];
    auto protection = veltro::BaseEntity::parse<EquipmentProtectionEntity>(served.dump());
    ASSERT_TRUE(protection);
    EXPECT_EQ(protection->title, "Carapex Device Protection");
    EXPECT_EQ(protection->declineOptions.at(0).withoutVeltroCompleteOptionPrice, "$279");
    EXPECT_EQ(protection->options.at(0).optionUrl, "https://www.veltro.example/protection");

    // Required means present with the right type, not filled in: empty lists and an empty title
    // pass, any ensembleId text is accepted, and an extra key is ignored.
    json empty = served;
    empty["declineOptions"] = json::array();
    empty["options"] = json::array();
    empty["title"] = "";
    empty["ensembleId"] = "ANOTHER";
    empty["unknown"] = 1;
    auto emptyLists = veltro::BaseEntity::parse<EquipmentProtectionEntity>(empty.dump());
    ASSERT_TRUE(emptyLists);
    EXPECT_TRUE(emptyLists->declineOptions.empty() && emptyLists->options.empty());
    EXPECT_EQ(emptyLists->ensembleId, "ANOTHER");

    std::vector<json> bad;
    // Each key is tried once erased and once null, giving six of the eight bad bodies.
    for (const char* key : {"declineColumnOneImageAltText", "programPopupDescText", "options"}) {
        json missing = served;
        missing.erase(key);
        bad.push_back(missing);
        json null = served;
        null[key] = nullptr;
        bad.push_back(null);
    }
    json numericTitle = served;
    numericTitle["title"] = 5;
    // The added option lacks its price. It follows valid options, yet it rejects the whole entity
    // instead of being dropped.
    json incomplete = served;
    incomplete["declineOptions"].push_back({{"optionTitle", "t"}, {"withVeltroCompleteOptionText", "a"},
                                             {"withoutVeltroCompleteOptionText", "b"}});
    for (const auto& body : {numericTitle, incomplete}) bad.push_back(body);
    for (const auto& body : bad) {
        EXPECT_FALSE(veltro::BaseEntity::parse<EquipmentProtectionEntity>(body.dump())) << body.dump();
    }
}

} // namespace shop_content_tests
} // namespace rizirara::testing
