/*
 * Checks the device summary row, which shows a title and three pairs of due label and value. Items
 * come from one helper, and configuring a cell with them must write the texts and set the item's
 * style while leaving hidden and visible lines as they were. An item of a foreign kind must change
 * neither the cell nor itself.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/Utils.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/Cells/DeviceSummaryCell.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Order/ViewModels/DeviceSummaryRowItem.hpp"
#include "Platform/UI/ImageView.hpp"
#include "Platform/UI/Label.hpp"

namespace device_summary_cell_tests {

using veltro::DeviceSummaryCell;
using veltro::DeviceSummaryRowItem;

// The first label and value are parameters so that a test can pass empty texts; the other pairs
// are fixed. Style stays unset until a test or configure() sets it.
std::shared_ptr<DeviceSummaryRowItem> item(std::string label1 = "Due today", std::string value1 = "$10.00") {
    return DeviceSummaryRowItem::make({.id = "DEVICES",
                                       .title = "Your devices",
                                       .label1 = std::move(label1),
                                       .label2 = "First bill",
                                       .label3 = "Monthly",
                                       .value1 = std::move(value1),
                                       .value2 = "$20.00",
                                       .value3 = "$30.00",
                                       .template_ = "DEVICE_SUMMARY",
                                       .action = rizirara::Action::SELF,
                                       .actionURI = "summary"});
}

// Labels first, then values. The configuring test compares by position, so its expected list must
// keep this order: index 4, for example, is dueValue2 with "$20.00".
std::vector<std::shared_ptr<platform::Label>> dueLabels(const DeviceSummaryCell& cell) {
    return {cell.dueLabel1(), cell.dueLabel2(), cell.dueLabel3(), cell.dueValue1(), cell.dueValue2(), cell.dueValue3()};
}

TEST(DeviceSummaryCellTest, TheRowLoadsByNameAndItsItemKeepsItsArguments) {
    DeviceSummaryCell::registerNib();
    // Registration must come first, since the loader finds the row by its nib name. The cast fails
    // on a null view as well as on one of another class.
    EXPECT_TRUE(std::dynamic_pointer_cast<DeviceSummaryCell>(veltro::Utils::getViewFromNib(DeviceSummaryCell::kNibName)));
    auto row = item();
    EXPECT_EQ(row->title, "Your devices");
    EXPECT_EQ(row->dueLabel3Text, "Monthly");
    EXPECT_EQ(row->dueValue2Text, "$20.00");
    EXPECT_EQ(row->cellTemplate(), "DEVICE_SUMMARY");
    EXPECT_EQ(row->actionURI, "summary");
    EXPECT_FALSE(row->style);
}

// Configuration writes texts only: lines the screen hid stay hidden with the
// new text, empty texts leave empty lines, and the item takes the fourth style.
TEST(DeviceSummaryCellTest, ConfigurationWritesTextsAndLeavesVisibilityAlone) {
    auto cell = DeviceSummaryCell::make();
    // One label, one value and the icon are hidden before configuring, while dueLabel1 stays
    // visible as the counterexample.
    cell->dueLabel2()->setHidden(true);
    cell->dueValue3()->setHidden(true);
    cell->accessoryImageIcon()->setHidden(true);
    auto row = item();
    // Differs from the expected style3, so the later check proves an overwrite and not just a
    // default being filled in.
    row->style = veltroui::ListRowStyle::style6;
    cell->configure(row);
    EXPECT_EQ(cell->titleLabel()->text(), "Your devices");
    const std::vector<std::string> expected{"Due today", "First bill", "Monthly", "$10.00", "$20.00", "$30.00"};
    const auto labels = dueLabels(*cell);
    for (std::size_t i = 0; i < labels.size(); ++i) EXPECT_EQ(labels[i]->text(), expected[i]) << i;
    EXPECT_TRUE(cell->dueLabel2()->isHidden());
    EXPECT_TRUE(cell->dueValue3()->isHidden());
    EXPECT_FALSE(cell->dueLabel1()->isHidden());
    EXPECT_TRUE(cell->accessoryImageIcon()->isHidden());
    EXPECT_EQ(row->style, veltroui::ListRowStyle::style3);
    EXPECT_EQ(cell->item(), row);

    // Goes to the cell that already holds texts, so the empty results show that the old title and
    // amount were replaced. The missing title and the empty label both end up as "".
    auto empty = item("", "");
    empty->title.reset();
    cell->configure(empty);
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(cell->dueLabel1()->text(), "");
    EXPECT_FALSE(cell->dueValue1()->isHidden()) << "an empty line stays in its place";
}

TEST(DeviceSummaryCellTest, AnItemOfAnotherKindChangesNothing) {
    auto cell = DeviceSummaryCell::make();
    cell->titleLabel()->setText("kept");
    auto stranger = veltroui::ListRowItem::make({.id = "PLAIN", .title = std::string("Plain")});
    // A style other than the one configure() assigns, so that a change to the rejected item would
    // be seen.
    stranger->style = veltroui::ListRowStyle::style1;
    cell->configure(stranger);
    EXPECT_EQ(cell->titleLabel()->text(), "kept");
    EXPECT_EQ(stranger->style, veltroui::ListRowStyle::style1);
    EXPECT_EQ(cell->item(), nullptr);
}

} // namespace device_summary_cell_tests
