/*
 * Builds usage landing pages from JSON answers on a virtual clock and checks the rows that come
 * out. The helpers item, line and answer write the JSON and decode it into a UsageEntity; the
 * fixture's build hands that to the builder with two account lines. From the finished page, cards,
 * inside and progressRow pick out the cards, their inner rows and the billing-cycle bar, so that
 * whole layouts compare as plain lists of text. Two parameterised suites cover usage levels and
 * bill periods, and the other tests cover shared pools, messages and action rows. Expected texts
 * are localization keys such as "UsageLanding.GB", not translated words.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageItemViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLandingViewModelBuilder.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Domain/ActionList/ActionListItem.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace usage_landing_view_model_builder_tests {

using nlohmann::json;
using Sections = std::vector<veltroui::ListRowSection>;

// Counts the page views the builder asks for.
class CountingPresenter : public UsageLandingPresenter {
public:
    void reportAnalyticsForSharedUsage() override { ++shared; }
    void reportAnalytics() override { ++individual; }
    // Both counts add up over the builds of one test, so a test that checks them after one build
    // expects exactly 1 and 0.
    int shared = 0;
    int individual = 0;
};

// Amounts are strings because the same field also carries words such as "unlimited" or "see
// terms". The plan code is the same for every item, so items never differ by it.
json item(const std::string& code, const std::string& name, const std::string& subsection, const std::string& unit,
          const std::string& included, const std::string& used) {
    return {{"usageCategoryCode", code}, {"usageCategoryName", name}, {"subsectionName", subsection},
            {"unitOfMeasure", unit},     {"includedUnits", included}, {"usedUnits", used},
            {"soc", "PLAN"}};
}

// The default period runs 30 days, from 5 January to 4 February, which makes the clock's 20
// January its exact middle. The buckets are objects keyed by "data" or "talk", each holding an
// array of items.
json line(const std::string& id, json individual, json shared = json::object(),
          json period = {{"start", "2026-01-05"}, {"end", "2026-02-04"}}) {
    json entry = {{"subscriberId", id}, {"billPeriod", period}, {"individualBuckets", individual}};
    // An unshared line leaves the key out altogether instead of sending an empty object.
    if (!shared.empty()) entry["sharedBuckets"] = shared;
    return entry;
}

// The JSON is written out as text and parsed again, so each test goes through the entity's own
// decoding and not around it.
std::shared_ptr<rizirara::UsageEntity> answer(std::vector<json> lines) {
    return rizirara::UsageEntity::parse(
        json{{"plancode", "PLAN"}, {"planname", "Plan"}, {"plantype", "SHARED"}, {"subscriberList", lines}}.dump());
}

// The ids L1 and L2 must match the subscriberId given to line, since they tie a line's usage to
// its phone number. The number 5555550100 appears in a shared card as 555-555-0100.
std::vector<std::shared_ptr<rizirara::SubscriberEntity>> accountLines() {
    json lines = json::array();
    for (const auto& [id, number] : {std::pair{"L1", "5555550100"}, std::pair{"L2", "5555550101"}}) {
        // The id is a plain character pointer here, so it has to become a std::string before + can
        // join it to the prefix.
        lines.push_back({{"id", id}, {"ptn", number}, {"nickName", id}, {"itemId", "I-" + std::string(id)}});
    }
    return rizirara::SubscriberEntity::decodeList(lines.dump()).value();
}

// Collects the cards of all sections in page order. The cast gives null for rows of other types,
// which are passed over.
std::vector<std::shared_ptr<UsageItemViewModel>> cards(const Sections& page) {
    std::vector<std::shared_ptr<UsageItemViewModel>> out;
    for (const auto& section : page) {
        for (const auto& row : section.listRowItems) {
            if (auto card = std::dynamic_pointer_cast<UsageItemViewModel>(row)) out.push_back(card);
        }
    }
    return out;
}

// The inner rows of a card, one text each: "name | value", "divider", "spacer N"
// (with the separator line under it; "spacer N, no line" without).
std::vector<std::string> inside(const UsageItemViewModel& card) {
    std::vector<std::string> out;
    // A card with no inner list and one with an empty list both come out empty here. Tests that
    // need to tell them apart look at usageLineItemArray itself.
    if (!card.usageLineItemArray) return out;
    for (const auto& section : *card.usageLineItemArray) {
        for (const auto& row : section.listRowItems) {
            // A row of a type not handled below leaves no text, so a comparison of the lists would
            // not notice it.
            if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(row)) {
                // The cast drops any fraction of the height before it is written.
                out.push_back("spacer " + std::to_string(static_cast<int>(spacer->height)) +
                              (spacer->showSeparator ? "" : ", no line"));
            } else if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(row)) {
                out.push_back("divider");
            } else if (auto lineItem = std::dynamic_pointer_cast<UsageLineItemViewModel>(row)) {
                // A missing text reads "-" while an empty one reads as nothing. That separates a
                // message row, "... | -", which has no subtitle, from the heading
                // "UsageLanding.OtherDataUsage | ", whose subtitle is empty.
                std::string text = lineItem->title.value_or("-") + " | " + lineItem->subTitle.value_or("-");
                if (lineItem->isAWarning.value_or(false)) text += " (warning)";
                if (lineItem->isCritical.value_or(false)) text += " (critical)";
                out.push_back(text);
            }
        }
    }
    return out;
}

// Returns the first progress bar of the page, or null when there is none; the billing-cycle tests
// take null to mean that the row was left out.
std::shared_ptr<ListRowProgressGraphItem> progressRow(const Sections& page) {
    for (const auto& section : page) {
        for (const auto& row : section.listRowItems) {
            if (auto bar = std::dynamic_pointer_cast<ListRowProgressGraphItem>(row)) return bar;
        }
    }
    return nullptr;
}

class UsageLandingViewModelBuilderTest : public rizirara::testing::DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // Tests that set no time of their own rely on this day: it lies inside the default period
        // and after the 10 January on which the ended item expires.
        loop->clock()->setNow(testsupport::utc(2026, 1, 20, 12));
    }
    // Each call makes a new builder but passes the same presenter. The account holds both lines
    // even when the answer covers only one, and the current line is L1 unless a test names
    // another.
    Sections build(const rizirara::UsageEntity& usage, const std::string& current = "L1",
                   const std::vector<rizirara::ActionListEntity::Tab::Section>& actions = {}) {
        return UsageLandingViewModelBuilder(presenter).build(actions, usage, current, accountLines());
    }
    // GoogleTest creates a new fixture object for each test, so the counts start from zero every
    // time.
    std::shared_ptr<CountingPresenter> presenter = std::make_shared<CountingPresenter>();
};

// How an item's amounts read and how close it is to its allowance.
struct LevelCase {
    // Becomes part of the test's name, so it must be unique in the suite and free of spaces and
    // punctuation.
    const char* name;
    json item;
    std::string statistics;
    // Empty for minutes, for unknown units, and where the unit is already written inside the
    // statistics, as in "3.2 UsageLanding.GB / UsageLanding.Unlimited".
    std::string unit;
    // At most one of the two flags is set in a case: reaching critical takes the place of the
    // warning.
    bool warning;
    bool critical;
};

// Takes the item by value, so shared constants such as kOver stay unchanged. An amount not given
// leaves its key out, which is how a tier without a used volume is made.
json tiered(json base, std::optional<std::string> included, std::optional<std::string> used) {
    json tier = {{"tierNumber", "2"}};
    if (included) tier["includedAllowance"] = *included;
    if (used) tier["usedVolume"] = *used;
    base["currentTierInfo"] = tier;
    return base;
}

// Joins the fixture's clock and build to GoogleTest's parameters, so each LevelCase runs as a test
// with its own set-up.
class UsageLevels : public UsageLandingViewModelBuilderTest, public ::testing::WithParamInterface<LevelCase> {};

TEST_P(UsageLevels, TheHeadlineOfTheCard) {
    const auto& c = GetParam();
    // Every item goes into the "talk" bucket, data items too, so the figures and the unit here
    // follow the item's own fields and not its bucket.
    auto page = build(*answer({line("L1", {{"talk", {c.item}}})}));
    auto found = cards(page);
    // Stops the test here if the count is wrong, because the lines below index the first card.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->lineItemStatistics, c.statistics);
    EXPECT_EQ(found[0]->lineItemUnitOfMeasure, c.unit);
    EXPECT_EQ(found[0]->isAWarning, c.warning);
    EXPECT_EQ(found[0]->isCritical, c.critical);
    EXPECT_EQ(found[0]->isExpanded, c.warning || c.critical) << "a card at its level opens by itself";
}

// 400 of 500 is 80 percent, a warning. The message test uses it again as a second row under an
// unlimited headline.
const json kMinutes = item("VAH", "Minutes", "Minutes", "M", "500", "400");
// 600 of 500 is over the allowance, the condition under which the tier's figures are considered.
const json kOver = item("VAH", "Minutes", "Minutes", "M", "500", "600");

// The warning starts at exactly 75 percent: 75 of 100 has it, 74.9 does not. Critical starts at
// 100 percent. With a tier, 600 of 1000 is 60 percent and raises neither flag, though the same 600
// is 120 percent of the plan's 500. A zero allowance cannot be divided by: 0 of 0 raises nothing,
// and 1 of 0 is critical. Minutes are written whole, other amounts with one decimal, so "2" reads
// "2.0".
INSTANTIATE_TEST_SUITE_P(
    Items, UsageLevels,
    ::testing::Values(
        LevelCase{"MinutesAtEightyPercentAreAWarning", kMinutes, "400 / 500", "", true, false},
        LevelCase{"OtherAmountsKeepOneDecimal", item("VH", "Data", "Data", "G", "2", "1.2"), "1.2 / 2.0",
                  "UsageLanding.GB", false, false},
        LevelCase{"OverTheAllowanceIsJudgedOnTheTier", tiered(kOver, "1000", "600"), "600 / 1000", "", false, false},
        LevelCase{"WithoutATierOverTheAllowanceIsCritical", kOver, "600 / 500", "", false, true},
        LevelCase{"ATierWithoutItsUsedVolumeIsNotUsed", tiered(kOver, "1000", std::nullopt), "600 / 500", "", false,
                  true},
        LevelCase{"UnlimitedInAnyCase", item("VH", "Data", "Data", "G", "UnLimited", "3.2"),
                  "3.2 UsageLanding.GB / UsageLanding.Unlimited", "", false, false},
        LevelCase{"SeeTermsWithoutAUnit", item("VH", "Data", "Data", "X", "see terms", "1"),
                  "1 / UsageLanding.Seeterms", "", false, false},
        LevelCase{"AnythingElseHasNoFigures", item("VH", "Data", "Data", "G", "lots", "1"), "", "", false, false},
        LevelCase{"SeventyFivePercentIsAWarning", item("VH", "Data", "Data", "G", "100", "75"), "75.0 / 100.0",
                  "UsageLanding.GB", true, false},
        LevelCase{"JustBelowIsNeither", item("VH", "Data", "Data", "G", "100", "74.9"), "74.9 / 100.0",
                  "UsageLanding.GB", false, false},
        LevelCase{"AllOfItIsCriticalNotAWarning", item("VH", "Data", "Data", "G", "100", "100"), "100.0 / 100.0",
                  "UsageLanding.GB", false, true},
        LevelCase{"NothingOfNothingIsNeither", item("VH", "Data", "Data", "G", "0", "0"), "0.0 / 0.0",
                  "UsageLanding.GB", false, false},
        LevelCase{"AnyUseOfNothingIsCritical", item("VH", "Data", "Data", "G", "0", "1"), "1.0 / 0.0",
                  "UsageLanding.GB", false, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Amounts come from the server in its fixed notation: a device set to a
// language that groups with "." reads them the same.
TEST_F(UsageLandingViewModelBuilderTest, AmountsReadTheSameWhateverTheDevicesLanguage) {
    changeDevice([](platform::DeviceInfo& info) { info.localeIdentifier = "de_DE"; });
    auto page = build(*answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1.5")}}})}));
    auto found = cards(page);
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0]->lineItemStatistics, "1.5 / 2.0");
    // With "." taken as a grouping mark, 1.5 could turn into 15, far over the allowance of 2, and
    // the card would be critical.
    EXPECT_FALSE(*found[0]->isCritical);
}

// Serves both as the pool itself and as one line's share of it. Only the used amount differs, so
// the code, plan and allowance agree and a share can be matched to its pool.
json sharedPool(const std::string& used) {
    json pool = item("SD", "Shared data", "Shared data", "G", "50", used);
    pool["usageCategoryGroupName"] = "Shared";
    return pool;
}

// A shared pool of two lines: the pool, each line's share in the pool's unit, then the line's own data.
TEST_F(UsageLandingViewModelBuilderTest, ASharedCardListsEachLinesShareThenTheLinesOwnUsage) {
    // The pool's 21.5 is the sum of the lines' shares, 14 and 7.5. Both lines carry the same pool,
    // while their own shares stand among their individual buckets.
    const json pool = {{"data", {sharedPool("21.5")}}};
    auto usage = answer({line("L1", {{"data", {sharedPool("14"), item("VH", "High-speed", "Data", "G", "unlimited", "12")}}},
                              pool),
                         line("L2", {{"data", {sharedPool("7.5")}}}, pool)});
    auto found = cards(build(*usage));
    ASSERT_EQ(found.size(), 1u);
    // L1's own 14 would show up here if the headline were taken from its individual bucket.
    EXPECT_EQ(found[0]->lineItemStatistics, "21.5 / 50.0") << "the pool's figures head the card";
    EXPECT_TRUE(*found[0]->isShared);
    // A share has no space between amount and unit, unlike the line's own usage, which is written
    // with its allowance. The second divider marks where the pool ends and the line's own items
    // begin.
    EXPECT_EQ(inside(*found[0]), (std::vector<std::string>{"divider", "spacer 15", "555-555-0100 | 14UsageLanding.GB",
                                                           "555-555-0101 | 7.5UsageLanding.GB", "spacer 10", "divider", "spacer 15",
                                                           "UsageLanding.OtherDataUsage | ", "spacer 10",
                                                           "High-speed | 12 UsageLanding.GB / UsageLanding.Unlimited",
                                                           "spacer 10"}));
    EXPECT_EQ(presenter->shared, 1);
    EXPECT_EQ(presenter->individual, 0);
}

// The page is built again from the same answer on the next appearance when
// the answer comes from the cache: the line's share stays its own use, and
// the answer's record keeps it.
TEST_F(UsageLandingViewModelBuilderTest, BuildingTwiceFromOneAnswerShowsEachLinesOwnShareBothTimes) {
    const json pool = {{"data", {sharedPool("21.5")}}};
    auto usage = answer({line("L1", {{"data", {sharedPool("14")}}}, pool), line("L2", {{"data", {sharedPool("7.5")}}}, pool)});
    // The page and its cards are temporaries that last until the end of this statement; inside
    // copies their texts into strings, so the result outlives them.
    const auto first = inside(*cards(build(*usage)).at(0));
    const auto second = inside(*cards(build(*usage)).at(0));
    EXPECT_EQ(second, first);
    // Two equal lists could both be wrong, so the figure itself is checked as well. Index 2 is the
    // first row after the divider and the spacer.
    EXPECT_EQ(second.at(2), "555-555-0100 | 14UsageLanding.GB");
    EXPECT_EQ(usage->subscriberList[0]->individualBuckets[0]->usageLineItemList[0]->usedUnits, "14");
}

// A card whose headline reached its level shows the message after the lines
// of the pool; a warning line inside opens the card.
TEST_F(UsageLandingViewModelBuilderTest, MessagesFollowThePoolOrCloseTheCard) {
    // 50 of 50 uses up the pool and makes the card critical. The answer holds only L1, so L2 gets
    // no share row even though the account has it.
    const json pool = {{"data", {sharedPool("50")}}};
    auto shared = answer({line("L1", {{"data", {sharedPool("50"), item("VH", "Own", "Data", "G", "unlimited", "1")}}}, pool)});
    auto sharedCard = cards(build(*shared)).at(0);
    EXPECT_TRUE(*sharedCard->isCritical);
    // The message stands between the last share and the divider that opens the line's own usage.
    // Its text joins a prefix, the name of the bucket and a suffix.
    EXPECT_EQ(inside(*sharedCard),
              (std::vector<std::string>{"divider", "spacer 15", "555-555-0100 | 50UsageLanding.GB", "spacer 10",
                                        "UsageLanding.criticalAlertPrefixusagelanding.dataUsageLanding.criticalAlertSuffix | -",
                                        "spacer 10", "divider", "spacer 15", "UsageLanding.OtherDataUsage | ", "spacer 10",
                                        "Own | 1 UsageLanding.GB / UsageLanding.Unlimited", "spacer 10"}));

    // The first item, unlimited, heads the card and raises no flag. The second, at 80 percent,
    // becomes an inner row with a warning, so the card's own flag and its expanded state differ.
    auto own = answer({line("L1", {{"talk", {item("VAH", "Minutes", "Minutes", "M", "unlimited", "3"), kMinutes}}})});
    auto talk = cards(build(*own)).at(0);
    EXPECT_FALSE(*talk->isAWarning) << "the headline is green";
    EXPECT_TRUE(talk->isExpanded) << "its warning line opens it";
    // The headline item is not repeated among the inner rows. With no pool on this card, the
    // message comes last.
    EXPECT_EQ(inside(*talk), (std::vector<std::string>{"divider", "spacer 15", "UsageLanding.OtherDataUsage | ",
                                                       "spacer 10", "Minutes | 400 / 500 (warning)", "spacer 10",
                                                       "UsageLanding.warningAlertPrefixusagelanding.talk. | -", "spacer 10"}));

    // A decimal allowance never gives a message; a card of one row has no inside.
    auto alone = answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2.5", "2.4")}}})});
    auto card = cards(build(*alone)).at(0);
    // 2.4 of 2.5 is 96 percent, so the card warns and opens although there is nothing inside it to
    // show.
    EXPECT_TRUE(*card->isAWarning);
    EXPECT_TRUE(card->isExpanded);
    EXPECT_FALSE(card->usageLineItemArray);
}

// The days left and the share of the bill period passed, on a virtual day.
struct PeriodCase {
    const char* name;
    // The cases use different hours on purpose: 08:00 on the first day still counts 30 days left,
    // and 23:00 on the last day counts 0.
    platform::TimePoint today;
    std::string start;
    std::string end;
    std::optional<std::string> daysLeft;  // none: no billing-cycle row
    // A share from 0 to 1, unlike the days left, which may go below zero. It is not checked when
    // no row is expected.
    double passed;
};

class BillingCycle : public UsageLandingViewModelBuilderTest, public ::testing::WithParamInterface<PeriodCase> {};

TEST_P(BillingCycle, TheBarStaysWithinTheBar) {
    const auto& c = GetParam();
    // Replaces the time set by SetUp, and has to come before build, which reads the clock.
    loop->clock()->setNow(c.today);
    // The empty object fills the place of the shared buckets so that the period can be given; line
    // leaves it out of the answer.
    auto page = build(*answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1")}}}, json::object(),
                                    {{"start", c.start}, {"end", c.end}})}));
    auto bar = progressRow(page);
    // Without a valid period there is no bar to look into, so the test ends once its absence is
    // confirmed.
    if (!c.daysLeft) {
        EXPECT_FALSE(bar);
        return;
    }
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->mainTitle, *c.daysLeft + "UsageLanding.DaysLeft.Suffix");
    ASSERT_TRUE(bar->graphValue);
    // A period that starts and ends on one day has a length of zero, and a plain division by it
    // would give NaN or infinity.
    EXPECT_TRUE(std::isfinite(*bar->graphValue));
    EXPECT_DOUBLE_EQ(*bar->graphValue, c.passed);
}

// On 20 January, 15 of 30 days have passed, which gives 0.5. On 1 January 34 days are left, more
// than the period's length, and the bar stays at 0; on 5 February the count is -1 and the bar
// stays at 1. For the period of one day the bar jumps from 0 the day before to 1 on the day. A
// month of 13 and the word "soon" are not dates, so no row is built.
INSTANTIATE_TEST_SUITE_P(
    Days, BillingCycle,
    ::testing::Values(
        PeriodCase{"HalfWayOnTheTwentieth", testsupport::utc(2026, 1, 20, 12), "2026-01-05", "2026-02-04", "15", 0.5},
        PeriodCase{"TheFirstDay", testsupport::utc(2026, 1, 5, 8), "2026-01-05", "2026-02-04", "30", 0.0},
        PeriodCase{"TheLastDay", testsupport::utc(2026, 2, 4, 23), "2026-01-05", "2026-02-04", "0", 1.0},
        PeriodCase{"BeforeThePeriodIsEmpty", testsupport::utc(2026, 1, 1), "2026-01-05", "2026-02-04", "34", 0.0},
        PeriodCase{"AfterThePeriodIsFull", testsupport::utc(2026, 2, 5), "2026-01-05", "2026-02-04", "-1", 1.0},
        PeriodCase{"APeriodOfOneDayIsFullOnItsDay", testsupport::utc(2026, 1, 20), "2026-01-20", "2026-01-20", "0",
                   1.0},
        PeriodCase{"APeriodOfOneDayIsEmptyBeforeIt", testsupport::utc(2026, 1, 19), "2026-01-20", "2026-01-20", "1",
                   0.0},
        PeriodCase{"AStartThatIsNoDateGivesNoRow", testsupport::utc(2026, 1, 20), "2026-13-45", "2026-02-04",
                   std::nullopt, 0.0},
        PeriodCase{"AnEndThatIsNoDateGivesNoRow", testsupport::utc(2026, 1, 20), "2026-01-05", "soon", std::nullopt,
                   0.0}),
    [](const auto& info) { return std::string(info.param.name); });

// A line whose bill period is not given, or lacks its first or its last day,
// has nothing to measure the cycle by: no billing-cycle row.
TEST_F(UsageLandingViewModelBuilderTest, APeriodWithoutItsStartOrItsEndGivesNoBillingCycleRow) {
    const std::pair<const char*, std::optional<json>> periods[] = {
        {"no period", std::nullopt},
        {"no start", json{{"end", "2026-02-04"}}},
        {"no end", json{{"start", "2026-01-05"}}},
    };
    for (const auto& [name, period] : periods) {
        // Names the period in any failure, since all three share the one check at the end of the
        // loop.
        SCOPED_TRACE(name);
        json entry = line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1")}}});
        if (period) {
            entry["billPeriod"] = *period;
        } else {
            // line always writes a period, so the key has to be removed to get an answer without
            // one.
            entry.erase("billPeriod");
        }
        EXPECT_FALSE(progressRow(build(*answer({entry}))));
    }
}

TEST_F(UsageLandingViewModelBuilderTest, TheDaysOfThePeriodAreCaptionedByMonthAndDay) {
    auto bar = progressRow(build(*answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1")}}})})));
    ASSERT_TRUE(bar);
    // The captions come from the period's dates, 2026-01-05 and 2026-02-04, with the day kept at
    // two digits.
    EXPECT_EQ(bar->leftTitle, "Jan 05");
    EXPECT_EQ(bar->rightTitle, "Feb 04");
    EXPECT_EQ(bar->style, veltroui::ListRowStyle::style0);
}

// Each id also makes up the item's title and address, so rows can be told apart by id alone. The
// section is decoded from JSON as a server's action list would be.
rizirara::ActionListEntity::Tab::Section section(const std::string& title, const std::vector<std::string>& ids) {
    json items = json::array();
    for (const auto& id : ids) {
        items.push_back({{"id", id}, {"title", id + " title"}, {"actionType", "internal"}, {"actionUri", "/usage/" + id}});
    }
    const json document = {{"title", title}, {"items", items}};
    return rizirara::ActionListEntity::Tab::Section(Decoder(document));
}

// Lists the ids in row order. The usage key message that closes a section appears as "0".
std::vector<std::string> rowIds(const veltroui::ListRowSection& section) {
    std::vector<std::string> ids;
    for (const auto& row : section.listRowItems) ids.push_back(row->id);
    return ids;
}

// The previous plan's row shows only when an item of the line ended inside
// the period; every section closes with the usage key message.
TEST_F(UsageLandingViewModelBuilderTest, ThePreviousPlansRowNeedsAnItemThatEnded) {
    // Both sections hold the previous plan's row, the second nothing else, which shows what
    // becomes of a section when its only item is dropped.
    const std::vector actions{section("This cycle", {"usagedetails", "PREVIOUS_USAGE"}), section("More", {"PREVIOUS_USAGE"})};
    auto plain = build(*answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1")}}})}), "L1", actions);
    // The action sections are the last two of the page, so they are counted from the end. The
    // check also keeps size() - 2, an unsigned value, from wrapping round.
    ASSERT_GE(plain.size(), 2u);
    // The section's title is shown in capitals.
    EXPECT_EQ(plain[plain.size() - 2].sectionName, "THIS CYCLE");
    EXPECT_EQ(rowIds(plain[plain.size() - 2]), (std::vector<std::string>{"usagedetails", "0"}));
    // The section stays on the page with just its closing message after its only action is left
    // out.
    EXPECT_EQ(rowIds(plain.back()), (std::vector<std::string>{"0"}));

    // It expired on 10 January, after the period began on the 5th and before the clock's 20
    // January. That brings the previous plan's row back although none of the item was used.
    json ended = item("CA", "Roaming", "Data", "H", "500", "0");
    ended["expirationDate"] = "2026-01-10";
    auto changed = build(*answer({line("L1", {{"data", {item("VH", "Data", "Data", "G", "2", "1"), ended}}})}), "L1",
                         actions);
    EXPECT_EQ(rowIds(changed[changed.size() - 2]), (std::vector<std::string>{"usagedetails", "PREVIOUS_USAGE", "0"}));
    // With the ended item left out, one item remains, and a card of a single row has no inner
    // list.
    EXPECT_EQ(cards(changed).at(0)->usageLineItemArray, std::nullopt) << "an ended item is no row of the card";
}

// A current line the answer does not hold: the line row and the action rows
// only, and the individual page view.
TEST_F(UsageLandingViewModelBuilderTest, ALineTheAnswerDoesNotHoldGetsNoCardsAndNoBar) {
    // The answer covers L2 while the current line is L1, which the account knows, so the line row
    // can still be built.
    auto page = build(*answer({line("L2", {{"data", {item("VH", "Data", "Data", "G", "2", "1")}}})}), "L1",
                      {section("This cycle", {"usagedetails"})});
    // One section holds the line row and the other the actions; nothing stands between them for
    // the missing usage.
    ASSERT_EQ(page.size(), 2u);
    EXPECT_EQ(rowIds(page[0]), (std::vector<std::string>{"SUBSCRIBER_MDN"}));
    EXPECT_EQ(page[0].listRowItems[0]->action, rizirara::Action::NAV);
    EXPECT_EQ(page[0].listRowItems[0]->actionURI, "Subscribers");
    EXPECT_TRUE(cards(page).empty());
    EXPECT_FALSE(progressRow(page));
    // The page view is reported even though there is no usage to show.
    EXPECT_EQ(presenter->individual, 1);
    EXPECT_EQ(presenter->shared, 0);
}

} // namespace usage_landing_view_model_builder_tests
} // namespace veltro
