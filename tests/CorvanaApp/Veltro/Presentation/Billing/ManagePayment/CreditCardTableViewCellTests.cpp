/*
 * Configures wallet cells that already hold text, to see which labels an item replaces and which
 * it leaves alone. A card item fills the cell according to the fields it carries, with the expiry
 * wording chosen by the run loop's clock. An item of another kind changes no label, yet selection
 * is turned off either way.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowCreditCardDetailItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/ManagePayment/CreditCardTableViewCell.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "VeltroCommon/Shared/Utilities/LocalizedString.hpp"
#include "VeltroUICommon/Items/ListRowItem.hpp"

namespace credit_card_table_view_cell_tests {

using veltro::CreditCardTableViewCell;
using veltro::ListRowCreditCardDetailItem;
using SelectionStyle = platform::TableViewCell::SelectionStyle;

// A cell whose labels were filled by its user, as the wallet fills them.
std::shared_ptr<CreditCardTableViewCell> filledCell() {
    // Each value is chosen to differ from what configure would set, so both a change and a missing
    // change can be seen. The expiry line starts hidden, and selection starts on for the same
    // reason.
    auto cell = CreditCardTableViewCell::make();
    cell->titleLabel()->setText("Old title");
    cell->expiresLabel()->setText("Old expiry");
    cell->setExpiryLineShown(false);
    cell->primaryLabel()->setText("Old primary");
    cell->autopaylabel()->setText("Old autopay");
    cell->cardLastFourLabel()->setText("Old number");
    cell->setSelectionStyle(SelectionStyle::standard);
    return cell;
}

TEST(CreditCardTableViewCellTest, AnItemOfAnotherKindLeavesTheLabelsAndStillTurnsSelectionOff) {
    auto loop = platform::TestRunLoop::install();
    auto cell = filledCell();
    // A plain list row item, not a card detail item, so the cell has nothing to read from it and
    // keeps no detail item.
    cell->configure(veltroui::ListRowItem::make({.id = "OTHER"}));
    EXPECT_EQ(cell->titleLabel()->text(), "Old title");
    EXPECT_EQ(cell->expiresLabel()->text(), "Old expiry");
    EXPECT_EQ(cell->primaryLabel()->text(), "Old primary");
    EXPECT_EQ(cell->autopaylabel()->text(), "Old autopay");
    EXPECT_EQ(cell->cardLastFourLabel()->text(), "Old number");
    EXPECT_FALSE(cell->paymentMethodDetailItem());
    EXPECT_EQ(cell->selectionStyle(), SelectionStyle::none);
}

TEST(CreditCardTableViewCellTest, ACardItemFillsOnlyWhatItCarries) {
    // January 2027: "01/20" has gone by, "12/99" is to come.
    auto loop = platform::TestRunLoop::install(1'799'000'000.0);
    const std::string expires = veltro::getLocalizedString("ManagePayment.Expires.Title");
    const std::string expired = veltro::getLocalizedString("ManagePayment.Expired.Title");
    const std::string autopay = veltro::getLocalizedString("ManagePayment.AutopayTitle");
    struct Case {
        const char* name;
        std::optional<std::string> expirationDate;
        std::optional<bool> primary;
        std::string expiryText;
        bool expiryShown;
        std::string primaryText;
    };
    // The rows vary date and primary flag together. Without a date, both the expiry text and its
    // hidden state stay as they were. With one, the line is shown, and the clock picks the title:
    // 12/99 gives the expires title, 01/20 the expired one. The primary text is taken over only
    // when the flag is true; false and no value both leave the old text.
    const Case cases[] = {
        {"no date keeps the expiry line", std::nullopt, true, "Old expiry", false, "Primary"},
        {"a date to come", std::string("12/99"), false, expires + " 12/99", true, "Old primary"},
        {"a date gone by", std::string("01/20"), std::nullopt, expired + " 01/20", true, "Old primary"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new cell for each row, since a label that is left alone would otherwise still show the
        // previous row's text.
        auto cell = filledCell();
        int warned = 0;
        auto item = ListRowCreditCardDetailItem::make({.id = "PM-1",
                                                       .titleLabel = std::string("Visa-1111"),
                                                       .cardLastFour = std::string("4111111111111111"),
                                                       .expirationDate = c.expirationDate,
                                                       .primaryLabel = std::string("Primary"),
                                                       .primary = c.primary,
                                                       .warningBlock = [&warned] { ++warned; }});
        cell->configure(item);
        EXPECT_EQ(cell->paymentMethodDetailItem(), item);
        EXPECT_EQ(cell->titleLabel()->text(), "Visa-1111");
        EXPECT_EQ(cell->expiresLabel()->text(), c.expiryText);
        EXPECT_EQ(!cell->expiresLabel()->isHidden(), c.expiryShown);
        EXPECT_EQ(cell->primaryLabel()->text(), c.primaryText);
        EXPECT_EQ(cell->autopaylabel()->text(), autopay) << "the badge's text is set in every case";
        // The item carries all sixteen digits under cardLastFour, so the cell has to cut them
        // itself: 4111111111111111 becomes four bullets and 1111.
        EXPECT_EQ(cell->cardLastFourLabel()->text(), "\u2022\u2022\u2022\u20221111") << "never the whole number";
        EXPECT_EQ(cell->selectionStyle(), SelectionStyle::none);
        ASSERT_TRUE(cell->warningBlock());
        // Called by the test, so the count of 1 shows that the kept block is the item's own and
        // that configure hadn't already run it.
        cell->warningBlock()();
        EXPECT_EQ(warned, 1) << "kept from the item, not called by the cell";
    }
}

} // namespace credit_card_table_view_cell_tests
