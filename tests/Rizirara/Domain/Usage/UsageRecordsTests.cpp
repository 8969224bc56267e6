/*
 * Checks how usage answers are turned into plan, line, bucket and category records, and how those
 * records are written back as JSON. A usage answer holds subscriber lines, a line holds individual
 * and shared buckets, and a bucket reads its items into category entities and sorts them. Required
 * texts decide whether a record is made at all, while optional members of the wrong type are just
 * left out. Hotspot items are moved out of their bucket into one of their own, so both the order
 * and the content of the bucket list matter.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Usage/PlanInfoEntity.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"

namespace rizirara {
namespace usage_records_tests {

using nlohmann::json;

// Reduces a list to its codes so that order can be compared in one step. The pointers are followed
// unchecked, so the list must hold no null entries.
std::vector<std::string> codes(const std::vector<std::shared_ptr<UsageCategoryEntity>>& list) {
    std::vector<std::string> out;
    for (const auto& entity : list) out.push_back(entity->usageCategoryCode);
    return out;
}

// Makes an item with a code and a matching soc, for example "SOC-CA" for "CA". The expiration date
// is added just when given, since its mere presence changes how a bucket sorts the item.
json item(const std::string& code, const char* expiration = nullptr) {
    json out = {{"usageCategoryCode", code}, {"soc", "SOC-" + code}};
    if (expiration) out["expirationDate"] = expiration;
    return out;
}

TEST(UsageCategoryEntity, NeedsATextCodeAndTakesOnlyTextMembers) {
    EXPECT_FALSE(UsageCategoryEntity::fromDictionary(json::object()));
    EXPECT_FALSE(UsageCategoryEntity::fromDictionary({{"usageCategoryCode", 12}}));
    // Key names are matched by case, so a capital U leaves the code missing and no entity is made.
    EXPECT_FALSE(UsageCategoryEntity::fromDictionary({{"UsageCategoryCode", "CA"}}));
    // The code has to be present as text, but it may be empty.
    auto empty = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", ""}});
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->usageCategoryCode, "");

    auto entity = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "VH"},
                                                       {"includedUnits", 2},
                                                       {"usedUnits", nullptr},
                                                       {"soc", json::array({"X"})},
                                                       {"displayOrder", "3"},
                                                       {"remainingUnits", "3.0000"},
                                                       {"currentTierInfo", "tier"}});
    ASSERT_TRUE(entity);
    // A member of the wrong type stays absent; the number 2 is not turned into "2". The entity
    // itself is still made, because the code is the one member it cannot do without.
    EXPECT_FALSE(entity->includedUnits);
    EXPECT_FALSE(entity->usedUnits);
    EXPECT_FALSE(entity->soc);
    EXPECT_EQ(entity->displayOrder, "3");
    EXPECT_EQ(entity->remainingUnits, "3.0000");  // only the two amounts lose ".0000"
    // The tier has to be an object, so a text in its place leaves no tier.
    EXPECT_FALSE(entity->currentTierInfo);
}

TEST(UsageCategoryEntity, AmountsLoseEveryFourZeroDecimal) {
    // Pairs of the text sent and the text kept. The sequence ".0000" is removed wherever it
    // stands, not just at the end: "1.0000/2.0000" becomes "1/2" and ".0000.0000" becomes empty.
    // "1.5000" does not contain that sequence and stays whole, so this is a text replacement and
    // not number formatting.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"2.0000", "2"}, {"0.0000", "0"}, {"1.5000", "1.5000"}, {"unlimited", "unlimited"},
        {"12.0000", "12"}, {"1.0000/2.0000", "1/2"}, {".0000.0000", ""},
    };
    for (const auto& [sent, kept] : cases) {
        auto entity = UsageCategoryEntity::fromDictionary(
            {{"usageCategoryCode", "CA"}, {"includedUnits", sent}, {"usedUnits", sent}});
        ASSERT_TRUE(entity);
        EXPECT_EQ(entity->includedUnits, kept) << sent;
        EXPECT_EQ(entity->usedUnits, kept) << sent;
    }
}

TEST(UsageCategoryEntity, NameAndCategoryFallBackOnlyWhenAbsent) {
    auto fallback = UsageCategoryEntity::fromDictionary(
        {{"usageCategoryCode", "CA"}, {"usageCategoryName", "Data"}, {"subsectionName", "Minutes"}});
    EXPECT_EQ(fallback->name, "Data");
    EXPECT_EQ(fallback->category, "Minutes");

    // An empty name counts as present, so the fallback to usageCategoryName is not taken. Testing
    // for emptiness instead of absence would show "Data" here.
    auto kept = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "CA"},
                                                     {"name", ""},
                                                     {"usageCategoryName", "Data"},
                                                     {"category", "Plan"},
                                                     {"subsectionName", "Minutes"}});
    EXPECT_EQ(kept->name, "");
    EXPECT_EQ(kept->category, "Plan");

    auto none = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "CA"}});
    // With neither the member nor its fallback sent, the field stays absent instead of becoming an
    // empty text.
    EXPECT_FALSE(none->name);
    EXPECT_FALSE(none->category);
}

TEST(UsageCategoryEntity, TierReadsItsOwnKeys) {
    auto empty = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "CA"}, {"currentTierInfo", json::object()}});
    // An empty object still makes a tier, one without any fields set. It differs from a missing or
    // wrongly typed tier, which gives none.
    ASSERT_TRUE(empty->currentTierInfo);
    EXPECT_EQ(empty->currentTierInfo->dictionaryRepresentation(), json::object());

    auto tier = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "CA"},
                                                     {"currentTierInfo",
                                                      {{"tierNumber", "2"},
                                                       {"includedAllowance", "5.0000"},
                                                       {"includedVolume", "9"},
                                                       {"usedVolume", "1.2500"},
                                                       {"remainingVolume", "3"}}}})
                    ->currentTierInfo;
    EXPECT_EQ(tier->tierNumber, "2");
    // The field includedVolume is filled from the key includedAllowance, so "5.0000" is kept and
    // the "9" sent as includedVolume is ignored. Tier amounts also keep their ".0000", unlike the
    // two amounts of the category.
    EXPECT_EQ(tier->includedVolume, "5.0000");
    EXPECT_EQ(tier->usedVolume, "1.2500");
    // The key for this field is spelled remainingvolume in lower case, so remainingVolume is not
    // found. The next check reads the same value under the matching spelling.
    EXPECT_FALSE(tier->remainingVolume);
    EXPECT_EQ(CurrentTierInfo(nlohmann::json{{"remainingvolume", "3"}}).remainingVolume, "3");
}

TEST(UsageCategoryEntity, RepresentsItsCurrentValuesAndRoundTrips) {
    auto entity = UsageCategoryEntity::fromDictionary(
        {{"usageCategoryCode", "CA"}, {"usedUnits", "3.0000"}, {"usageCategoryName", "Talk"}});
    // The result shows the fields as they stand after reading, not the JSON as sent: "3.0000"
    // comes back as "3", and name appears because its fallback filled it.
    EXPECT_EQ(entity->dictionaryRepresentation(),
              (json{{"usageCategoryCode", "CA"}, {"usedUnits", "3"}, {"usageCategoryName", "Talk"}, {"name", "Talk"}}));

    auto full = UsageCategoryEntity::fromDictionary({{"usageCategoryCode", "VH"},
                                                     {"expirationDate", "2025-02-01"},
                                                     {"includedUnits", "unlimited"},
                                                     {"currentTierInfo", {{"tierNumber", "1"}}}});
    // Reading the representation again must change nothing, the nested tier included. This holds
    // because the values were already cleaned and the fallbacks filled on the first reading.
    auto again = UsageCategoryEntity::fromDictionary(full->dictionaryRepresentation());
    EXPECT_EQ(again->dictionaryRepresentation(), full->dictionaryRepresentation());
    EXPECT_EQ(again->currentTierInfo->tierNumber, "1");
}

TEST(PlanInfoEntity, KeepsTextMembersOnly) {
    // Unlike a usage category, a plan has no required member, so an empty object still gives an
    // entity.
    auto empty = PlanInfoEntity::fromDictionary(json::object());
    EXPECT_EQ(empty->dictionaryRepresentation(), json::object());

    auto info = PlanInfoEntity::fromDictionary({{"pricePlanCode", "UNL"},
                                                {"isSingleSubOnSharedPlan", true},
                                                {"sharedUsageExclusionInd", 1},
                                                {"planType", "SHARED"}});
    EXPECT_EQ(info->pricePlanCode, "UNL");
    // The indicators are kept as text, so a JSON true or 1 is dropped, while the text "Y" in the
    // last check is kept as sent.
    EXPECT_FALSE(info->isSingleSubOnSharedPlan);
    EXPECT_FALSE(info->sharedUsageExclusionInd);
    EXPECT_EQ(info->dictionaryRepresentation(), (json{{"pricePlanCode", "UNL"}, {"planType", "SHARED"}}));
    EXPECT_EQ(PlanInfoEntity::fromDictionary({{"isSingleSubOnSharedPlan", "Y"}})->isSingleSubOnSharedPlan, "Y");
}

TEST(UsageBucket, OrdersKnownCodesWithoutExpiryFirst) {
    // The name goes into the failure message, as the cases share one check.
    struct Case {
        const char* name;
        std::vector<json> items;
        std::vector<std::string> expected;
    };
    // Sorting takes two passes. The first goes through the known codes in their fixed order, CA,
    // SD, VAH, VCH, V4H, VH, and picks the items without an expiry date. The second appends what
    // is left in the order sent. With VH, a dated CA, X1 and SD, the first pass gives SD, VH and
    // the second adds CA, X1.
    const std::vector<Case> cases = {
        {"known codes in list order, others after", {item("VH"), item("CA"), item("X1"), item("SD")},
         {"CA", "SD", "VH", "X1"}},
        {"an expiry date moves an item to the second pass",
         {item("VH"), item("CA", "2025-01-01"), item("X1"), item("SD")},
         {"SD", "VH", "CA", "X1"}},
        {"lower-case codes are not known", {item("vph"), item("ca"), item("VAH")}, {"VAH", "vph", "ca"}},
        {"every known code", {item("VH"), item("V4H"), item("VCH"), item("VAH"), item("SD"), item("CA")},
         {"CA", "SD", "VAH", "VCH", "V4H", "VH"}},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(codes(UsageBucket("data", c.items).usageLineItemList), c.expected) << c.name;
    }

    json first = item("CA");
    first["name"] = "first";
    json second = item("CA");
    second["name"] = "second";
    // Items sharing a code keep the order in which they were sent, so "second" stays ahead of
    // "first".
    auto same = UsageBucket("talk", {second, first}).usageLineItemList;
    EXPECT_EQ(same[0]->name, "second");
    EXPECT_EQ(same[1]->name, "first");
    // Items that do not make a category entity are left out, and the bucket is made without them.
    EXPECT_TRUE(UsageBucket("talk", {json::object(), {{"usageCategoryCode", 5}}}).usageLineItemList.empty());
}

TEST(UsageEntity, NeedsThePlanTextsAndKeepsTheLinesThatRead) {
    EXPECT_FALSE(UsageEntity::parse("not json"));
    EXPECT_FALSE(UsageEntity::parse("[]"));
    // The plan type is missing here and a number in the next check. Either one fails the answer,
    // as the three plan texts are required.
    EXPECT_FALSE(UsageEntity::parse(R"({"plancode":"P","planname":"N","subscriberList":[]})"));
    EXPECT_FALSE(UsageEntity::parse(R"({"plancode":"P","planname":"N","plantype":7})"));

    // A missing subscriber list is no failure and gives an empty one.
    auto bare = UsageEntity::parse(R"({"plancode":"P","planname":"N","plantype":"T"})");
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->subscriberList.empty());

    auto lines = UsageEntity::parse(
        R"({"plancode":"P","planname":"N","plantype":"T","subscriberList":[{"subscriberId":"L1","billSequence":"3"},
            {"billPeriod":{"start":"2019-01-05"}},{"subscriberId":"L3","billSequence":3,
            "billPeriod":{"start":"2019-01-05","end":7}}]})");
    // Of the three lines sent, the second has no subscriberId and is left out, so L3 moves up to
    // position 1.
    ASSERT_EQ(lines->subscriberList.size(), 2u);
    EXPECT_EQ(lines->subscriberList[0]->subscriberId, "L1");
    // The types run the other way round here: billSequence has to be a number, so the text "3" is
    // not taken, while the 3 of the last line is.
    EXPECT_FALSE(lines->subscriberList[0]->billSequence);
    EXPECT_FALSE(lines->subscriberList[0]->billPeriod);
    const auto& third = lines->subscriberList[1];
    EXPECT_EQ(third->subscriberId, "L3");
    EXPECT_EQ(third->billSequence, 3);
    // The end of the period is a number and is dropped on its own, leaving the period with its
    // start.
    EXPECT_EQ(third->billPeriod->dictionaryRepresentation(), (json{{"start", "2019-01-05"}}));
    EXPECT_FALSE(third->planInfo);

    auto mixed = UsageEntity::parse(
        R"({"plancode":"P","planname":"N","plantype":"T","subscriberList":[{"subscriberId":"L1"},"L2"]})");
    ASSERT_TRUE(mixed);
    // An entry that is not an object makes the whole list unusable, so the good line L1 is lost
    // too. An object that lacks its id costs just that one line.
    EXPECT_TRUE(mixed->subscriberList.empty());
}

TEST(UsageEntity, HotspotLinesGetABucketRightAfterTheirOwn) {
    // Mixes usable buckets with two that are not: "push to talk" has a number among its items and
    // "extra" is a text. Neither makes a bucket, while the empty array under "text" does.
    json line = {{"subscriberId", "L1"},
                 {"individualBuckets",
                  {{"data", {item("VPH"), item("VH"), item("VPH")}},
                   {"talk", {item("VPH")}},
                   {"text", json::array()},
                   {"push to talk", {item("CA"), 4}},
                   {"extra", "nope"}}},
                 {"sharedBuckets", {{"data", {item("SD")}}}}};
    json body = {{"plancode", "P"}, {"planname", "N"}, {"plantype", "T"}, {"subscriberList", {line}}};
    auto usage = UsageEntity::fromDictionary(body);
    ASSERT_TRUE(usage);
    const auto& buckets = usage->subscriberList.at(0)->individualBuckets;
    std::vector<std::string> keys;
    for (const auto& bucket : buckets) keys.push_back(bucket->key);
    // Members are visited in the order of the parsed object; each hotspot
    // bucket follows its parent.
    EXPECT_EQ(keys, (std::vector<std::string>{"data", "mobile hotspot", "talk", "mobile hotspot", "text"}));

    // The two VPH items leave the line items of the data bucket and stay reachable through its
    // hotspotList. The added bucket lists the same codes as its own line items and has no
    // hotspotList of its own.
    EXPECT_EQ(codes(buckets[0]->usageLineItemList), (std::vector<std::string>{"VH"}));
    EXPECT_EQ(codes(buckets[0]->hotspotList), (std::vector<std::string>{"VPH", "VPH"}));
    EXPECT_EQ(codes(buckets[1]->usageLineItemList), (std::vector<std::string>{"VPH", "VPH"}));
    EXPECT_TRUE(buckets[1]->hotspotList.empty());
    // The one item of the talk bucket was a hotspot item, so its line items end up empty, yet the
    // bucket stays in the list.
    EXPECT_TRUE(buckets[2]->usageLineItemList.empty());
    EXPECT_EQ(buckets[3]->usageLineItemList.size(), 1u);
    EXPECT_TRUE(buckets[4]->usageLineItemList.empty() && buckets[4]->hotspotList.empty());

    const auto& shared = usage->subscriberList.at(0)->sharedBuckets;
    // Without a VPH item no hotspot bucket is added.
    ASSERT_EQ(shared.size(), 1u);
    EXPECT_EQ(codes(shared[0]->usageLineItemList), (std::vector<std::string>{"SD"}));
}

} // namespace usage_records_tests
} // namespace rizirara
