/*
 * Checks the care content records, whose documents come from a server and are decoded into typed
 * fields or refused as a whole. A test typically decodes a good document, compares the fields,
 * then breaks the document in one place at a time and expects a null result. Two rules run through
 * the records with a component list: a broken component refuses the document even when another
 * component is the one kept, and an empty list is refused where a component is needed.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Care/Entities/ATSTExclusionsEntity.hpp"
#include "Rizirara/Domain/Care/Entities/CampaignContentEntity.hpp"
#include "Rizirara/Domain/Care/Entities/CareContentEntity.hpp"
#include "Rizirara/Domain/Care/Entities/VornQyxContent.hpp"
#include "Platform/System/Console.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"

namespace rizirara {
namespace care_records_tests {

using nlohmann::json;

// Goes through text, so the parser is exercised as it would be on a received body. The result is
// null when the document is refused.
template <typename T>
std::shared_ptr<T> decode(const json& document) {
    return veltro::BaseEntity::parse<T>(document.dump());
}

// Applies "pointer -> value" changes (null value: the member is removed when
// `remove` is set) to a good document and expects each to fail.
template <typename T>
void expectEachBreakFails(const json& good, const std::vector<std::pair<std::string, json>>& breaks) {
    for (const auto& [pointer, value] : breaks) {
        SCOPED_TRACE(pointer + " = " + value.dump());
        // Each break is applied to its own copy, so a failure comes from that one change alone.
        auto broken = good;
        // The marker string "<remove>" erases the member, while a nullptr value writes a JSON
        // null. The two are kept apart because a record may treat an absent member and a null one
        // differently.
        if (value.is_string() && value == "<remove>") {
            const json::json_pointer where(pointer);
            // Erasing by key works on objects only. The library throws on an array, so "<remove>"
            // must name an object member and not a list index.
            broken[where.parent_pointer()].erase(where.back());
        } else {
            // Indexing by pointer creates the last member if it is missing, so a break can also
            // add a wrongly typed optional member, such as headerText, that the good document
            // lacks.
            broken[json::json_pointer(pointer)] = value;
        }
        EXPECT_FALSE(decode<T>(broken));
    }
}

TEST(ATSTExclusionsEntityTest, BothListsAreRequiredAndKeptAsReceived) {
    const json good = {{"ATST-Lists",
                        {{"getreadyexclusionatst", {"I-R", "G-  X"}}, {"genericcampaignexclusionatst", json::array()}}},
                       {"other", 1}};
    auto lists = decode<ATSTExclusionsEntity>(good);
    ASSERT_TRUE(lists);
    // The text must come through untouched, including the two spaces inside "G-  X". The server
    // key getreadyexclusionatst feeds lumoraExclusionATST, so the names give no hint of the link.
    EXPECT_EQ(lists->atstLists.lumoraExclusionATST, (std::vector<std::string>{"I-R", "G-  X"}));
    EXPECT_TRUE(lists->atstLists.campaignExclusionsATST.empty());
    // An empty list is fine, as shown above, but an absent one is not. One entry of the wrong
    // type, the number 3, refuses the whole document instead of being skipped.
    expectEachBreakFails<ATSTExclusionsEntity>(
        good, {{"/ATST-Lists/genericcampaignexclusionatst", "<remove>"},
               {"/ATST-Lists/getreadyexclusionatst", nullptr},
               {"/ATST-Lists/getreadyexclusionatst", "I-R"},
               {"/ATST-Lists/getreadyexclusionatst/0", 3},
               {"/ATST-Lists", "<remove>"}});
}

// Only key and button are given, which is the least a campaign component needs.
json campaignComponent() { return {{"key", "spring"}, {"button", "Continue"}}; }

TEST(CampaignContentEntityTest, TheFirstComponentIsKeptWithItsDefaults) {
    auto full = campaignComponent();
    // The extra braces around the bullet make a list holding one object. With one pair fewer, the
    // library would build a plain object, which is the refused form tried further down.
    full.update({{"headerText", "Spring"}, {"overviewText2", nullptr}, {"descriptionBullets", {{{"text", "one"}}}},
                 {"image", "/img.png"}, {"unknown", {1, 2}}});
    auto record = decode<CampaignContentEntity>({{"components", {full, campaignComponent()}}});
    ASSERT_TRUE(record);
    const auto& c = record->components;
    EXPECT_EQ(c.key, "spring");
    EXPECT_EQ(c.headerText, "Spring");
    // An absent text and a null one both end up as an empty string, so a reader of the record
    // cannot tell them apart.
    EXPECT_EQ(c.overviewText1, "");
    EXPECT_EQ(c.overviewText2, "");
    EXPECT_EQ(c.linkText, "");
    ASSERT_EQ(c.descriptionBullets.size(), 1u);
    EXPECT_EQ(c.descriptionBullets[0].text, "one");
    EXPECT_EQ(c.image, "/img.png");
    EXPECT_EQ(c.button, "Continue");

    auto bare = decode<CampaignContentEntity>({{"components", {campaignComponent()}}});
    ASSERT_TRUE(bare);
    EXPECT_TRUE(bare->components.descriptionBullets.empty());
    auto blank = campaignComponent();
    // A required text has to be present and be a string, but its content is not checked, so a
    // single space passes.
    blank["key"] = " ";
    EXPECT_TRUE(decode<CampaignContentEntity>({{"components", {blank}}}));

    // Two components are needed here so that the breaks under /components/1 can show that the
    // second is decoded too, although only the first is kept.
    const json good = {{"components", {campaignComponent(), campaignComponent()}}};
    expectEachBreakFails<CampaignContentEntity>(
        good, {{"/components/0/key", nullptr},
               {"/components/1/button", "<remove>"},
               {"/components/0/headerText", 5},
               {"/components/0/descriptionBullets", {{"text", "x"}}},
               {"/components/0/descriptionBullets", json::array({{{"text", nullptr}}})},
               {"/components/1", "text"},
               {"/components", json::array()},
               {"/components", nullptr}});
}

// The error popup title is empty on purpose: a required text may be empty, and the test below
// expects it back as "".
json dashboardComponent() {
    return {{"videoChoicePopupTitle", "T"},       {"videoChoicePopupDescription", "D"},
            {"videoChoicePopupResendLink", "R"},  {"videoChoiceErrorPopupTitle", ""},
            {"videoChoiceErrorPopupDescription", "E"}, {"videoChoicePopupOkButton", "OK"}};
}

TEST(CareContentEntityTest, ChildPagesAreKeptAndTheLastDashboardPageIsDecoded) {
    auto second = dashboardComponent();
    second["videoChoicePopupTitle"] = "T2";
    // Only the exact spelling "dashBoard" is decoded. The page spelled "DashBoard" has no
    // components and would be refused if it were read as a dashboard, yet it passes and still
    // counts among the four. Of the two real dashboard pages the last wins, giving "T2" and not
    // "T".
    const json document = {
        {"childPages",
         {{{"pageId", "billing"}, {"x", 1}},
          {{"pageId", "dashBoard"}, {"components", {dashboardComponent(), dashboardComponent()}}},
          {{"pageId", "DashBoard"}},
          {{"pageId", "dashBoard"}, {"components", {second}}}}}};
    auto record = CareContentEntity::parse(document.dump());
    ASSERT_TRUE(record);
    ASSERT_TRUE(record->childPages);
    EXPECT_EQ(record->childPages->size(), 4u);
    ASSERT_TRUE(record->dashboardContent);
    EXPECT_EQ(record->dashboardContent->components.videoChoicePopupTitle, "T2");
    EXPECT_EQ(record->dashboardContent->components.videoChoiceErrorPopupTitle, "");

    auto empty = CareContentEntity::parse(R"({"childPages":[]})");
    ASSERT_TRUE(empty);
    EXPECT_TRUE(empty->childPages->empty());
    EXPECT_FALSE(empty->dashboardContent);
    // With no dashboard page the record is still valid and its dashboard content is simply empty.
    auto otherCase = CareContentEntity::parse(R"({"childPages":[{"pageId":"DASHBOARD"},{"pageId":"a"}]})");
    ASSERT_TRUE(otherCase);
    EXPECT_FALSE(otherCase->dashboardContent);

    auto incomplete = dashboardComponent();
    incomplete.erase("videoChoicePopupOkButton");
    // Each page needs a pageId that is a string, whether or not it is a dashboard. A dashboard
    // page adds stricter rules: it must have components, at least one, and an incomplete second
    // component is enough to refuse the whole record.
    const std::vector<std::string> refused = {
        "{}",
        R"({"childPages":{}})",
        R"({"childPages":[1]})",
        R"([{"childPages":[]}])",
        "not json",
        R"({"childPages":[{"pageId":"a"},{"title":"no id"}]})",
        R"({"childPages":[{"pageId":7}]})",
        json{{"childPages", {{{"pageId", "dashBoard"}, {"components", {dashboardComponent(), incomplete}}}}}}.dump(),
        json{{"childPages", {{{"pageId", "dashBoard"}, {"components", json::array()}}}}}.dump(),
        json{{"childPages", {{{"pageId", "dashBoard"}}}}}.dump(),
    };
    for (const auto& body : refused) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(CareContentEntity::parse(body));
    }

    // A dashboard page that does not decode is refused with the reason printed.
    std::vector<std::string> printed;
    platform::Console::setSink([&printed](std::string_view line) { printed.emplace_back(line); });
    EXPECT_FALSE(CareContentEntity::parse(
        json{{"childPages", {{{"pageId", "dashBoard"}, {"components", {incomplete}}}}}}.dump()));
    // The sink holds a reference to the local list, so it must be taken off before the list goes
    // out of scope.
    platform::Console::setSink(nullptr);
    // Exactly one line is expected, and it must name the missing key so that the reason can be
    // found from the output.
    ASSERT_EQ(printed.size(), 1u);
    EXPECT_NE(printed.front().find("videoChoicePopupOkButton"), std::string::npos) << printed.front();
}

TEST(VornQyxContentTest, EveryTextIsRequiredUnderItsServerKey) {
    // Each text under its server key, several of them spelled otherwise than
    // the field ("Upgarde", "Transation"): a key read into the wrong field
    // shows one step's text on another.
    using C = VornQyxContent::Component;
    // Pairs each key with a pointer to its field, so that one loop can check the whole mapping. A
    // new text needs a row here, or the component built from this table will lack its key.
    const std::vector<std::pair<const char*, std::string C::*>> keys = {
        {"upgradeBecomeVornEligibleTitle", &C::becomeVornHeader},
        {"upgradeBecomeVornEligibleDescription", &C::becomeVornDescription},
        {"upgradeBecomeVornIntent", &C::vornPayOptionsHeader},
        {"upgradePayToVornTitle", &C::payToVornTitle},
        {"upgradePayToVornDescription", &C::payToVornDescription},
        {"upgradeDeclineVornEligibilityTitle", &C::declineVornTitle},
        {"upgradeDeclineVornEligibilityDescription", &C::declineVornDescription},
        {"upgradeHeresHowItWorksTitle", &C::howVornWorksHeader},
        {"upgradeSteponeBecomeVornEligible", &C::vornStep1Title},
        {"upgradeStepTwoPickYourNewDevice", &C::vornStep2Title},
        {"upgradeStepThreeReturnCurrentDevice", &C::vornStep3Title},
        {"upgradeHeresWhereYouAreTodayStatusBarTitle", &C::vornStatusBarHeader},
        {"upgradeStatusBarVornEligible", &C::vornEligibleStatusBarTitle},
        {"upgradePaidToDate", &C::paidToDateTitle},
        {"upgradePaymentToUpgardeBenefit", &C::paymentToUpgradeTitle},
        {"upgradeTotalCostToOwn", &C::costToOwnTitle},
        {"upgardeHowItWorksPageContinueButtonLabel", &C::vornIntentContinueBtnTitle},
        {"paymentMakeApaymentToBecomeVornEligibleTitle", &C::vornMakePaymentHeader},
        {"paymentMakeApaymentToBecomeVornEligibleDescription", &C::vornMakePaymentDescription},
        {"paymentTransationDelayMessage", &C::paymentTransationDelayMessage},
    };
    json component;
    for (const auto& entry : keys) {
        // Each text contains its own key, so two swapped fields show up as a mismatch.
        component[entry.first] = std::string("text of ") + entry.first;
    }
    // An empty text under a required key is accepted, while the null tried at the end is not.
    component["upgradePaidToDate"] = "";
    auto record = decode<VornQyxContent>({{"components", {component}}, {"extra", true}});
    ASSERT_TRUE(record);
    for (const auto& [key, field] : keys) {
        EXPECT_EQ(record->components.*field, component[key].get<std::string>()) << key;
    }
    // Of two components, the first is the record's.
    json second = component;
    second["upgradeBecomeVornIntent"] = "the second's";
    auto ofTwo = decode<VornQyxContent>({{"components", {component, second}}});
    ASSERT_TRUE(ofTwo);
    EXPECT_EQ(ofTwo->components.vornPayOptionsHeader, "text of upgradeBecomeVornIntent");

    // Renaming one key to the field's own name must fail, which shows that only the server key is
    // read.
    json byPropertyName = component;
    byPropertyName.erase("upgradeBecomeVornEligibleTitle");
    byPropertyName["becomeVornHeader"] = "x";
    EXPECT_FALSE(decode<VornQyxContent>({{"components", {byPropertyName}}}));
    // The first break sits in the second component, which is never kept but must still be
    // complete.
    expectEachBreakFails<VornQyxContent>({{"components", {component, component}}},
                                         {{"/components/1/paymentTransationDelayMessage", "<remove>"},
                                          {"/components/0/paymentTransationDelayMessage", json::object()},
                                          {"/components/0/upgradePaidToDate", nullptr},
                                          {"/components", json::array()}});
}

} // namespace care_records_tests
} // namespace rizirara
