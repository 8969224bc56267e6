/*
 * Drives two kinds of table row cell, a tooltip row and a disclaimer row, through a table fixture
 * and simulated taps. In each test a row item goes in through the table, the cell that comes out
 * is inspected, and counters captured by the callbacks show which callback ran and how often.
 * Several tests then show a second row in the same table, so that the table hands back the same
 * cell and leftovers of the earlier row would be seen. The cells must be registered before a table
 * shows them, which is why each test starts with that call.
 */
#include "../../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRow29DetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowDisclaimerItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/AccessibilityContainerView.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/DisclaimerCell/ListRowDisclaimerCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell11.hpp"
#include "Ornamentable/FontStyle.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TextView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "VeltroUICommon/Style/Fonts.hpp"

#include <gtest/gtest.h>

namespace veltro {
namespace tooltip_and_disclaimer_cells_tests {

using I = veltroui::ListRowCellIdentifier;
using platform::UIDriver;
using list_row_table_fixture::ListRowTable;

// One row of the table-driven test. An empty optional means the item is made without that text,
// which is not the same as an empty string; the name goes into the failure trace.
struct TooltipCase {
    std::string name;
    std::optional<std::string> title;
    std::optional<std::string> buttonTitle;
    bool withCallback;
};

// The row's text in white in the regular font, the button's title in both
// states with the yellow tooltip image, one button for the assistive
// technology named after the text; the button runs the row's callback.
TEST(ListRowTableViewCell11, ShowsATooltipRowAndRunsItsCallback) {
    ApplicationListRowCells::registerAll();
    const std::vector<TooltipCase> cases{
        {"text and button", "Lease summary", "Learn more", true},
        {"no callback", "Upgrade", "Info", false},
        {"no title", std::nullopt, std::nullopt, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A new table and a new counter for each case, so neither a reused cell nor an earlier tap
        // can affect the next one.
        ListRowTable rows;
        int taps = 0;
        std::function<void()> callback;
        // Without a callback the std::function stays empty. Calling an empty one throws
        // std::bad_function_call, so the "no callback" case also shows that a tap gets through
        // without calling it.
        if (c.withCallback) callback = [&taps] { ++taps; };
        auto cell = rows.showOne<ListRowTableViewCell11>(ListRow29DetailItem::make(
            {.id = "tip", .title = c.title, .template_ = I::LIST_ROW_CELL_11.identifier, .buttonTitle = c.buttonTitle,
             .buttonTapEventBlock = callback}));
        ASSERT_TRUE(cell);
        EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none);
        EXPECT_EQ(cell->titleLabel()->text(), c.title.value_or(""));
        EXPECT_EQ(cell->titleLabel()->textColor(), platform::Color::white());
        EXPECT_EQ(cell->titleLabel()->font(), veltroui::Fonts::regularRegular());
        // Compares optional with optional: for the "no title" case the button must have no title
        // at all, while the label above falls back to an empty string.
        EXPECT_EQ(cell->button()->title(platform::ControlState::normal), c.buttonTitle);
        EXPECT_EQ(cell->button()->title(platform::ControlState::selected), c.buttonTitle);
        EXPECT_EQ(cell->button()->image(platform::ControlState::normal),
                  platform::Image::named(ListRowTableViewCell11::kTooltipImage));
        EXPECT_EQ(cell->button()->tintColor(), veltroui::Colors::appYellowColor());
        EXPECT_EQ(cell->containerView()->accessibilityLabel(), c.title.value_or(""));
        EXPECT_EQ(cell->containerView()->accessibilityTraits(), platform::AccessibilityTraits::button);

        // The counter adds up over both ways in: the tap on the button brings it to 1, the
        // activation through the container to 2. Without a callback it stays at 0 both times.
        ASSERT_TRUE(UIDriver::tap(cell->button()).ok());
        EXPECT_EQ(taps, c.withCallback ? 1 : 0);
        EXPECT_TRUE(cell->containerView()->accessibilityActivate());
        EXPECT_EQ(taps, c.withCallback ? 2 : 0) << "activating the row taps its button";
    }
}

// A row of another kind leaves the text, the button and the callback as they
// were; a reused cell starts without them.
TEST(ListRowTableViewCell11, OtherRowsKeepTheLastTooltipAndReuseDropsIt) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    int taps = 0;
    auto cell = rows.showOne<ListRowTableViewCell11>(ListRow29DetailItem::make(
        {.id = "tip", .title = "Lease summary", .template_ = I::LIST_ROW_CELL_11.identifier, .buttonTitle = "Learn more",
         .buttonTapEventBlock = [&taps] { ++taps; }}));
    ASSERT_TRUE(cell);
    // A marker that matches neither "Lease summary" nor "Plain". If the calls below wrote either
    // title, or put back the first one, the text would no longer match.
    cell->titleLabel()->setText("Changed by the screen");
    // Called on the cell directly and not through the table, so that the cell isn't reused in
    // between and keeps its state.
    cell->configure(veltroui::ListRowItem::make({.id = "plain", .title = "Plain"}));
    cell->decorateCell(veltroui::ListRowItem::make({.id = "plain", .title = "Plain"}));
    EXPECT_EQ(cell->titleLabel()->text(), "Changed by the screen");
    // The container's label has to follow what the label shows now, not the title the row was made
    // with.
    EXPECT_EQ(cell->containerView()->accessibilityLabel(), "Changed by the screen");
    EXPECT_EQ(cell->button()->title(platform::ControlState::normal), "Learn more");
    ASSERT_TRUE(UIDriver::tap(cell->button()).ok());
    EXPECT_EQ(taps, 1);

    // A screen that answers the row: the row is still not highlighted when
    // the cell comes back for it.
    struct Answering : veltroui::ListRowTableViewManangerDelegate {
        void selectedItem(const std::shared_ptr<veltroui::ListRowItem>&) override {}
    };
    auto answering = std::make_shared<Answering>();
    rows.manager->setDelegate(answering);
    // The item carries this cell's identifier but is not a tooltip item. The table therefore picks
    // the same kind of cell, while nothing fills it again, and the checks below see what reuse
    // itself has cleared.
    rows.show({veltroui::ListRowItem::make({.id = "plain", .template_ = I::LIST_ROW_CELL_11.identifier})});
    // Compares pointers. With a new cell, the empty text and the missing title below would say
    // nothing about reuse.
    ASSERT_EQ(rows.table->cellForRow({0, 0}), cell) << "the same cell comes back";
    EXPECT_EQ(cell->selectionStyle(), platform::TableViewCell::SelectionStyle::none)
        << "a reused row is still not highlighted";
    EXPECT_EQ(cell->titleLabel()->text(), "");
    EXPECT_EQ(cell->containerView()->accessibilityLabel(), "");
    EXPECT_FALSE(cell->button()->title(platform::ControlState::normal));
    ASSERT_TRUE(UIDriver::tap(cell->button()).ok());
    EXPECT_EQ(taps, 1) << "the earlier row's callback is gone";
}

// Builds the item for the disclaimer tests. With a styled text given, the row shows that one in
// place of the plain text, and the link's stretch is looked up in it.
std::shared_ptr<ListRowDisclaimerItem> disclaimer(std::string text, std::string link, std::function<void()> onLink,
                                                  std::optional<platform::AttributedString> styled = std::nullopt) {
    return ListRowDisclaimerItem::make({.id = "legal",
                                        .fullDisclaimerText = std::move(text),
                                        .textInLinkForm = std::move(link),
                                        .actionOnLinkClick = std::move(onLink),
                                        .template_ = I::LIST_ROW_DISCLAIMER.identifier,
                                        .attributedText = std::move(styled)});
}

// As a row: the text (styled as given, else plain in the 12-point system
// font) with a link on the first occurrence of its stretch; a tap on the link
// runs the callback once and opens nothing; taps elsewhere do nothing.
TEST(ListRowDisclaimerCell, ARowLinksItsStretchToItsCallback) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    int taps = 0;
    auto cell = rows.showOne<ListRowDisclaimerCell>(
        disclaimer("See Terms. Terms apply.", "Terms", [&taps] { ++taps; }));
    ASSERT_TRUE(cell);
    auto view = cell->disclaimerTextView();
    ASSERT_TRUE(view->attributedText());
    const auto& plain = *view->attributedText();
    EXPECT_EQ(plain.string(), "See Terms. Terms apply.");
    EXPECT_EQ(plain.attributesAt(0).font, platform::Font::systemFont(12));
    // An optional without a value equals no string, so this also proves that a link is there. In
    // "See Terms. Terms apply." the first "Terms" starts at 4 and the second at 11.
    EXPECT_EQ(plain.linkAt(4), std::string());
    EXPECT_FALSE(plain.linkAt(11)) << "only the first occurrence is the link";
    EXPECT_FALSE(plain.attributesAt(4).foregroundColor) << "the text view draws the link in its own style";

    // The application object is shared, so other tests may have opened addresses already; the
    // count is compared with this starting value and not with zero.
    const auto opened = platform::Application::shared()->openedURLs().size();
    ASSERT_TRUE(UIDriver::tapLink(view, "").ok());
    EXPECT_EQ(taps, 1);
    EXPECT_EQ(platform::Application::shared()->openedURLs().size(), opened) << "nothing opens";
    // The result of the tap is left unchecked, since only the counter matters here.
    UIDriver::tap(view);
    EXPECT_EQ(taps, 1) << "a tap beside the link does nothing";

    // Sets a colour and no font, so a font found later could only have been added by the cell.
    // "apply" starts at 10 in this text.
    platform::AttributedString styled("Rates may apply.", {.foregroundColor = platform::Color::systemRed()});
    cell = rows.showOne<ListRowDisclaimerCell>(disclaimer("ignored", "apply", [] {}, styled));
    const auto& shown = *cell->disclaimerTextView()->attributedText();
    EXPECT_EQ(shown.string(), "Rates may apply.");
    EXPECT_EQ(shown.attributesAt(0).foregroundColor, platform::Color::systemRed());
    EXPECT_FALSE(shown.attributesAt(0).font) << "nothing is added to a styled text";
    EXPECT_EQ(shown.linkAt(10), std::string());
    EXPECT_EQ(shown.attributesAt(10).foregroundColor, platform::Color::systemRed());
}

// Set up by a screen: the stretch in blue and a tap anywhere runs the callback
// once, however often the cell was set up; a row shown in the cell later
// drops the tap-anywhere behaviour and the earlier text.
TEST(ListRowDisclaimerCell, ASetUpCellRunsItsCallbackOncePerTap) {
    ApplicationListRowCells::registerAll();
    ListRowTable rows;
    auto cell = rows.showOne<ListRowDisclaimerCell>(disclaimer("x", "x", nullptr));
    ASSERT_TRUE(cell);
    int first = 0;
    int second = 0;
    // Two set-ups with a counter each. If the second added to the first instead of replacing it,
    // one tap would raise the first counter too, or the second by more than one.
    cell->setup("By paying you accept the terms", "terms", [&first] { ++first; });
    cell->setup("By saving you accept the terms", "terms", [&second] { ++second; });
    const auto& text = *cell->disclaimerTextView()->attributedText();
    EXPECT_EQ(text.string(), "By saving you accept the terms");
    // "terms" starts at 25 in the second text, and 0 lies outside the stretch, so the two offsets
    // tell the coloured part from the rest.
    EXPECT_EQ(text.attributesAt(25).foregroundColor, veltroui::Colors::appBlueColor());
    EXPECT_FALSE(text.attributesAt(0).foregroundColor);
    for (std::size_t at : {0u, 25u}) {
        EXPECT_EQ(text.attributesAt(at).font, veltroui::FontStyles::GetFont(ornamentable::FontStyle::Legal))
            << "the whole text in the small print's font, at " << at;
    }
    EXPECT_EQ(text.linkAt(25), std::optional<std::string>("")) << "the stretch is the text's link";
    EXPECT_FALSE(text.linkAt(0));
    ASSERT_TRUE(UIDriver::tap(cell->disclaimerTextView()).ok());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Its link, as the keyboard opens it, runs the same callback.
    ASSERT_TRUE(UIDriver::tapLink(cell->disclaimerTextView(), "").ok());
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 2);

    int linkTaps = 0;
    // Goes through the same table, so the cell set up by hand above now comes back for an ordinary
    // row.
    rows.show({disclaimer("Fees apply", "Fees", [&linkTaps] { ++linkTaps; })});
    ASSERT_EQ(rows.table->cellForRow({0, 0}), cell);
    EXPECT_EQ(cell->disclaimerTextView()->attributedText()->string(), "Fees apply");
    // "Fees" starts at 0, so this offset lies inside the new link, where a blue left from the
    // set-up would show.
    EXPECT_FALSE(cell->disclaimerTextView()->attributedText()->attributesAt(0).foregroundColor)
        << "the link styling starts from nothing";
    // Covers both callbacks: the one from the set-up must be gone, so its counter stays at 2, and
    // the row's own must wait for a tap on the link.
    UIDriver::tap(cell->disclaimerTextView());
    EXPECT_EQ(second, 2);
    EXPECT_EQ(linkTaps, 0);
    ASSERT_TRUE(UIDriver::tapLink(cell->disclaimerTextView(), "").ok());
    EXPECT_EQ(linkTaps, 1);

    // A cell that no table has shown. Running its action must do no harm before any set-up, nor
    // after a set-up with a null callback; an exception from an empty std::function would fail the
    // test.
    auto untouched = std::make_shared<ListRowDisclaimerCell>();
    untouched->clickActionExecute();
    untouched->setup("Plain", "missing", nullptr);
    untouched->clickActionExecute();
    EXPECT_FALSE(untouched->disclaimerTextView()->attributedText()->attributesAt(0).foregroundColor)
        << "a stretch that does not occur colours nothing";
}

} // namespace tooltip_and_disclaimer_cells_tests
} // namespace veltro
