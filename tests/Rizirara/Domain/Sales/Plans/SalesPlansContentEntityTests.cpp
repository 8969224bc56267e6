/*
 * Checks how plan texts and icons are read from nested content arrays and found by plan id. An
 * entry is an array whose first element is itself an array holding the sku level and then the
 * product level, each with its values object. Entries that do not fit are dropped singly, while a
 * body without a data array fails as a whole. Icon lists arrive as JSON text inside a string and
 * are parsed a second time.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Sales/Plans/SalesPlansContentEntity.hpp"
#include "tests/Rizirara/support/ContentFixtures.hpp"

namespace rizirara::testing {
namespace sales_plans_content_entity_tests {

using nlohmann::json;

// The extra members are merged after the id, so a test can add fields or replace the id itself.
json level(const std::string& id, json extra = json::object()) {
    json values = {{"ensembleid", id}};
    values.update(extra);
    return {{"values", values}};
}

std::shared_ptr<SalesPlansContentEntity> read(const std::vector<json>& entries) {
    return SalesPlansContentEntity::fromJSON({{"data", entries}});
}

TEST(SalesPlansContentEntity, TheServedPlansReadWithTheirIcons) {
    const json byId = ContentFixtures::byIds("plans");
    json document = {{"data", json::array()}};
    // Each stored entry is wrapped in one more array to give the nesting the reader expects below
    // data.
    for (const auto& [id, entry] : byId.items()) document["data"].push_back(json::array({entry}));
    auto plans = SalesPlansContentEntity::parse(document.dump());
    ASSERT_TRUE(plans);
    auto unlimited = plans->getPlanDetails("PLN-UNL-PLUS");
    ASSERT_TRUE(unlimited);
    EXPECT_EQ(unlimited->skuLevelData.values.shortDescription, "Unlimited talk, text and data");
    ASSERT_EQ(unlimited->productLevelData.values.planIconBullets.size(), 2u);
    EXPECT_EQ(unlimited->productLevelData.values.planIconBullets[1]->imagePath,
              "/content/dam/veltro/plans/hotspot/_jcr_content/renditions/cq5dam.thumbnail.48.48.png");
    EXPECT_FALSE(plans->getPlanDetails("PLN-UNL-PLUS-P"));  // the product level's id is not looked at
    EXPECT_FALSE(plans->getPlanDetails("pln-unl-plus"));
}

TEST(SalesPlansContentEntity, MalformedPartsAreDroppedOneByOne) {
    for (const char* body : {"[]", "{}", R"({"data":{}})", "nope"}) {
        EXPECT_FALSE(SalesPlansContentEntity::parse(body)) << body;
    }
    // No plans is a valid document, and looking up the empty id in it finds nothing.
    auto empty = SalesPlansContentEntity::parse(R"({"data":[]})");
    ASSERT_TRUE(empty);
    EXPECT_FALSE(empty->getPlanDetails(""));

    auto entity = read({
        json::array({json::array({"text", level("A"), 3, level("A-P")})}),  // non-objects dropped before counting
        json::array({json::array({level("ONE")})}),                         // one object only
        json::array({json::array({level("B"), {{"values", {{"x", 1}}}}})}), // second level without an id
        {{"not", "an entry"}},
        json::array(),
        json::array({level("C"), level("C-P")}),                            // first element is not an array
        json::array({json::array({level("A", {{"planshortdescription", "second"}}), level("A-P")})}),
        json::array({json::array({{{"values", "text"}}, level("D-P")})}),   // values not an object
    });
    ASSERT_TRUE(entity);
    // Two entries remain, the first and the seventh, both with id A. The lookup gives the earlier
    // one, which has no description, while the later one is still reachable by index.
    ASSERT_EQ(entity->plansContentDetails.size(), 2u);
    EXPECT_FALSE(entity->getPlanDetails("A")->skuLevelData.values.shortDescription);  // the first A wins
    EXPECT_EQ(entity->plansContentDetails[1].skuLevelData.values.shortDescription, "second");
}

TEST(SalesPlansContentEntity, IconsAreReadFromTheTextOfTheirList) {
    const std::string suffix = "/_jcr_content/renditions/cq5dam.thumbnail.48.48.png";
    // The numeric description is there to show that a value of the wrong type reads as absent and
    // leaves the entry and its icons intact.
    auto icons = [](const json& bullets) {
        auto entity = read({json::array({json::array({level("A", {{"planiconbullets", bullets},
                                                                   {"planshortdescription", 7}}),
                                                      level("A-P")})})});
        EXPECT_TRUE(entity);
        EXPECT_FALSE(entity->plansContentDetails.at(0).skuLevelData.values.shortDescription);
        return entity->plansContentDetails.at(0).skuLevelData.values.planIconBullets;
    };
    // The icon without a title is dropped. The path of the other loses its outer spaces before the
    // rendition suffix is added, while its title keeps them.
    auto two = icons(R"([{"planIconImagePath":"/x"},{"planIconTitle":" Data ","planIconImagePath":"  /img/data/ "}])");
    ASSERT_EQ(two.size(), 1u);
    EXPECT_EQ(two[0]->title, " Data ");
    EXPECT_EQ(two[0]->imagePath, "/img/data/" + suffix);
    // A real array is not accepted in place of the text, and text that parses to a single object
    // gives no icons either.
    EXPECT_TRUE(icons(json::array({{{"planIconTitle", "T"}, {"planIconImagePath", "/p"}}})).empty());
    EXPECT_TRUE(icons("not json").empty());
    EXPECT_TRUE(icons(R"({"planIconTitle":"T","planIconImagePath":"/p"})").empty());
    // Empty strings count as present: the icon is kept and its path is the suffix alone.
    EXPECT_EQ(icons(R"([{"planIconTitle":"","planIconImagePath":""}])").at(0)->imagePath, suffix);
}

} // namespace sales_plans_content_entity_tests
} // namespace rizirara::testing
