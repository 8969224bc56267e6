/*
 * Checks what one payment-method cell shows once a row has been handed to it: its texts and image,
 * and then the check mark, selection style and accessibility traits. The rows are built in memory
 * and given straight to the cell, so no table, screen or service takes part. One test reuses a
 * single cell for two rows to catch leftovers, while the other makes a new cell per case and sets
 * its accessory beforehand.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowSelectPaymentDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/ImageView.hpp"

namespace select_payment_table_view_cell_tests {

using veltro::ListRowSelectPaymentDetailItem;
using veltro::SelectPaymentTableViewCell;
using veltroui::ListRowStyle;
using Accessory = platform::TableViewCell::AccessoryType;

// The expired flag changes two things together, the id and the third line of text. The style is
// passed on as it comes, so an empty optional yields a row without any style, which the "no style"
// case depends on.
std::shared_ptr<ListRowSelectPaymentDetailItem> paymentRow(std::optional<ListRowStyle> style, bool expired) {
    return ListRowSelectPaymentDetailItem::make({
        .id = expired ? "PAYMENT_METHOD_EXPIRED" : "PAYMENT_METHOD",
        .paymentImage = platform::Image::named("visa"),
        .style = style,
        .attributedTitle = platform::AttributedString("Everyday card"),
        .attributedSubTitle = platform::AttributedString("\u2022\u2022\u2022\u20221111"),
        .attributedSubsubTitle = expired ? std::optional(platform::AttributedString("Expired")) : std::nullopt,
    });
}

// A reused cell shows only its new row: the expired line of an earlier row
// does not stay behind.
TEST(SelectPaymentTableViewCellTest, AReusedCellKeepsNothingOfItsEarlierRow) {
    auto cell = std::make_shared<SelectPaymentTableViewCell>();
    cell->configure(paymentRow(ListRowStyle::style6, true));
    EXPECT_EQ(cell->expireLabel()->text(), "Expired");
    EXPECT_EQ(cell->cardLastFourLabel()->text(), "\u2022\u2022\u2022\u20221111");
    EXPECT_EQ(cell->cardImage()->image(), platform::Image::named("visa"));
    // Nothing but the id is given, so whatever text or image is still in the cell after the next
    // configure can only have come from the expired row.
    auto bare = ListRowSelectPaymentDetailItem::make({.id = "PAYMENT_METHOD"});
    cell->configure(bare);
    EXPECT_EQ(cell->expireLabel()->text(), "");
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(cell->cardLastFourLabel()->text(), "");
    EXPECT_FALSE(cell->cardImage()->image());
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
}

// The chosen style marks the row; the plain style takes a mark away; no
// style and a row of another kind leave it as it was. A screen reader hears a
// method as one of the list's choices, and the chosen one as picked.
TEST(SelectPaymentTableViewCellTest, OnlyTheChosenStyleCarriesTheCheckMark) {
    struct Case {
        const char* name;
        std::shared_ptr<veltroui::ListRowItem> item;
        Accessory before;
        Accessory after;
        bool choice;
        bool picked;
    };
    const Case cases[] = {
        {"chosen", paymentRow(ListRowStyle::style4, false), Accessory::none, Accessory::checkmark, true, true},
        {"plain", paymentRow(ListRowStyle::style6, false), Accessory::checkmark, Accessory::none, true, false},
        {"no style", paymentRow(std::nullopt, false), Accessory::checkmark, Accessory::checkmark, true, false},
        {"another kind", veltroui::ListRowItem::make({.id = "X", .style = ListRowStyle::style6}), Accessory::checkmark,
         Accessory::checkmark, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto cell = std::make_shared<SelectPaymentTableViewCell>();
        // The accessory is set before configure so that a row that clears the mark differs from
        // one that leaves it alone. "plain" and "no style" both start with a check mark; the first
        // ends with none, the second keeps it. The row of another kind carries the same style6 as
        // "plain" and still keeps its mark, so the style alone does not decide.
        cell->setAccessoryType(c.before);
        cell->configure(c.item);
        cell->decorateCell(c.item);
        EXPECT_EQ(cell->accessoryType(), c.after);
        EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
        const auto traits = cell->accessibilityTraits();
        // The traits are a bit set, so each flag is masked out and tested by itself. A plain
        // payment row has the choice bit without the selected bit.
        EXPECT_EQ((traits & platform::AccessibilityTraits::choice) != 0, c.choice);
        EXPECT_EQ((traits & platform::AccessibilityTraits::selected) != 0, c.picked);
    }
}

} // namespace select_payment_table_view_cell_tests
