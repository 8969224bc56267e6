/*
 * Checks the payment history's cell: the texts and fonts it takes from a row item, when its
 * confirmation labels hide, and the sentence a screen reader speaks for it. Some tests show a row
 * through a table and its manager, so the cell is configured and displayed as part of a list;
 * others call the cell's own methods on a bare cell to control each step. Where a test changes the
 * cell by hand, it calls setCustomAccessibility afterwards and before reading the sentence or its
 * frame.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/App/Accessibility/LocalizedAccessibilityString.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow31DetailItem.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/PaymentActivityTVM.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/PaymentHistory/TableViewCell/PaymentHistoryTableViewCell.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/TableView.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "Platform/UI/Color.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace payment_history_table_view_cell_tests {

using Style = PaymentHistoryTableViewCellStyle;

// The payment history's table, 375 points wide, shown so that rows are laid
// out and displayed as on the screen.
struct PaymentTable {
    // Members are initialised in the order they are declared: the run loop is installed before any
    // view exists, and shown takes the table, so it has to stay below it.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 0});
    std::shared_ptr<PaymentActivityTVM> manager = std::make_shared<PaymentActivityTVM>();
    testsupport::ShownScreen shown{table};

    // Registers what a displayed row depends on, the font provider and the app's row cells, before
    // any row is shown. The manager gets its table before registerTableViewCell, which takes no
    // table as an argument.
    PaymentTable() {
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        AppListRowCells::registerAll();
        manager->setTableView(table);
        manager->registerTableViewCell();
    }
    // Hands the manager one unnamed section holding just this item, then reads the cell at the
    // first place. The result is null when that cell is of another class, so callers assert it
    // first.
    std::shared_ptr<PaymentHistoryTableViewCell> show(const std::shared_ptr<veltroui::ListRowItem>& item) {
        manager->displayActionListRow({veltroui::ListRowSection("", {item})});
        return std::dynamic_pointer_cast<PaymentHistoryTableViewCell>(table->cellForRow({0, 0}));
    }
};

// The amount is fixed at $95.00, which lets a test look for it in the spoken text. Passing nullopt
// as the style is not the same as leaving it out: leaving it out gives LightStyle, nullopt gives
// an item without a style.
std::shared_ptr<ListRow31DetailItem> row(std::optional<std::string> date, std::optional<std::string> method,
                                         std::optional<std::string> confirmation,
                                         std::optional<Style> style = Style::LightStyle) {
    return ListRow31DetailItem::make({.id = veltroui::ListRowCellIdentifier::LIST_ROW_PAYMENT_HISTORY.identifier,
                                      .paymentDateString = std::move(date),
                                      .paymentAmountString = "$95.00",
                                      .paymentNickname = std::move(method),
                                      .paymentConfirmationNumberString = std::move(confirmation),
                                      .cellstyle = style});
}

// Builds the expected sentence by filling the localized template's %@ marks from left to right.
// Each pass replaces the first mark still left, so once the date is in, the next find lands on the
// mark for the method. The template needs at least four marks, since find would otherwise return
// npos and replace would throw std::out_of_range. An argument that itself held %@ would be filled
// by the next pass.
std::string sentence(const std::string& date, const std::string& method, const std::string& caption,
                     const std::string& number) {
    std::string text = NSLocalizedAccessibilityString("Accessibility.PaymentActivity.Lbl");
    for (const auto* argument : {&date, &method, &caption, &number}) text.replace(text.find("%@"), 2, *argument);
    return text;
}

TEST(PaymentHistoryTableViewCell, AnAutopayPaymentIsMarkedInTheLightFontsAndSpokenWithItsMark) {
    PaymentTable table;
    auto cell = table.show(row("2/22/26", "Autopay card", "CNF-1", Style::LightStyleWithAutopay));
    ASSERT_TRUE(cell);
    // The item's date is the bare 2/22/26; the mark is added by the cell because of the autopay
    // style, and the sentence below has to carry it too.
    EXPECT_EQ(cell->dateLabel()->text(), "2/22/26 (Autopay)");
    EXPECT_EQ(cell->amountLabel()->text(), "$95.00");
    EXPECT_EQ(cell->nicknameLabel()->text(), "Autopay card");
    EXPECT_EQ(cell->dateLabel()->font(), veltroui::Fonts::lightXXLarge());
    EXPECT_EQ(cell->amountLabel()->font(), veltroui::Fonts::lightXXLarge());
    EXPECT_EQ(cell->nicknameLabel()->font(), veltroui::Fonts::lightRegular());
    // Plain black, not the kit's near-black text colour.
    EXPECT_EQ(cell->confirmationNumberLabel()->textColor(), platform::Color::black());

    const auto elements = cell->accessibilityElements();
    // The labels are grouped into two elements, the sentence first and the amount second, and the
    // order in the list is part of what is checked.
    ASSERT_EQ(elements.size(), 2u);
    EXPECT_EQ(elements[0], cell->paymentAccessibilityElement());
    EXPECT_EQ(elements[1], cell->amountLabel());
    EXPECT_EQ(elements[0]->accessibilityLabel(),
              sentence("2/22/26 (Autopay)", "Autopay card", cell->confirmationStaticLabel()->text(), "CNF-1"));
    EXPECT_EQ(elements[0]->accessibilityLabel().find("$95.00"), std::string::npos) << "the amount is its own element";
}

// The sentence's element covers the date, method and confirmation labels,
// hidden ones too, in the cell's space; the amount is not part of it.
TEST(PaymentHistoryTableViewCell, TheSentenceCoversTheLabelsItReads) {
    PaymentHistoryTableViewCell cell;
    cell.configure(row("2/22/26", "Autopay card", std::nullopt));
    ASSERT_TRUE(cell.confirmationNumberLabel()->isHidden());
    // No table lays out this bare cell, so the frames are given by hand, each in the space of its
    // own superview. The caption's x of 0 is therefore the left edge of the confirmation row, not
    // of the cell.
    cell.dateLabel()->setFrame({0, 0, 120, 30});
    cell.amountLabel()->setFrame({200, 0, 159, 30});
    cell.nicknameLabel()->setFrame({16, 40, 90, 18});
    cell.confirmationStaticLabel()->setFrame({0, 0, 80, 18});
    cell.confirmationNumberLabel()->setFrame({88, 0, 100, 18});
    // The date and the confirmation lie in rows of their own below the cell's content.
    auto dateRow = cell.dateLabel()->superview();
    auto confirmationRow = cell.confirmationNumberLabel()->superview();
    ASSERT_TRUE(dateRow && confirmationRow);
    dateRow->setFrame({16, 8, 343, 30});
    confirmationRow->setFrame({16, 62, 343, 18});
    const auto content = dateRow->superview()->frame();
    // Has to follow the setting of the frames, because the element's frame is worked out from
    // them.
    cell.setCustomAccessibility();
    const auto frame = cell.paymentAccessibilityElement()->frame();
    // Within the content, the date spans x 16 to 136 and y 8 to 38, the method x 16 to 106 and y
    // 40 to 58, the caption x 16 to 96 and the number x 104 to 204, both y 62 to 80. Together they
    // start at (16, 8) and measure 204 - 16 = 188 by 80 - 8 = 72. The content's origin is added to
    // reach the cell's space.
    EXPECT_EQ(frame, (platform::Rect{16 + content.x, 8 + content.y, 188, 72}));
}

// Each style has its fonts; items without a style, or of another kind, get
// the regular ones.
TEST(PaymentHistoryTableViewCell, EachStyleHasItsFonts) {
    struct Case {
        const char* name;
        std::shared_ptr<veltroui::ListRowItem> item;
        // Expected for the method, caption and number; the date and amount take the large one.
        platform::Font regular;
        platform::Font large;
    };
    const Case cases[] = {
        {"light", row("d", "m", "c", Style::LightStyle), veltroui::Fonts::lightRegular(),
         veltroui::Fonts::lightXXLarge()},
        {"thin", row("d", "m", "c", Style::ThinStyle), veltroui::Fonts::thinRegular(), veltroui::Fonts::thinXXLarge()},
        {"default", row("d", "m", "c", Style::DefaultStyle), veltroui::Fonts::regularRegular(),
         veltroui::Fonts::regularXXLarge()},
        {"no style", row("d", "m", "c", std::nullopt), veltroui::Fonts::regularRegular(),
         veltroui::Fonts::regularXXLarge()},
        {"another item", veltroui::ListRowItem::make({.id = "x"}), veltroui::Fonts::regularRegular(),
         veltroui::Fonts::regularXXLarge()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PaymentHistoryTableViewCell cell;
        // The light fonts are applied first, so the regular ones expected for an item without a
        // style, or of another kind, must come from the second call. A cell that ignored such
        // items would keep the light fonts and fail.
        cell.decorateCell(row("d", "m", "c", Style::LightStyle));
        cell.decorateCell(c.item);
        EXPECT_EQ(cell.dateLabel()->font(), c.large);
        EXPECT_EQ(cell.amountLabel()->font(), c.large);
        for (const auto& label : {cell.nicknameLabel(), cell.confirmationStaticLabel(), cell.confirmationNumberLabel()}) {
            EXPECT_EQ(label->font(), c.regular);
        }
    }
}

// The caption and number hide without a confirmation number and show again
// when the reused cell gets a payment with one; an item of another kind
// leaves the labels alone.
TEST(PaymentHistoryTableViewCell, TheConfirmationShowsOnlyWithANumberAlsoInAReusedCell) {
    PaymentHistoryTableViewCell cell;
    struct Step {
        std::shared_ptr<veltroui::ListRowItem> item;
        bool hidden;
        const char* number;
    };
    // The order matters, as each step starts from what the one before left in the same cell.
    // Hidden and shown alternate among the payments, and the last step follows a visible number
    // because it expects CNF-2 to stay. N/A counts as a number, while an empty string and nullopt
    // both hide the labels and leave no text.
    const Step steps[] = {
        {row("d", "m", ""), true, ""},
        {row("d", "m", "N/A"), false, "N/A"},
        {row("d", "m", std::nullopt), true, ""},
        {row("d", "m", "CNF-2"), false, "CNF-2"},
        {veltroui::ListRowItem::make({.id = "x"}), false, "CNF-2"},
    };
    for (std::size_t i = 0; i < std::size(steps); ++i) {
        SCOPED_TRACE(i);
        cell.configure(steps[i].item);
        EXPECT_EQ(cell.confirmationNumberLabel()->isHidden(), steps[i].hidden);
        EXPECT_EQ(cell.confirmationStaticLabel()->isHidden(), steps[i].hidden);
        EXPECT_EQ(cell.confirmationNumberLabel()->text(), steps[i].number);
    }
}

// Missing texts are spoken as unknown (the caption as nothing); a masked card
// is spoken with the words for its last digits; each call replaces the element.
TEST(PaymentHistoryTableViewCell, TheSpokenSentenceFillsGapsAndReadsMaskedCards) {
    const auto unknown = NSLocalizedAccessibilityString("Accessibility.DefaultUnknownValue.Lbl");
    const auto ending = NSLocalizedAccessibilityString("Accessibility.CardNumberEndingWith.Lbl");
    PaymentTable table;
    // An absent date and an empty method or number count alike as gaps, so all three places get
    // the unknown text.
    auto cell = table.show(row(std::nullopt, "", ""));
    ASSERT_TRUE(cell);
    auto first = cell->paymentAccessibilityElement();
    ASSERT_TRUE(first);
    EXPECT_EQ(first->accessibilityLabel(), sentence(unknown, unknown, cell->confirmationStaticLabel()->text(), unknown));

    cell->configure(row("1/5/26", "Visa ****1111", "CNF-3"));
    cell->setCustomAccessibility();
    // The old element is still held by first, so a new one cannot reuse its address and the
    // comparison is reliable.
    EXPECT_NE(cell->paymentAccessibilityElement(), first);
    // Only the last asterisk gives way to the ending words: Visa ****1111 is spoken as Visa ***,
    // then the words, then 1111.
    EXPECT_EQ(cell->paymentAccessibilityElement()->accessibilityLabel(),
              sentence("1/5/26", "Visa ***" + ending + "1111", cell->confirmationStaticLabel()->text(), "CNF-3"));
    // A method name without asterisks goes into the sentence unchanged.
    cell->configure(row("1/5/26", "Household checking", "CNF-3"));
    cell->setCustomAccessibility();
    EXPECT_EQ(cell->paymentAccessibilityElement()->accessibilityLabel(),
              sentence("1/5/26", "Household checking", cell->confirmationStaticLabel()->text(), "CNF-3"));
    // Renewing the sentence replaces the old elements instead of adding to them, so after two more
    // calls there are still two.
    EXPECT_EQ(cell->accessibilityElements().size(), 2u);
}

} // namespace payment_history_table_view_cell_tests
} // namespace veltro
