/*
 * Binds progress graph items to a cell and reads back the bar's progress, its corner radius, the
 * labels and the spoken text. One test covers how an item's values and style reach the views, the
 * other what a reused cell shows when the next item lacks a share.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowProgressGraphItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Usage/TableViewCells/UsageProgressGraphTableViewCell.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/ProgressView.hpp"

namespace veltro {
namespace usage_progress_graph_table_view_cell_tests {

// The bar shows the item's share and reads its three texts as one label; only
// the builder's style rounds the bar.
TEST(UsageProgressGraphTableViewCell, TheBarAndItsSpokenLabel) {
    auto loop = platform::TestRunLoop::install();
    auto cell = std::make_shared<UsageProgressGraphTableViewCell>();
    // No right title is given, so the right label must be empty and the spoken label ends straight
    // after "to ".
    cell->configure(ListRowProgressGraphItem::make({.mainTitle = std::string("15 days left"),
                                                    .leftTitle = std::string("Jan 05"),
                                                    .graphValue = 0.5,
                                                    .style = veltroui::ListRowStyle::style0}));
    // Shares such as 0.5 and 0.25 have exact binary forms, so comparing them for equality is
    // reliable.
    EXPECT_EQ(cell->progressView()->progress(), 0.5);
    EXPECT_EQ(cell->rightLabel()->text(), "");
    EXPECT_TRUE(cell->isAccessibilityElement());
    // The three texts in order, an empty one where a text is missing.
    EXPECT_EQ(cell->accessibilityLabel(), "15 days left, bill period from Jan 05 to ");
    EXPECT_EQ(cell->progressView()->cornerRadius(), 3);

    // A second, new cell, so that a radius of 0 comes from style1 on its own and does not depend
    // on undoing the 3 set by style0.
    auto plain = std::make_shared<UsageProgressGraphTableViewCell>();
    plain->configure(ListRowProgressGraphItem::make({.graphValue = 0.25, .style = veltroui::ListRowStyle::style1}));
    EXPECT_EQ(plain->progressView()->progress(), 0.25);
    EXPECT_EQ(plain->progressView()->cornerRadius(), 0) << "another style keeps square ends";
}

// An item without a graph value has to reset the bar: after 0.5 the second binding must give 0.0,
// while the top label takes the new title. Leaving the progress untouched when the value is
// missing would show the earlier row's half-full bar.
TEST(UsageProgressGraphTableViewCell, AReusedCellDoesNotKeepTheLastRowsShare) {
    auto loop = platform::TestRunLoop::install();
    auto cell = std::make_shared<UsageProgressGraphTableViewCell>();
    cell->configure(ListRowProgressGraphItem::make({.mainTitle = std::string("15 days left"), .graphValue = 0.5}));
    cell->configure(ListRowProgressGraphItem::make({.mainTitle = std::string("No cycle")}));
    EXPECT_EQ(cell->progressView()->progress(), 0.0);
    EXPECT_EQ(cell->topLabel()->text(), "No cycle");
}

} // namespace usage_progress_graph_table_view_cell_tests
} // namespace veltro
