/*
 * Checks how plan, digital rights and individual plan records are read from JSON, from the most
 * forgiving to the strictest. `PlanEntity` needs just a text id: other members fall back when
 * missing or of the wrong kind, and its features come from the feature array or, failing that,
 * from a description split by the app language. `DigitalRightsEntity` refuses wrong kinds, and
 * `IndividualPlanEntity` also refuses missing keys. The language is read from the process-wide
 * `DeviceInfo`, so the plan tests set it before building a plan and the fixture resets it
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Console.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/PlansAndServices/DigitalRightsEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/IndividualPlanEntity.hpp"
#include "Rizirara/Domain/PlansAndServices/PlansArrayEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace plan_records_tests {

using nlohmann::json;

// Expects the plan to hold a feature list, even an empty one, and keeps its order, so a comparison
// also checks the order.
std::vector<std::string> featureNames(const PlanEntity& plan) {
    std::vector<std::string> out;
    for (const auto& feature : plan.features.value()) out.push_back(feature.name);
    return out;
}

class PlanEntityTest : public ::testing::Test {
protected:
    // The device info is shared by the whole process; without the reset a Spanish setting would
    // leak into later tests and change how their descriptions split.
    void TearDown() override { platform::DeviceInfo::reset(); }
    // Changes just the language and leaves the rest of the current device info as it was. It must
    // run before `fromJSONData`, since the split happens while the plan is built.
    static void useLanguage(const std::string& language) {
        auto info = platform::DeviceInfo::current();
        info.preferredLanguages = {language};
        platform::DeviceInfo::setCurrent(info);
    }
};

TEST_F(PlanEntityTest, APlanOfOnlyAnIdGetsTheFallbacks) {
    useLanguage("en-US");
    auto plan = PlanEntity::fromJSONData({{"planId", "P1"}});
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->id, "P1");
    EXPECT_EQ(plan->name, "");
    EXPECT_EQ(plan->planDescriptionEnglish, "");
    EXPECT_EQ(plan->planDescriptionSpanish, "");
    EXPECT_EQ(plan->voiceAllowanceAmount, "N/A");
    EXPECT_EQ(plan->dataAllowanceAmount, "N/A");
    EXPECT_EQ(plan->textAllowanceAmount, "N/A");
    EXPECT_EQ(plan->dataAllowanceUnits, "");
    EXPECT_FALSE(plan->recurringCharge);
    EXPECT_FALSE(plan->uniqueId);
    EXPECT_TRUE(plan->subscribers.value().empty());
    // Without a feature array the features come from the description; a missing description counts
    // as empty text, which splits into one empty piece. Hence one nameless feature, not an empty
    // list.
    EXPECT_EQ(featureNames(*plan), std::vector<std::string>{""});
    EXPECT_EQ(plan->features->front(), PlanFeatures("", std::nullopt, std::nullopt));

    // The id is the one member that can refuse a plan: a number is refused, but an empty text is
    // still text and passes.
    EXPECT_FALSE(PlanEntity::fromJSONData({{"planId", 7}}));
    EXPECT_EQ(PlanEntity::fromJSONData({{"planId", ""}})->id, "");
}

TEST_F(PlanEntityTest, MembersOfTheWrongKindCountAsMissing) {
    auto plan = PlanEntity::fromJSONData({{"planId", "P1"},
                                          {"planName", "Long name"},
                                          {"name", "Short"},
                                          {"allowanceInfo", {{"voiceAmount", "Unlimited"}, {"dataAmount", 10},
                                                             {"dataUnit", "GB"}}},
                                          {"recurringCharge", 45}});
    // "name" wins over "planName" when both are given; the long one is used when the short one is
    // missing.
    EXPECT_EQ(plan->name, "Short");
    EXPECT_EQ(plan->voiceAllowanceAmount, "Unlimited");
    // The amount is the number 10 where text is expected, so it reads as missing and gets the same
    // "N/A" as an absent one, while its unit "GB" is still taken.
    EXPECT_EQ(plan->dataAllowanceAmount, "N/A");
    EXPECT_EQ(plan->dataAllowanceUnits, "GB");
    EXPECT_EQ(plan->recurringCharge, 45);
    EXPECT_EQ(PlanEntity::fromJSONData({{"planId", "P"}, {"planName", "Long"}})->name, "Long");
    // The charge must be a JSON integer. A fraction is not rounded and text is not parsed; the
    // charge is left empty and the plan itself still reads.
    for (const json& charge : {json(45.5), json("45"), json(true)}) {
        EXPECT_FALSE(PlanEntity::fromJSONData({{"planId", "P"}, {"recurringCharge", charge}})->recurringCharge)
            << charge;
    }
}

TEST_F(PlanEntityTest, FeaturesAndLinesSkipTheEntriesThatDoNotRead) {
    auto plan = PlanEntity::fromJSONData(
        {{"planId", "P1"},
         {"description", "A\\nB"},
         {"features", json::array({{{"name", "Hotspot"}, {"socCode", "HS"}},
                                   {{"name", "Intl"}, {"socCode", "INTL"}, {"charge", 5}},
                                   {{"name", "No code"}},
                                   "text"})},
         {"subscriptionList", json::array({{{"subscriptionId", "S1"}, {"ptn", "5550001"}},
                                           {{"subscriptionId", "S2"}},
                                           {{"subscriptionId", "S3"}, {"ptn", "5550003"}}})}});
    ASSERT_TRUE(plan);
    // Two of four entries survive: one lacks its code and one is plain text. A feature read from
    // the array without a charge gets 0, whereas the one made from a description has no charge at
    // all. The description "A\nB" is ignored because an array is present.
    EXPECT_EQ(*plan->features, (std::vector<PlanFeatures>{{"Hotspot", 0, "HS"}, {"Intl", 5, "INTL"}}));
    // S2 has no number and is skipped, but the lines around it stay in order.
    EXPECT_EQ(*plan->subscribers,
              (std::vector<PlanSubscriber>{{"S1", "5550001"}, {"S3", "5550003"}}));
    EXPECT_EQ(plan->uniqueId, "S1");

    // An empty array still counts as a feature list, so the description does not step in. With no
    // lines there is no `uniqueId` either.
    auto noFeatures = PlanEntity::fromJSONData({{"planId", "P"}, {"description", "A"}, {"features", json::array()},
                                                {"subscriptionList", json::array()}});
    EXPECT_TRUE(noFeatures->features->empty());
    EXPECT_FALSE(noFeatures->uniqueId);
    // Null and an object are not arrays, so both lead to the description, just as a missing key
    // does.
    for (const json& features : {json(nullptr), json::object()}) {
        auto described = PlanEntity::fromJSONData({{"planId", "P"}, {"description", "Only"}, {"features", features}});
        EXPECT_EQ(featureNames(*described), std::vector<std::string>{"Only"});
    }
}

TEST_F(PlanEntityTest, DescriptionsSplitByTheAppLanguage) {
    // A written line break is a backslash and "n"; a pair of backslashes parts lines too.
    struct Case {
        const char* language;
        const char* description;
        std::vector<std::string> features;
    };
    // After C++ escaping, "A\\nB" is A, a backslash, n, B. English splits there, while Spanish
    // puts a space in its place and keeps one feature, "A B"; a pair of backslashes splits in
    // both. Separators in a row split once, so four backslashes give A and B with no empty piece
    // between, but a separator at the end leaves an empty last piece. Spaces around the text are
    // not trimmed.
    const std::vector<Case> cases = {
        {"en-US", "A\\nB", {"A", "B"}},
        {"es-US", "A\\nB", {"A B"}},
        {"en-US", "A\\\\B", {"A", "B"}},
        {"es-US", "A\\\\B", {"A", "B"}},
        {"en-US", "A\\\\\\\\B", {"A", "B"}},
        {"en-US", "A\\n\\nB", {"A", "B"}},
        {"en-US", "A\\\\", {"A", ""}},
        {"en-US", " A \\n", {" A ", ""}},
    };
    for (const auto& c : cases) {
        useLanguage(c.language);
        // Both description members get the same text, so a different result can come from the
        // language's splitting rule alone.
        auto plan = PlanEntity::fromJSONData(
            {{"planId", "P"}, {"description", c.description}, {"spanishLongDesc", c.description}});
        EXPECT_EQ(featureNames(*plan), c.features) << c.language << " " << c.description;
    }
    // Here the two texts differ, which shows that Spanish reads its own member and not the English
    // one.
    useLanguage("es-US");
    auto spanish = PlanEntity::fromJSONData({{"planId", "P"}, {"description", "English"}, {"spanishLongDesc", "Uno"}});
    EXPECT_EQ(featureNames(*spanish), std::vector<std::string>{"Uno"});
}

TEST_F(PlanEntityTest, TheListNeedsAnArrayOfObjects) {
    std::vector<std::string> printed;
    platform::Console::setSink([&printed](std::string_view line) { printed.emplace_back(line); });
    EXPECT_TRUE(PlansArrayEntity::parse("[]")->empty());
    EXPECT_FALSE(PlansArrayEntity::parse("{}"));
    EXPECT_FALSE(PlansArrayEntity::parse("plans"));
    // A bare number in the array fails the whole list, whereas an object that is no valid plan, as
    // in the next call, is dropped alone.
    EXPECT_FALSE(PlansArrayEntity::parse(R"([{"planId":"P1"},3])"));
    auto plans = PlansArrayEntity::parse(R"([{"planId":"P1"},{"name":"no id"},{"planId":"P3"}])");
    // The sink refers to the local `printed`, so it has to be removed before the test can end. The
    // ASSERT lines below may return early and therefore come after it.
    platform::Console::setSink(nullptr);
    ASSERT_TRUE(plans);
    ASSERT_EQ(plans->size(), 2u);
    EXPECT_EQ((*plans)[1]->id, "P3");
    // The sink was set before the first parse, so a count of 1 covers all five calls: the dropped
    // plan is reported once and the refused lists do not print this line.
    EXPECT_EQ(std::count(printed.begin(), printed.end(), "error converting Plan data"), 1);
}

TEST(DigitalRightsEntity, EligibilityIsRequiredAndKindsAreStrict) {
    auto only = veltro::BaseEntity::parse<DigitalRightsEntity>(R"({"isVideoChoiceEligible":true})");
    ASSERT_TRUE(only);
    EXPECT_TRUE(only->isVideoChoiceEligible);
    EXPECT_FALSE(only->digitalRightsResponse);

    // An unknown key is ignored, and an empty response object is present with both members absent,
    // unlike the missing response above.
    auto empty = veltro::BaseEntity::parse<DigitalRightsEntity>(
        R"({"isVideoChoiceEligible":false,"digitalRightsResponse":{},"other":1})");
    ASSERT_TRUE(empty && empty->digitalRightsResponse);
    EXPECT_FALSE(empty->digitalRightsResponse->totalDigitalRights || empty->digitalRightsResponse->vcTextPtn);

    auto full = veltro::BaseEntity::parse<DigitalRightsEntity>(
        R"({"isVideoChoiceEligible":true,"digitalRightsResponse":{"totalDigitalRights":2,"vcTextPtn":"5550100"}})");
    EXPECT_EQ(full->digitalRightsResponse->totalDigitalRights, 2);
    EXPECT_EQ(full->digitalRightsResponse->vcTextPtn, "5550100");

    // Eligibility has to be a real boolean. The response may be left out, but once given it must
    // be an object with members of the right kind, as a bad inner value fails the outer record
    // too.
    for (const char* body : {R"({})", R"({"isVideoChoiceEligible":"true"})", R"({"isVideoChoiceEligible":null})",
                             R"({"isVideoChoiceEligible":true,"digitalRightsResponse":[]})",
                             R"({"isVideoChoiceEligible":true,"digitalRightsResponse":{"totalDigitalRights":2.5}})",
                             R"({"isVideoChoiceEligible":true,"digitalRightsResponse":{"totalDigitalRights":"2"}})",
                             R"({"isVideoChoiceEligible":true,"digitalRightsResponse":{"vcTextPtn":5}})"}) {
        EXPECT_FALSE(veltro::BaseEntity::parse<DigitalRightsEntity>(body)) << body;
    }
}

TEST(IndividualPlanEntity, EveryKeyIsRequiredUnderItsAnswerName) {
    const json complete = {{"planCode", "UNL"},
                           {"planId", "P1"},
                           {"name", "Unlimited"},
                           {"description", "All you need"},
                           {"spanishLongDesc", "Todo"},
                           {"spanishPlanTypeDesc", "Ilimitado"},
                           {"totalBasePrice", 45},
                           {"totalFinalPrice", 39.99},
                           {"subscriptionList", json::array({{{"subscriptionId", "S1"}, {"taxInclusiveInd", true}},
                                                             {{"subscriptionId", "S2"}, {"taxInclusiveInd", nullptr}},
                                                             {{"subscriptionId", "S3"}}})}};
    auto plan = veltro::BaseEntity::parse<IndividualPlanEntity>(complete.dump());
    ASSERT_TRUE(plan);
    EXPECT_EQ(plan->planName(), "Unlimited");
    EXPECT_EQ(plan->planDescription(), "All you need");
    EXPECT_EQ(plan->basePrice(), 45.0);
    EXPECT_EQ(plan->finalPrice(), 39.99);
    ASSERT_EQ(plan->subscriptionList().size(), 3u);
    EXPECT_EQ(plan->subscriptionList()[0].taxInclusiveInd(), true);
    EXPECT_FALSE(plan->subscriptionList()[1].taxInclusiveInd());
    EXPECT_FALSE(plan->subscriptionList()[2].taxInclusiveInd());

    // Required means present and of the right kind, not filled: an empty list and an empty code
    // pass.
    json emptyLines = complete;
    emptyLines["subscriptionList"] = json::array();
    emptyLines["planCode"] = "";
    ASSERT_TRUE(veltro::BaseEntity::parse<IndividualPlanEntity>(emptyLines.dump()));

    std::vector<json> refused;
    // Each of the five keys gives two bodies, one without the key and one with null, so null does
    // not stand in for a value here. With the four bodies added below, 14 are refused.
    for (const char* key : {"subscriptionList", "description", "name", "planCode", "totalFinalPrice"}) {
        json missing = complete;
        missing.erase(key);
        refused.push_back(missing);
        json null = complete;
        null[key] = nullptr;
        refused.push_back(null);
    }
    json priceText = complete;
    priceText["totalBasePrice"] = "45";
    json taxText = complete;
    taxText["subscriptionList"][0]["taxInclusiveInd"] = "Y";
    // Just the second line loses its id, yet the whole plan is refused; a bad line is not skipped
    // as it is in `PlanEntity`.
    json noId = complete;
    noId["subscriptionList"][1].erase("subscriptionId");
    // The accessors are called `planName` and `planDescription`, but the JSON keys are "name" and
    // "description"; using the accessor names as keys must fail.
    json fieldNames = complete;
    fieldNames.erase("name");
    fieldNames.erase("description");
    fieldNames["planName"] = "Unlimited";
    fieldNames["planDescription"] = "All you need";
    for (const auto& body : {priceText, taxText, noId, fieldNames}) refused.push_back(body);
    for (const auto& body : refused) {
        EXPECT_FALSE(veltro::BaseEntity::parse<IndividualPlanEntity>(body.dump())) << body.dump();
    }
}

} // namespace plan_records_tests
} // namespace rizirara
