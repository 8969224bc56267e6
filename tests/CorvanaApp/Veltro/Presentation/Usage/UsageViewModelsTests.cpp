/*
 * Checks two models behind the usage pages with rows and buckets made by hand. UsageViewModel
 * picks rows by group and flags and finds a group's worst status; SharedUsageSubscriberViewModel
 * pairs a line's shared items with its own use when it is constructed, and getUsageCategory then
 * looks up the stored pairs.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Veltro/Presentation/Usage/SharedUsageSubscriberViewModel.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageViewModel.hpp"
#include "Rizirara/Domain/Usage/UsageBucket.hpp"
#include "Rizirara/Domain/Usage/UsageCategoryEntity.hpp"

namespace veltro {
namespace usage_view_models_tests {

using nlohmann::json;

std::shared_ptr<UsageRowViewModel> row(const std::string& group, UsageStatus status, bool footer = false,
                                       bool expiring = false) {
    return std::make_shared<UsageRowViewModel>(UsageRowViewModel::Params{
        .usageGroupName = group, .usageStatus = status, .isFooter = footer, .isExpired = expiring});
}

// Rows by exact group name and flags; the worst status of a group, whatever
// its rows' flags.
TEST(UsageViewModel, RowsOfAGroupAndItsWorstStatus) {
    UsageViewModel model;
    // Kept in a variable so that the filtered result can be compared with this very row by
    // pointer.
    const auto expiring = row("text", UsageStatus::warning, false, true);
    model.usageRowList = {row("data", UsageStatus::green), row("data", UsageStatus::warning),
                          row("talk", UsageStatus::critical, true), expiring, row("text", UsageStatus::green),
                          row("data", UsageStatus::critical)};
    // The first flag asks for expiring rows and the second for footers. Both must match exactly:
    // with both false, flagged rows are left out.
    EXPECT_EQ(model.getUsageGroupLineItems("data", false, false).size(), 3u);
    EXPECT_TRUE(model.getUsageGroupLineItems("Data", false, false).empty()) << "letter case counts";
    // The only talk row is a footer, so it is found only when footers are asked for.
    EXPECT_TRUE(model.getUsageGroupLineItems("talk", false, false).empty());
    EXPECT_EQ(model.getUsageGroupLineItems("talk", false, true).size(), 1u);
    EXPECT_EQ(model.getUsageGroupLineItems("text", true, false),
              std::vector<std::shared_ptr<UsageRowViewModel>>{expiring}) << "the expiring rows apart";
    EXPECT_EQ(model.getUsageGroupLineItems("text", false, false).size(), 1u);
    EXPECT_EQ(model.getWorstUsageStatus("data"), UsageStatus::critical);
    EXPECT_EQ(model.getWorstUsageStatus("talk"), UsageStatus::critical) << "footers count";
    EXPECT_EQ(model.getWorstUsageStatus("text"), UsageStatus::warning) << "expiring rows count";
    // A group without rows counts as green.
    EXPECT_EQ(model.getWorstUsageStatus("roaming"), UsageStatus::green);
    // Removes the critical data row, the last in the list. The status then falls to the remaining
    // warning, so it follows the list as it stands at each call.
    model.usageRowList.pop_back();
    EXPECT_EQ(model.getWorstUsageStatus("data"), UsageStatus::warning);
}

// The expiration date is left out when not given, so an item without one matches only another
// without one.
json item(const std::string& code, const std::string& used, const std::optional<std::string>& expires = std::nullopt) {
    json value = {{"usageCategoryCode", code}, {"usedUnits", used}, {"soc", "PLAN"}};
    if (expires) value["expirationDate"] = *expires;
    return value;
}

std::shared_ptr<rizirara::UsageBucket> bucket(const std::string& key, const std::vector<json>& items) {
    return std::make_shared<rizirara::UsageBucket>(key, items);
}

// Each shared item pairs with the line's first bucket of its key and the
// first item there of the same code and expiration date.
TEST(SharedUsageSubscriberViewModel, PairsSharedItemsWithTheLinesOwnUse) {
    // The shared buckets come first, the line's own second. The roaming item ending on 10 January
    // finds only one ending on the 11th in the first data bucket; the match in the second data
    // bucket is not considered.
    SharedUsageSubscriberViewModel line(
        "L1", "555-555-0100",
        {bucket("data", {item("SD", "21.5"), item("CA", "3", "2026-01-10")}), bucket("talk", {item("SM", "90")}),
         bucket("text", {item("ST", "40")})},
        {bucket("data", {item("SD", "14"), item("CA", "1", "2026-01-11")}), bucket("data", {item("CA", "2", "2026-01-10")}),
         bucket("text", {json{{"usageCategoryCode", "ST"}}})});
    ASSERT_EQ(line.sharedUsageList.size(), 2u) << "no talk bucket of its own; the roaming ends another day";
    const auto& pooled = *line.sharedUsageList[0];
    EXPECT_EQ(pooled.usageBucketKey, "data");
    EXPECT_EQ(pooled.totalUsedUnits, "21.5");
    EXPECT_EQ(pooled.individualUsedUnits, "14");
    EXPECT_EQ(line.sharedUsageList[1]->usageBucketKey, "text") << "a line that used none of the pool still has its entry";
    EXPECT_EQ(line.sharedUsageList[1]->totalUsedUnits, "40");
    // An unreported use stays absent and is not turned into "0".
    EXPECT_EQ(line.sharedUsageList[1]->individualUsedUnits, std::nullopt);

    auto own = rizirara::UsageCategoryEntity::fromDictionary(item("SD", "14"));
    // The item is decoded afresh, so the lookup goes by its contents, yet it returns the same
    // stored entry.
    EXPECT_EQ(line.getUsageCategory("data", *own), line.sharedUsageList[0]);
    // The bucket key must match as well: the same item under another key finds nothing.
    EXPECT_FALSE(line.getUsageCategory("talk", *own));
    own->soc.reset();
    EXPECT_FALSE(line.getUsageCategory("data", *own)) << "an absent plan code differs from a present one";
}

} // namespace usage_view_models_tests
} // namespace veltro
