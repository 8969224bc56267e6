/*
 * Checks the readers for trade-in choices, service descriptions and payment options. Each test
 * parses a served fixture or a small document built here, then asks the entity's lookups for
 * values. Trade-in and payment documents fail if an entry is wrong, while the services reader
 * skips entries it cannot read and fails only on a wrong shape or when nothing is left. Lookups
 * compare text exactly and take the first match. The services reader also rewrites values as it
 * reads, clearing an unset marker and completing image paths.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Content/Entities/AALTradeInContentEntity.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/DevicePaymentOptionContent.hpp"
#include "Rizirara/Domain/Sales/Content/Entities/ServiceContentEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace content_documents_tests {

using nlohmann::json;
using Strings = std::vector<std::string>;

std::shared_ptr<AALTradeInContentEntity> tradeIn(const json& document) {
    return veltro::BaseEntity::parse<AALTradeInContentEntity>(document.dump());
}

// The choices form a tree of carrier, maker and model, and each lookup walks it from the top. The
// same model under another carrier has its own product id, so the carrier can't be left out of the
// search.
TEST(AALTradeInContent, LookupsFollowTheChoicesExactlyAndFirstMatchWins) {
    auto lists = tradeIn(ContentFixtures::json(ContentFixtures::kTradeIn));
    ASSERT_TRUE(lists);
    EXPECT_EQ(lists->getAllCarrier(), (Strings{"Carrier One", "Carrier Two"}));
    EXPECT_EQ(lists->getAllMake("Carrier One"), (Strings{"Testphone Co", "Pixelmark"}));
    EXPECT_EQ(lists->getAllModel("Carrier One", "Testphone Co"), (Strings{"Testphone 9", "Testphone 10"}));
    EXPECT_EQ(lists->getProductID("Carrier One", "Testphone Co", "Testphone 10"), "TRD-TP10");
    EXPECT_EQ(lists->getProductID("Carrier Two", "Testphone Co", "Testphone 10"), "TRD-TP10-C2");

    // No match at any level: empty lists and empty text.
    EXPECT_TRUE(lists->getAllMake("carrier one").empty());
    // A trailing space is enough to miss, so callers must pass back the names exactly as the lists
    // returned them.
    EXPECT_TRUE(lists->getAllMake("Carrier One ").empty());
    EXPECT_TRUE(lists->getAllModel("Carrier One", "Nobody").empty());
    EXPECT_EQ(lists->getProductID("Carrier One", "Pixelmark", "Testphone 9"), "");
    EXPECT_EQ(lists->getProductID("Nowhere", "Pixelmark", "Pixelmark 5"), "");

    // Repeats names at each level, with empty text as the carrier name. The lists keep duplicates,
    // giving {"M", "M"}, but a walk enters only the first carrier and the first maker of a name.
    // "Later" therefore never shows up, and the unknown key "extra" is ignored.
    auto twice = tradeIn({{"carriers",
                           {{{"name", ""}, {"manufacturers", {{{"name", "M"}, {"devices", {{{"tradeInModel", "X"},
                                                                                           {"tradeInProductId", "1"}},
                                                                                          {{"tradeInModel", "X"},
                                                                                           {"tradeInProductId", "2"}}}}},
                                                              {{"name", "M"}, {"devices", {{{"tradeInModel", "Y"},
                                                                                            {"tradeInProductId", "3"}}}}}}}},
                            {{"name", ""}, {"manufacturers", {{{"name", "Later"}, {"devices", json::array()}}}},
                             {"extra", 1}}}}});
    ASSERT_TRUE(twice);
    EXPECT_EQ(twice->getAllCarrier(), (Strings{"", ""}));
    EXPECT_EQ(twice->getAllMake(""), (Strings{"M", "M"}));
    EXPECT_EQ(twice->getAllModel("", "M"), (Strings{"X", "X"}));
    // Two devices share the model "X", and the first one's id is returned.
    EXPECT_EQ(twice->getProductID("", "M", "X"), "1");
    EXPECT_EQ(twice->getProductID("", "M", "Y"), "") << "the second maker of that name is not consulted";
    EXPECT_TRUE(tradeIn({{"carriers", json::array()}})->getAllCarrier().empty());
}

// There is no skipping here: a wrong value at any depth rejects the document. In the last case the
// good first device does not help, because the second spells its key "tradeInProductID" and so has
// no product id.
TEST(AALTradeInContent, OneBadEntryFailsTheDocument) {
    const json device = {{"tradeInModel", "X"}, {"tradeInProductId", "1"}};
    const std::vector<json> bad = {
        json::object(),
        {{"carriers", nullptr}},
        {{"carriers", {{{"name", 5}, {"manufacturers", json::array()}}}}},
        {{"carriers", {{{"name", "C"}, {"manufacturers", "M"}}}}},
        {{"carriers", {{{"name", "C"}, {"manufacturers", {{{"name", "M"}, {"devices", {device, {{"tradeInModel", "Y"}, {"tradeInProductID", "2"}}}}}}}}}}},
    };
    for (const auto& document : bad) {
        EXPECT_FALSE(tradeIn(document)) << document.dump();
    }
}

TEST(ServiceContent, TheServedDocumentReadsWithImagesBulletsAndNotes) {
    // The Sandbox keeps the entries by id and answers {"data": [entries asked for]}.
    const json entries = ContentFixtures::byIds("services");
    // Rebuilds the served envelope from the fixture, which is keyed by id. The ids themselves are
    // dropped, since getContent finds an entry by the id inside it.
    json document = {{"data", json::array()}};
    for (const auto& [id, entry] : entries.items()) document["data"].push_back(entry);
    auto services = ServiceContentEntity::parse(document.dump());
    ASSERT_TRUE(services);
    auto protection = services->getContent("CPXPLUS");
    ASSERT_TRUE(protection);
    const auto& product = protection->productLevelData.values;
    EXPECT_EQ(product.displayName, "Carapex Device Protection");
    // The path is not stored as it was served: the reader appends a rendition suffix, 319.319 for
    // this image and 48.48 for the bullet icons.
    EXPECT_EQ(product.serviceBundleExtraImage,
              "/content/dam/veltro/services/complete/_jcr_content/renditions/cq5dam.thumbnail.319.319.png");
    ASSERT_EQ(product.serviceBasicBullets.size(), 2u);
    EXPECT_EQ(product.serviceBasicBullets[0].serviceIconImagePath,
              "/content/dam/veltro/services/support/_jcr_content/renditions/cq5dam.thumbnail.48.48.png");
    EXPECT_EQ(services->getContent("INTLTXT")->productLevelData.values.servicenote, "");
    EXPECT_FALSE(services->getContent("INTLTXT")->productLevelData.values.serviceBundleExtraImage);
    // Only some fields have the unset marker cleared. The extra title keeps "string.class" as
    // plain text, so code that shows it has to expect the marker.
    EXPECT_EQ(services->getContent("INTLTXT")->productLevelData.values.serviceBundleExtraTitle, "string.class");
    EXPECT_FALSE(services->getContent("cpxplus"));
    EXPECT_FALSE(services->getContent(" CPXPLUS"));
}

// Builders for service entries. An entry is an array with the SKU level first and the product
// level second; read puts a list of such entries under "data".
class ServiceEntries : public ::testing::Test {
protected:
    static json sku(const std::string& id) { return {{"values", {{"ensembleid", id}}}}; }
    // Starts from the texts a readable product has. A key with a leading '-' and a null value
    // removes that key, while a plain null is stored as null, so tests can tell a missing key from
    // a null one.
    static json product(json changes = json::object()) {
        json values = {{"title", "T"},           {"cmsdisplayname", "D"},    {"serviceshortdescription", "S"},
                       {"servicelongdescription", "L"}, {"removalmessage", "R"}, {"termsandconditions", "C"},
                       {"priceaddendum", "P"}};
        for (const auto& [key, value] : changes.items()) {
            if (value.is_null() && key.front() == '-') values.erase(key.substr(1));
            else values[key] = value;
        }
        return {{"values", values}};
    }
    // Hands the json value over directly, without a round trip through text.
    static std::shared_ptr<ServiceContentEntity> read(const json& data) {
        return ServiceContentEntity::fromJSON({{"data", data}});
    }
    // Reads a single entry and returns its product values. ASSERT_TRUE needs a function returning
    // void, so this one uses EXPECT_TRUE and returns default values on failure, which keeps the
    // caller from dereferencing null.
    static ServiceContentEntity::ServiceContentDetails::ProductLevelData::Values productOf(json changes) {
        auto entity = read({{sku("A"), product(std::move(changes))}});
        EXPECT_TRUE(entity);
        return entity ? entity->serviceContentDetails.at(0).productLevelData.values
                      : ServiceContentEntity::ServiceContentDetails::ProductLevelData::Values{};
    }
};

TEST_F(ServiceEntries, UnreadableEntriesAreSkippedAndABadShapeFailsTheDocument) {
    // The only entry lacks "priceaddendum" and is skipped, which leaves nothing, so the result is
    // null. With a readable entry beside it, as in the next step, that entry alone is returned.
    EXPECT_FALSE(read({{sku("A"), product({{"-priceaddendum", nullptr}})}}));
    auto kept = read({{sku("A"), product({{"-priceaddendum", nullptr}})}, {sku("B"), product()}});
    ASSERT_TRUE(kept);
    ASSERT_EQ(kept->serviceContentDetails.size(), 1u);
    EXPECT_EQ(kept->serviceContentDetails[0].skuLevelData.values.ensembleId, "B");

    // An empty list is treated like a list with nothing readable and gives null.
    EXPECT_FALSE(read(json::array()));
    EXPECT_FALSE(read({{sku("A"), product()}, sku("B")}));  // an element that is not an array
    EXPECT_FALSE(read({{sku("A"), "text"}}));
    EXPECT_FALSE(ServiceContentEntity::parse("[]"));
    EXPECT_FALSE(ServiceContentEntity::parse("{}"));

    struct Case {
        const char* name;
        json entry;
    };
    // Each entry is an array but cannot be read as a service, so it is skipped and not held
    // against the document. json::array is spelled out in the first case because some compilers
    // take braces around one json value as a copy of it, which would lose the array.
    const std::vector<Case> skipped = {
        {"one object", json::array({sku("X")})},
        {"product values null", {sku("X"), {{"values", nullptr}}}},
        {"product values text", {sku("X"), {{"values", "v"}}}},
        {"a number as the title", {sku("X"), product({{"title", 4}})}},
        {"no ensemble id", {{{"values", json::object()}}, product()}},
    };
    for (const auto& c : skipped) {
        // The good entry has a third element, which the reader ignores: an entry needs at least
        // two parts, not exactly two.
        auto entity = read({c.entry, {sku("OK"), product(), {{"values", {{"ignored", true}}}}}});
        ASSERT_TRUE(entity) << c.name;
        EXPECT_EQ(entity->serviceContentDetails.size(), 1u) << c.name;
    }

    // Two entries of one service: the lookup finds the first, by its SKU level only.
    auto twice = read({{sku("A"), product({{"cmsdisplayname", "first"}})},
                       {sku("A"), product({{"cmsdisplayname", "second"}})}});
    ASSERT_TRUE(twice);
    ASSERT_TRUE(twice->getContent("A"));
    EXPECT_EQ(twice->getContent("A")->productLevelData.values.displayName, "first");
    EXPECT_FALSE(twice->getContent("first"));
}

// The marker is matched in any letter case but without trimming. Each rule below depends on that
// order: the raw value is tested first, and spaces are removed afterwards.
TEST_F(ServiceEntries, TheUnsetMarkerAndTheImageAndBulletRules) {
    EXPECT_TRUE(ServiceContentEntity::isDummyStringClass("STRING.class"));
    EXPECT_FALSE(ServiceContentEntity::isDummyStringClass(" string.class"));
    // A required text holding the marker is read as empty; it does not make the entry unreadable.
    EXPECT_EQ(productOf({{"title", "String.Class"}}).title, "");
    // The note is optional in every respect: the marker, a null, a number and a missing key each
    // give empty text.
    for (const json& note : {json("STRING.CLASS"), json(nullptr), json(3)}) {
        EXPECT_EQ(productOf({{"servicenote", note}}).servicenote, "") << note;
    }
    EXPECT_EQ(productOf({{"-servicenote", nullptr}}).servicenote, "");

    const std::string image = "/_jcr_content/renditions/cq5dam.thumbnail.319.319.png";
    EXPECT_FALSE(productOf({{"servicebundleextraimage", ""}}).serviceBundleExtraImage);
    EXPECT_FALSE(productOf({{"servicebundleextraimage", "sTrInG.cLaSs"}}).serviceBundleExtraImage);
    EXPECT_EQ(productOf({{"servicebundleextraimage", " /a/b\t"}}).serviceBundleExtraImage, "/a/b" + image);
    // Emptiness is tested before trimming. An empty value gives no image, but three spaces pass
    // the test, are trimmed to nothing and leave just the suffix.
    EXPECT_EQ(productOf({{"servicebundleextraimage", "   "}}).serviceBundleExtraImage, image);
    // The surrounding spaces hide the marker from the test, so after trimming it is treated as a
    // path and gets the suffix.
    EXPECT_EQ(productOf({{"servicebundleextraimage", " string.class "}}).serviceBundleExtraImage,
              "string.class" + image);

    const std::string icon = "/_jcr_content/renditions/cq5dam.thumbnail.48.48.png";
    // Each bullet is JSON text inside a string, so it is parsed a second time. Of the five, the
    // non-JSON text, the array and the one without a path are dropped. The path is trimmed but the
    // title keeps its spaces, and an empty path still gets the suffix, unlike an empty bundle
    // image.
    auto bullets = productOf({{"servicebasicbullets",
                               {R"({"serviceIconImagePath":" /i ","serviceIconTitle":" T "})", "not json",
                                R"({"serviceIconImagePath":"","serviceIconTitle":"E"})", R"(["array"])",
                                R"({"serviceIconTitle":"no path"})"}}})
                       .serviceBasicBullets;
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0].serviceIconImagePath, "/i" + icon);
    EXPECT_EQ(bullets[0].serviceIconTitle, " T ");
    EXPECT_EQ(bullets[1].serviceIconImagePath, icon);
    // A bullet given as a real JSON object, not as text, is not accepted, but the product itself
    // still reads.
    EXPECT_TRUE(productOf({{"servicebasicbullets", {{{"serviceIconImagePath", "/i"}, {"serviceIconTitle", "T"}}}}})
                    .serviceBasicBullets.empty());
    // One element that is not text empties the whole list; "a" is not kept on its own.
    EXPECT_TRUE(productOf({{"servicebullets", {"a", 1}}}).serviceBullets.empty());
    EXPECT_EQ(productOf({{"servicebullets", {"a", "b"}}}).serviceBullets, (Strings{"a", "b"}));
}

TEST(DevicePaymentOptionContent, EntriesMatchByContractAndPortInVariant) {
    using List = std::vector<std::shared_ptr<DevicePaymentOptionContent>>;
    auto served = veltro::BaseEntity::parse<List>(ContentFixtures::text(ContentFixtures::kPaymentOptions));
    ASSERT_TRUE(served);
    // Spells out the port-in flag for each search. The calls that leave the argument off below
    // show that it defaults to false.
    auto find = [&](const std::string& id, bool portIn) {
        return DevicePaymentOptionContent::getDevicePaymentOptionContent(*served, id, portIn);
    };
    EXPECT_EQ(find("INSTALLMENT-24", false)->optionName, "Pay monthly for 24 months");
    EXPECT_EQ(find("INSTALLMENT-24", true)->optionName, "Pay monthly for 24 months with your number");
    EXPECT_EQ(DevicePaymentOptionContent::getDevicePaymentOptionContent(*served, "FULL-RETAIL")->optionDescription, "");
    // There is no falling back to the ordinary variant: an option without a port-in entry gives
    // null when one is asked for.
    EXPECT_FALSE(find("FULL-RETAIL", true));
    EXPECT_FALSE(find("lease-18", false));
    EXPECT_FALSE(find("LEASE-18 ", false));

    // Only the exact text "true" marks a port-in entry; "True" and "1" count as ordinary. A
    // port-in search for "K" therefore passes over the first two and returns "third", while an
    // ordinary search returns "first". The description may be missing or null.
    auto entries = veltro::BaseEntity::parse<List>(R"([
        {"adminPage":{"optionkey":"K","optionname":"first","optionportinintent":"True"}},
        {"adminPage":{"optionkey":"K","optionname":"second","optionportinintent":"1","optiondescription":null}},
        {"adminPage":{"optionkey":"K","optionname":"third","optionportinintent":"true"},"other":1}])");
    ASSERT_TRUE(entries);
    EXPECT_EQ(DevicePaymentOptionContent::getDevicePaymentOptionContent(*entries, "K")->optionName, "first");
    EXPECT_EQ(DevicePaymentOptionContent::getDevicePaymentOptionContent(*entries, "K", true)->optionName, "third");
    EXPECT_TRUE(veltro::BaseEntity::parse<List>("[]")->empty());

    // One unreadable entry fails the list: the port-in flag as a boolean instead of text, no name,
    // a numeric description, or no "adminPage" around the fields. The last body is an object where
    // a list is required.
    for (const char* body : {R"([{"adminPage":{"optionkey":"K","optionname":"n","optionportinintent":true}}])",
                             R"([{"adminPage":{"optionkey":"K"}}])",
                             R"([{"adminPage":{"optionkey":"K","optionname":"n","optiondescription":4}}])",
                             R"([{"optionkey":"K","optionname":"n"}])", R"({"adminPage":{}})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<List>(body)) << body;
    }
}

} // namespace content_documents_tests
} // namespace rizirara::testing
