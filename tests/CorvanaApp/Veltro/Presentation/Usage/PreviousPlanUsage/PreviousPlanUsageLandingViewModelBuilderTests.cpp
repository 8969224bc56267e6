#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/PreviousPlanUsage/PreviousPlanUsageLandingViewModelBuilder.hpp"
#include "Rizirara/Domain/Subscribers/SubscriberEntity.hpp"
#include "Rizirara/Domain/Usage/UsageEntity.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"

namespace previous_plan_usage_landing_view_model_builder_tests {

using nlohmann::json;
using veltro::getLocalizedString;

json item(const std::string& name, const std::string& used, const std::string& from, const std::string& to) {
    return {{"usageCategoryCode", "X"}, {"usageCategoryName", name}, {"usedUnits", used},
            {"effectiveDate", from},    {"expirationDate", to}};
}

std::shared_ptr<rizirara::UsageEntity> usage(json lines) {
    return rizirara::UsageEntity::fromDictionary(
        {{"plancode", "P"}, {"planname", "Plan"}, {"plantype", "SHARED"}, {"subscriberList", std::move(lines)}});
}

std::shared_ptr<rizirara::SubscriberEntity> line(const std::string& id, const std::string& mdn) {
    const json fields = {{"id", id}, {"ptn", mdn}, {"itemId", "ITEM-" + id}, {"nickName", "Line"}, {"modelName", "Phone"}, {"deviceType", "PHONE"}};
    return std::make_shared<rizirara::SubscriberEntity>(veltro::Decoder(fields));
}

// The page as one word per item: "-" a spacer with the separator line under
// it, "." one without, "=" a divider, then the heading and row texts.
std::vector<std::string> outline(const std::vector<veltroui::ListRowSection>& sections) {
    std::vector<std::string> out;
    for (const auto& section : sections) {
        for (const auto& item : section.listRowItems) {
            if (auto spacer = std::dynamic_pointer_cast<veltroui::ListRowSpacerItem>(item)) {
                out.push_back(spacer->showSeparator ? "-" : ".");
            } else if (std::dynamic_pointer_cast<veltroui::ListRowDividerItem>(item)) {
                out.push_back("=");
            } else if (item->id == "UsageRow") {
                out.push_back(item->displayTitle() + ": " + item->displaySubTitle());
            } else {
                out.push_back(item->id + " " + item->displayTitle());
            }
        }
    }
    return out;
}

std::string spanTitle(const std::string& from, const std::string& to) {
    return "PlanUsageSpan " + veltro::StringFormatting::format(getLocalizedString("PreviousUsage.PlanDateSpan"), {from, to});
}

// Spans by date; in each, a block per listed line that has rows there, in the
// lines' order, each block repeating the span title; categories in their fixed
// order, each followed by one spacer; the first block opens with a spacer
// only, later ones with a spacer and a divider. Rows of unlisted lines and of
// other categories never show; identical rows both do.
TEST(PreviousPlanUsageLandingViewModelBuilderTest, SpansThenLinesThenCategoriesInTheirOrder) {
    auto answer = usage(json::array({
        {{"subscriberId", "L1"},
         {"individualBuckets",
          {{"talk", json::array({item("Minutes", "48", "2019-02-10", "2019-03-09")})},
           {"data", json::array({item("High-speed data", "1.5", "2019-02-10", "2019-03-09"),
                                 item("High-speed data", "1.5", "2019-02-10", "2019-03-09"),
                                 item("Old data", "3", "2019-01-10", "2019-02-09")})},
           {"roaming", json::array({item("Roaming", "1", "2019-01-10", "2019-02-09")})}}}},
        {{"subscriberId", "L2"},
         {"individualBuckets", {{"text", json::array({item("Messages", "7", "2019-02-10", "2019-03-09")})}}}},
        {{"subscriberId", "GONE"},
         {"individualBuckets", {{"data", json::array({item("Unlisted", "9", "2019-02-10", "2019-03-09")})}}}},
    }));
    ASSERT_TRUE(answer);
    const auto sections = veltro::PreviousPlanUsageLandingViewModelBuilder().build(
        answer, {line("L2", "5555550101"), line("L1", "5555550100")});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_EQ(sections[0].sectionName, "");
    const std::string data = "UsageGroup " + getLocalizedString("UsageLanding.Data");
    const std::vector<std::string> expected = {
        // 01/10 - 02/09: only L1 has rows, and roaming is no category of the page.
        "-", spanTitle("01/10", "02/09"), "SubscriberHeader 555-555-0100", "-", "=",
        "-", data, "-", "Old data: 3", "-",
        // 02/10 - 03/09: L2 first, as the lines are listed.
        "-", "=", "-", spanTitle("02/10", "03/09"), "SubscriberHeader 555-555-0101", "-", "=",
        "-", "UsageGroup " + getLocalizedString("UsageLanding.Text"), "-", "Messages: 7", "-",
        "-", "=", "-", spanTitle("02/10", "03/09"), "SubscriberHeader 555-555-0100", "-", "=",
        "-", data, "-", "High-speed data: 1.5", "High-speed data: 1.5", "-",
        "-", "UsageGroup " + getLocalizedString("UsageLanding.Talk"), "-", "Minutes: 48", "-",
    };
    EXPECT_EQ(outline(sections), expected);

    for (const auto& item : sections[0].listRowItems) {
        SCOPED_TRACE(item->id);
        EXPECT_EQ(item->action, rizirara::Action::NONE);
        if (item->id == "UsageRow") {
            EXPECT_EQ(item->cellTemplate(), veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier);
            EXPECT_EQ(item->style, veltroui::ListRowStyle::style1);
        } else if (!item->id.empty() && item->cellTemplate() == veltroui::ListRowCellIdentifier::LIST_ROW_CELL_01.identifier) {
            EXPECT_EQ(item->style, veltroui::ListRowStyle::style1);
        }
    }
}

// A row without a name or amount is still listed, its missing text empty.
TEST(PreviousPlanUsageLandingViewModelBuilderTest, ARowWithoutNameStillShows) {
    json nameless = item("x", "2", "2019-01-10", "2019-02-09");
    nameless.erase("usageCategoryName");
    const auto sections = veltro::PreviousPlanUsageLandingViewModelBuilder().build(
        usage(json::array({{{"subscriberId", "L1"}, {"individualBuckets", {{"data", json::array({nameless})}}}}})),
        {line("L1", "5555550100")});
    std::shared_ptr<veltroui::ListRowItem> row;
    for (const auto& item : sections[0].listRowItems) {
        if (item->id == "UsageRow") row = item;
    }
    ASSERT_TRUE(row);
    EXPECT_FALSE(row->attributedTitle);
    EXPECT_EQ(row->displaySubTitle(), "2");
}

TEST(PreviousPlanUsageLandingViewModelBuilderTest, NothingToListGivesOneEmptySection) {
    const auto sections =
        veltro::PreviousPlanUsageLandingViewModelBuilder().build(usage(json::array()), {line("L1", "5555550100")});
    ASSERT_EQ(sections.size(), 1u);
    EXPECT_TRUE(sections[0].listRowItems.empty());
}

} // namespace previous_plan_usage_landing_view_model_builder_tests
