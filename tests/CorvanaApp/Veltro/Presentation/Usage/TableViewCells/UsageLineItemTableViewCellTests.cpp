/*
 * Feeds usage rows to a line item cell and checks the look that comes out: texts, font weight,
 * status dot, title spacing and colours. The parameterised test gives a new cell one row per case,
 * so each case shows how the warning, critical and bold flags combine with the row's style. The
 * later tests configure one cell several times, as a table does when it reuses cells, and check
 * that spacing and dot follow the latest row. Each test installs a run loop first, then builds the
 * cell, wakes it and configures it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageLineItemTableViewCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/UsageLanding/UsageLineItemViewModel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

namespace veltro {
namespace usage_line_item_table_view_cell_tests {

// A line's look from its flags and style; the style step comes last.
struct LookCase {
    const char* name;
    std::optional<bool> warning;
    std::optional<bool> critical;
    std::optional<bool> bold;
    std::optional<UsageCellStyle> style;
    // Expected of the title and the value alike; both labels carry the same weight.
    platform::FontWeight weight;
    // Whether a dot shows at all; its colour is not part of these cases.
    bool dot;
    double top;
};

class UsageLineItemLooks : public ::testing::TestWithParam<LookCase> {};

TEST_P(UsageLineItemLooks, FontDotAndSpacing) {
    // Held in a local so that the loop lives as long as the cell under test, even though no line
    // here runs it.
    auto loop = platform::TestRunLoop::install();
    const auto& c = GetParam();
    auto cell = std::make_shared<UsageLineItemTableViewCell>();
    // The cell is built directly rather than loaded from a nib, so the wake-up call has to be made
    // by hand before the first configure.
    cell->awakeFromNib();
    auto item = UsageLineItemViewModel::make({.itemName = std::string("Minutes"),
                                              .itemValue = std::string("400 / 500"),
                                              .isAWarning = c.warning,
                                              .isCritical = c.critical,
                                              .isDisplayedBold = c.bold,
                                              .usageStyle = c.style});
    cell->configure(item);
    EXPECT_EQ(cell->titleLabel()->text(), "Minutes");
    EXPECT_EQ(cell->valueLabel()->text(), "400 / 500");
    EXPECT_EQ(cell->titleLabel()->font().weight, c.weight);
    EXPECT_EQ(cell->valueLabel()->font().weight, c.weight);
    EXPECT_EQ(!cell->dotImage()->isHidden(), c.dot);
    EXPECT_EQ(cell->titleTopConstraint(), c.top);
}

using W = platform::FontWeight;
using S = UsageCellStyle;
// Taken from the cell's own constant, so a changed default spacing moves these expectations with
// it; the large top space case alone expects a literal, 15.
constexpr double kTop = UsageLineItemTableViewCell::kTitleTop;

// Where flags and style disagree, the style decides the weight but leaves the dot: critical alone
// gives semibold and a dot, critical with LIGHT gives light and still a dot. With both flags set,
// warning wins and the weight stays regular. The case names become part of the test names, so
// GoogleTest needs them unique and free of spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Rows, UsageLineItemLooks,
    ::testing::Values(LookCase{"Plain", std::nullopt, std::nullopt, std::nullopt, std::nullopt, W::regular, false, kTop},
                      LookCase{"WarningAndCriticalShowTheWarningDotOnly", true, true, std::nullopt, std::nullopt,
                               W::regular, true, kTop},
                      LookCase{"CriticalIsSemibold", false, true, false, S::DEFAULT, W::semibold, true, kTop},
                      LookCase{"LightWinsOverCritical", false, true, std::nullopt, S::LIGHT, W::light, true, kTop},
                      LookCase{"LightWinsOverBold", std::nullopt, std::nullopt, true, S::LIGHT, W::light, false, kTop},
                      LookCase{"BoldStyleWithoutTheFlag", std::nullopt, std::nullopt, false, S::BOLD, W::semibold,
                               false, kTop},
                      LookCase{"LargeTopSpace", std::nullopt, std::nullopt, std::nullopt, S::LARGE_TOP_SPACE, W::regular,
                               false, 15}),
    [](const auto& info) { return std::string(info.param.name); });

// A reused cell gets the spacing of its new row back; BLACK sets white on black text.
TEST(UsageLineItemTableViewCell, AReusedCellStartsFromItsOwnSpacing) {
    auto loop = platform::TestRunLoop::install();
    auto cell = std::make_shared<UsageLineItemTableViewCell>();
    cell->awakeFromNib();
    // BLACK comes first because it moves all three constraints, to 0, 0 and 52; a plain row bound
    // first would leave nothing to restore.
    cell->configure(UsageLineItemViewModel::make({.itemName = std::string("a"), .usageStyle = S::BLACK}));
    EXPECT_EQ(cell->titleTopConstraint(), 0);
    EXPECT_EQ(cell->titleBottomConstraint(), 0);
    EXPECT_EQ(cell->titleLeadingConstraint(), 52);
    EXPECT_EQ(cell->backgroundColor(), platform::Color::white());
    EXPECT_EQ(cell->titleLabel()->textColor(), platform::Color::black());
    cell->configure(UsageLineItemViewModel::make({.itemName = std::string("b")}));
    EXPECT_EQ(cell->titleTopConstraint(), UsageLineItemTableViewCell::kTitleTop);
    EXPECT_EQ(cell->titleBottomConstraint(), UsageLineItemTableViewCell::kTitleBottom);
    EXPECT_EQ(cell->titleLeadingConstraint(), UsageLineItemTableViewCell::kTitleLeading);
}

// A cell configured again (its table reloaded each time the tab shows)
// holds one dot of its row's colour, not one more for every configuring.
TEST(UsageLineItemTableViewCell, ConfiguredAgainItHoldsOneDotOfItsRowsColour) {
    auto loop = platform::TestRunLoop::install();
    auto cell = std::make_shared<UsageLineItemTableViewCell>();
    cell->awakeFromNib();
    const auto warning = UsageLineItemViewModel::make({.itemName = std::string("Data"), .isAWarning = true});
    const auto critical = UsageLineItemViewModel::make({.itemName = std::string("Data"), .isCritical = true});
    // The same row three times: a configure that added a dot without removing the last would leave
    // three subviews.
    for (const auto& item : {warning, warning, warning}) cell->configure(item);
    // Has to stop the test on failure, since front() on an empty list is undefined.
    ASSERT_EQ(cell->dotImage()->subviews().size(), 1u);
    const auto yellow = cell->dotImage()->subviews().front()->backgroundColor();
    ASSERT_TRUE(yellow);
    EXPECT_EQ(yellow->red, 1.0);
    EXPECT_GT(yellow->green, 0.5) << "yellow, not orange or red";
    EXPECT_EQ(yellow->blue, 0.0);
    // Going from warning to critical on the same cell must change the colour and still leave a
    // single dot.
    cell->configure(critical);
    ASSERT_EQ(cell->dotImage()->subviews().size(), 1u);
    EXPECT_EQ(cell->dotImage()->subviews().front()->backgroundColor(), platform::Color::systemRed());
    // The dot lies within the room kept for it, not over the name beside it.
    const auto dot = cell->dotImage()->subviews().front()->frame();
    // The dot's frame is in the coordinates of the view that holds it, so the room runs from 0 to
    // the hinted width and height. Both hints are optional and are checked before being read.
    const auto& room = cell->dotImage()->layoutHints();
    ASSERT_TRUE(room.width && room.height);
    EXPECT_GE(dot.x, 0);
    EXPECT_GE(dot.y, 0);
    EXPECT_LE(dot.maxX(), *room.width);
    EXPECT_LE(dot.maxY(), *room.height);
    // A row with neither flag hides the dot's view, so the critical dot of the row before cannot
    // show through.
    cell->configure(UsageLineItemViewModel::make({.itemName = std::string("Minutes")}));
    EXPECT_TRUE(cell->dotImage()->isHidden());
}

} // namespace usage_line_item_table_view_cell_tests
} // namespace veltro
