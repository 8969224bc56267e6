/*
 * Configures alert-row cells directly, without a table, and checks the banner and background each
 * one ends up with. alertItem builds the rows and bannersIn counts the banners anywhere below the
 * cell, so a leftover from an earlier configuration is found even if alertView no longer points to
 * it.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/CarrierAlertView/ListRowAlertViewTableViewCell.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CarrierAlertView.hpp"

namespace list_row_alert_view_table_view_cell_tests {

using veltro::ListRowAlertViewItem;
using veltro::ListRowAlertViewTableViewCell;

// Walks the whole tree below the view and counts at every depth, because the banner need not be a
// direct child of the cell. The view passed in is not counted itself.
int bannersIn(const platform::View& view) {
    int count = 0;
    for (const auto& child : view.subviews()) {
        if (std::dynamic_pointer_cast<veltroui::CarrierAlertView>(child)) ++count;
        count += bannersIn(*child);
    }
    return count;
}

// An absent colour is passed on as absent, which leaves the choice of a default to the cell.
std::shared_ptr<ListRowAlertViewItem> alertItem(const std::string& title, std::optional<std::string> color) {
    ListRowAlertViewItem::AlertParams params;
    params.id = "alert";
    params.title = title;
    params.subTitle = title + " details";
    params.color = std::move(color);
    return ListRowAlertViewItem::make(std::move(params));
}

// A cell configured again (a table reusing it for another row) shows one
// banner, that of its latest row, never one more per configuration.
TEST(ListRowAlertViewTableViewCell, AReconfiguredCellShowsOneBannerForItsLatestRow) {
    auto cell = std::make_shared<ListRowAlertViewTableViewCell>();
    // The first row has its own title and a red background, so anything that survives the second
    // configuration shows up in the checks.
    cell->configure(alertItem("Payment due", "#ff0000"));
    cell->configure(alertItem("Autopay on", std::nullopt));
    EXPECT_EQ(bannersIn(*cell), 1);
    ASSERT_TRUE(cell->alertView());
    EXPECT_EQ(cell->alertView()->titleLabel()->text(), "Autopay on");
    EXPECT_EQ(cell->contentView()->backgroundColor(), veltroui::Colors::hexString("#ffffff", 1.0))
        << "no colour: white";
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);

    cell->prepareForReuse();
    // Reuse alone already removes the banner; the next configure has to build a new one, taking
    // the count from 0 to 1.
    EXPECT_EQ(bannersIn(*cell), 0);
    cell->configure(alertItem("Bill ready", "#00ff00"));
    EXPECT_EQ(bannersIn(*cell), 1);
    EXPECT_EQ(cell->contentView()->backgroundColor(), veltroui::Colors::hexString("#00ff00", 1.0));
}

// A row of another kind gets only the kit's configuration.
TEST(ListRowAlertViewTableViewCell, AnotherKindOfRowGetsNoBanner) {
    auto cell = std::make_shared<ListRowAlertViewTableViewCell>();
    // A plain ListRowItem is not a ListRowAlertViewItem, so the cell has no alert to show and
    // alertView stays null.
    cell->configure(veltroui::ListRowItem::make({.id = "plain", .title = std::string("Plain")}));
    EXPECT_EQ(bannersIn(*cell), 0);
    EXPECT_FALSE(cell->alertView());
}

} // namespace list_row_alert_view_table_view_cell_tests
