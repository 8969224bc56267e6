/*
 * Checks the two parts that turn a usage answer into data for the previous plan usage page: the
 * ordered collection of plan periods, and the view model that makes rows and fills such a
 * collection. The first tests add date texts directly; the later ones build a usage entity from
 * JSON, pass it to the view model and compare its rows and periods as plain values. Nothing here
 * needs a screen, a server or an event loop.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpan.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PlanUsageSpanHash.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageRowViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousUsageViewModel.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"

namespace previous_usage_view_model_tests {

using nlohmann::json;
using veltro::PlanUsageSpanHash;
using veltro::PreviousUsageViewModel;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// Reduces the spans to their original texts, so a failed comparison prints readable dates and not
// pointers.
Pairs ordered(const PlanUsageSpanHash& spans) {
    Pairs out;
    for (const auto& span : spans.getOrdered()) out.emplace_back(span->startDateString, span->endDateString);
    return out;
}

// The periods come out by start, then end, earliest first, whatever order
// they were added in; a pair already present or not made of dates changes nothing.
TEST(PlanUsageSpanHashTest, PeriodsComeOutOnceEachByStartThenEnd) {
    struct Case {
        const char* name;
        Pairs added;
        Pairs expected;
    };
    const std::vector<Case> cases = {
        {"later start after, same start by end",
         {{"2019-02-10", "2019-03-09"}, {"2019-01-10", "2019-02-09"}, {"2019-01-10", "2019-01-31"}},
         {{"2019-01-10", "2019-01-31"}, {"2019-01-10", "2019-02-09"}, {"2019-02-10", "2019-03-09"}}},
        {"the same texts twice", {{"2019-01-10", "2019-02-09"}, {"2019-01-10", "2019-02-09"}},
         {{"2019-01-10", "2019-02-09"}}},
        {"equal start and end: the one added later goes after",
         {{"2019-01-10", "2019-02-09"}, {"2019-01-01", "2019-01-31"}, {"2019-01-10", "2019-02-09"}},
         {{"2019-01-01", "2019-01-31"}, {"2019-01-10", "2019-02-09"}}},
        {"texts that are no dates", {{"2019-01-10", "soon"}, {"01/10/2019", "2019-02-09"}, {"", ""}}, {}},
        {"years count, not only month and day", {{"2020-01-05", "2020-01-31"}, {"2019-12-05", "2020-01-04"}},
         {{"2019-12-05", "2020-01-04"}, {"2020-01-05", "2020-01-31"}}},
    };
    // Each case gets a new collection, so periods from one case cannot affect the order or
    // duplicates of the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PlanUsageSpanHash spans;
        for (const auto& [start, end] : c.added) spans.add(start, end);
        EXPECT_EQ(ordered(spans), c.expected);
    }
}

TEST(PlanUsageSpanHashTest, ASpanKeepsItsTextsAndReadsThemAsDates) {
    auto span = veltro::PlanUsageSpan::make("2019-01-10", "2019-02-09");
    ASSERT_TRUE(span);
    EXPECT_LT(span->startDate, span->endDate);
    EXPECT_EQ(span->startDateString, "2019-01-10");
    // make() returns null for a text that has the right shape but names no real date, not only for
    // free text.
    EXPECT_FALSE(veltro::PlanUsageSpan::make("2019-01-10", "2019-13-01")) << "no thirteenth month";
}

// A std::nullopt leaves the key out of the JSON altogether, which is different from an unreadable
// text. The defaults put an item in the period 2019-01-10 to 2019-02-09 unless a test says
// otherwise.
json item(const std::string& name, const std::optional<std::string>& unit, const std::optional<std::string>& used,
          const std::optional<std::string>& from = "2019-01-10", const std::optional<std::string>& to = "2019-02-09") {
    json out = {{"usageCategoryCode", "VH"}, {"usageCategoryName", name}};
    if (unit) out["unitOfMeasure"] = *unit;
    if (used) out["usedUnits"] = *used;
    if (from) out["effectiveDate"] = *from;
    if (to) out["expirationDate"] = *to;
    return out;
}

// The plan fields are fixed filler for building the entity; the tests vary only the subscriber
// list.
std::shared_ptr<rizirara::UsageEntity> usage(json lines) {
    return rizirara::UsageEntity::fromDictionary(
        {{"plancode", "P"}, {"planname", "Plan"}, {"plantype", "SHARED"}, {"subscriberList", std::move(lines)}});
}

// Holds the row's texts by value so that whole lists can be compared with ==. The optionals keep a
// missing text distinct from an empty one.
struct RowText {
    std::string group;
    std::string line;
    std::optional<std::string> label;
    std::optional<std::string> data;
    friend bool operator==(const RowText&, const RowText&) = default;
};

// Keeps the model's order, so the comparison also checks that rows follow the answer.
std::vector<RowText> rows(const PreviousUsageViewModel& model) {
    std::vector<RowText> out;
    for (const auto& row : model.previousUsageRowList) {
        out.push_back({row->usageGroupName, row->subscriberId, row->labelString, row->dataString});
    }
    return out;
}

// One row per dated item of each line's own buckets, in answer order, with
// the amount and its localised unit; shared buckets and undated or unused
// items give nothing.
TEST(PreviousUsageViewModelTest, EachDatedItemOfALinesOwnBucketsGivesARowWithItsUnit) {
    const std::string gb = veltro::getLocalizedString("UsageLanding.GB");
    // Of the six data items three give rows: "Undated" has no start, "Unexpiring" no end and
    // "Unused" no amount. With one row each for talk and text, that makes the five expected below.
    auto answer = usage(json::array({
        {{"subscriberId", "L1"},
         {"sharedBuckets", {{"data", json::array({item("Shared data", "G", "9")})}}},
         {"individualBuckets",
          {{"data", json::array({item("High-speed data", "G", "1.5"), item("No unit", std::nullopt, "1.5"),
                                 item("Minutes unit", "M", "1.5"), item("Undated", "G", "2", std::nullopt),
                                 item("Unexpiring", "G", "2", "2019-01-10", std::nullopt),
                                 item("Unused", "G", std::nullopt)})},
           {"talk", json::array({item("Minutes", "M", "48", "2019-02-10", "2019-03-09")})}}}},
        {{"subscriberId", "L2"}, {"individualBuckets", {{"text", json::array({item("Messages", "S", "7")})}}}},
    }));
    ASSERT_TRUE(answer);
    const PreviousUsageViewModel model(answer);
    // A unit key that is absent gives "1.5" alone, while the units M and S give the amount with a
    // trailing space, as the separator is added even though their unit text is empty here.
    const std::vector<RowText> expected = {
        {"data", "L1", "High-speed data", "1.5 " + gb},
        {"data", "L1", "No unit", "1.5"},
        {"data", "L1", "Minutes unit", "1.5 "},
        {"talk", "L1", "Minutes", "48 "},
        {"text", "L2", "Messages", "7 "},
    };
    EXPECT_EQ(rows(model), expected);
    // The five rows share two periods: the three data rows and the message fall in the first, and
    // the minutes in the second.
    EXPECT_EQ(ordered(model.planUsageSpan()), (Pairs{{"2019-01-10", "2019-02-09"}, {"2019-02-10", "2019-03-09"}}));
}

// Dates that do not read still give the row, but no period for it.
TEST(PreviousUsageViewModelTest, AnItemWithUnreadableDatesGivesARowButNoPeriod) {
    // Both date texts are present here, which is enough for a row; an item whose date key is
    // missing gives none.
    const PreviousUsageViewModel model(usage(json::array(
        {{{"subscriberId", "L1"},
          {"individualBuckets", {{"data", json::array({item("Odd", std::nullopt, "1", "Jan 10", "Feb 9")})}}}}})));
    EXPECT_EQ(model.previousUsageRowList.size(), 1u);
    EXPECT_TRUE(model.planUsageSpan().getOrdered().empty());
}

TEST(PreviousUsageViewModelTest, AnAnswerWithoutLinesGivesNothing) {
    // Covers an answer with an empty subscriber list and no answer at all: the model accepts a
    // null entity and stays empty.
    for (const auto& answer : {usage(json::array()), std::shared_ptr<rizirara::UsageEntity>()}) {
        const PreviousUsageViewModel model(answer);
        EXPECT_TRUE(model.previousUsageRowList.empty());
        EXPECT_TRUE(model.planUsageSpan().getOrdered().empty());
    }
}

} // namespace previous_usage_view_model_tests
