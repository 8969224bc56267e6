/*
 * Drives a single-choice table through simulated taps and typing, and checks where the checkmark
 * sits, which choices the delegate hears of and whether the submit button is enabled. Each test
 * builds its own ChoiceTable, which wires a table, a button, a listener and the manager under test
 * together, then usually hands it rows through show() before acting on them. Taps go through
 * UIDriver to the table and on to the manager, and the results are read back from three sides: the
 * visible cells, the listener's log and the manager's own state. Work the manager puts off to a
 * later turn happens only when a test runs the installed loop.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Base/SingleSelectLRTVM.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowTextFieldItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ApplicationListRowCells.hpp"
#include "CorvanaApp/Veltro/App/AppListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/InputListRowCells.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/TextFieldCells/ListRowTextField01TableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ValidatingField.hpp"
#include "CorvanaApp/Veltro/Presentation/Billing/SelectPayment/TableViewCells/SelectPaymentTableViewCell.hpp"
#include "Ornamentable/FontDefinerProvider.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowSection.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Items/ListRowThreeTextItem.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"
#include "VeltroUICommon/Style/FontStyles.hpp"
#include "tests/support/ShownScreen.hpp"

namespace veltro {
namespace single_select_lrtvm_tests {

using I = veltroui::ListRowCellIdentifier;
using Accessory = platform::TableViewCell::AccessoryType;
using Items = std::vector<std::shared_ptr<veltroui::ListRowItem>>;
using platform::UIDriver;

// Keeps the ids in the order they were reported, so a test can tell a missing, repeated or
// misplaced notification from a correct one.
class Listener : public veltroui::ListRowTableViewManangerDelegate {
public:
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override { heard.push_back(item->id); }
    std::vector<std::string> heard;
};

// The cell's identifier becomes the row's template, so the same kind of item can be shown in
// different cells. For example, choice("i", I::LIST_ROW_CELL_03) differs from choice("i") only in
// its template.
std::shared_ptr<veltroui::ListRowItem> choice(const std::string& id, const veltroui::ListRowCell& cell = I::LIST_ROW_CELL_01) {
    return veltroui::ListRowItem::make({.id = id, .title = "Choice " + id, .template_ = cell.identifier});
}

// The ZIP validator makes the row count as valid or invalid by its text: the Save cases below
// treat "12345" as valid and "123" or "543" as invalid.
std::shared_ptr<ListRowTextFieldItem> zipRow(const std::string& id, const std::string& start) {
    return ListRowTextFieldItem::make({.id = id,
                                       .template_ = I::LIST_ROW_TEXT_FIELD_01.identifier,
                                       .titleLabel = "ZIP code",
                                       .textFieldText = start,
                                       .textFieldValidator =
                                           TextFieldValidationType::make(TextFieldValidationType::Kind::ZIP)});
}

// A shown choice table with a submit button; a table height of 0 shows every
// row, a positive one only the rows that fit.
struct ChoiceTable {
    // The members are already built when this body runs. Font styles and cell types are registered
    // before any rows are displayed, because show() makes the table create cells that depend on
    // them.
    explicit ChoiceTable(double height = 0) {
        ornamentable::FontDefinerProvider::sharedInstance()->registerProvider(
            [](ornamentable::FontStyle style) { return std::make_shared<veltroui::FontStyles>(style); });
        AppListRowCells::registerAll();
        InputListRowCells::registerAll();
        table->setFrame({0, 0, 375, height});
        manager->setTableView(table);
        manager->registerTableViewCell();
        // Stored payment methods come in their own cell.
        table->registerCell(I::LIST_ROW_SELECT_PAYMENT.identifier,
                            [] { return std::make_shared<SelectPaymentTableViewCell>(); });
        manager->setRightButton(submit);
        manager->setDelegate(listener);
    }
    // Takes the sections by value so that each row list can be moved into its section. The
    // position in the outer list is the section number: {{a, b}, {c, d}} puts d at {1, 1}. Saying
    // that loading is done is part of the sequence, so tests act on a table that has finished its
    // setup.
    void show(std::vector<Items> sections) {
        std::vector<veltroui::ListRowSection> all;
        for (auto& rows : sections) all.emplace_back("", std::move(rows));
        manager->displayActionListRow(all, shown.screen);
        manager->tableViewCellsDoneLoading();
    }
    // Reads the marks from the cells and not from the manager, so it reports what the user sees. A
    // chosen row that is scrolled out of view is therefore missing from the result.
    std::vector<platform::IndexPath> checked() const {
        std::vector<platform::IndexPath> marked;
        for (const auto& indexPath : table->indexPathsForVisibleRows()) {
            if (table->cellForRow(indexPath)->accessoryType() == Accessory::checkmark) marked.push_back(indexPath);
        }
        return marked;
    }
    // Gives null when the row has no cell at the moment or its cell is not a text field cell, so
    // it is only useful for a ZIP row that is in view.
    std::shared_ptr<ValidatingField> field(platform::IndexPath indexPath) {
        auto cell = std::dynamic_pointer_cast<ListRowTextField01TableViewCell>(table->cellForRow(indexPath));
        return cell ? cell->valueTextField() : nullptr;
    }

    // Members are built in this order: the loop is installed before the table and the manager
    // exist, and the shown screen comes after the table and the button it is given.
    std::shared_ptr<platform::TestRunLoop> loop = platform::TestRunLoop::install();
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();
    std::shared_ptr<platform::Button> submit = std::make_shared<platform::Button>();
    testsupport::ShownScreen shown{table, submit};
    std::shared_ptr<SingleSelectLRTVM> manager = std::make_shared<SingleSelectLRTVM>();
    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
};

// The chosen flag selects between two complete outcomes: the mark moves and the id is heard, or
// the earlier mark stays and nothing is heard.
struct TapCase {
    std::string name;
    std::shared_ptr<veltroui::ListRowItem> row;
    bool chosen;
};

// A tap on a row that can carry the mark moves the mark there (from a row of
// another section) and tells the delegate; a tap on any other row changes
// nothing and tells nobody.
TEST(SingleSelectLRTVM, OnlyRowsThatCanCarryTheMarkAreChosen) {
    const std::vector<TapCase> cases{
        {"plain title", choice("t", I::LIST_ROW_CELL_01), true},
        {"styled title", choice("s", I::LIST_ROW_CELL_09), true},
        {"title with an amount", choice("2", I::LIST_ROW_CELL_02), true},
        {"title and subtitle", choice("6", I::LIST_ROW_CELL_06), true},
        {"title with check", choice("c", I::LIST_ROW_CELL_13), true},
        {"three texts", choice("3", I::THREE_LABEL_CELL), true},
        {"payment method", choice("p", I::LIST_ROW_SELECT_PAYMENT), true},
        {"icon row", choice("i", I::LIST_ROW_CELL_03), false},
        {"header", choice("h", I::LIST_ROW_HEADER_01), false},
        {"two buttons", TwoButtonsDetailItem::make({.id = "b"}), false},
        {"spacer", veltroui::ListRowSpacerItem::create(12), false},
        {"text field", zipRow("z", "12345"), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceTable form;
        form.show({{choice("earlier")}, {c.row}});
        // Choosing a row first gives the mark a place to stay or to leave. Without it, a tap that
        // is ignored could not be told from one that wrongly clears the mark. The log is then
        // emptied so that only the second tap counts.
        ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 0}).ok());
        form.listener->heard.clear();

        // The result is not asserted, because the same tap is also made on rows that do not take a
        // choice; the checks below decide the outcome.
        UIDriver::selectRow(form.table, {1, 0});
        const std::vector<platform::IndexPath> mark{c.chosen ? platform::IndexPath{1, 0} : platform::IndexPath{0, 0}};
        EXPECT_EQ(form.checked(), mark);
        EXPECT_EQ(form.listener->heard, c.chosen ? std::vector<std::string>{c.row->id} : std::vector<std::string>{});
        // Both candidates are row 0 of their section, so 0 is expected whether or not the mark
        // moved; the section is told apart by the mark above.
        EXPECT_EQ(form.manager->selectedRowInSection(), 0);
        EXPECT_FALSE(form.table->cellForRow({1, 0})->isCellSelected()) << "the row shows no highlight";
    }
}

// Choosing in another section still moves the mark, but the table is told
// not to drop the selection of a section the choice did not happen in.
TEST(SingleSelectLRTVM, ChoosingARowUnchoosesTheOther) {
    ChoiceTable form;
    form.show({{choice("a"), choice("b")}, {choice("c"), choice("d")}});
    // The taps go to b at {0, 1}, a at {0, 0} and d at {1, 1}, which is why the log must read b,
    // a, d with one entry for each tap.
    ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 1}).ok());
    ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 0}).ok());
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{0, 0}}));
    ASSERT_TRUE(UIDriver::selectRow(form.table, {1, 1}).ok());
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{1, 1}}));
    EXPECT_EQ(form.listener->heard, (std::vector<std::string>{"b", "a", "d"}));
    EXPECT_EQ(form.manager->currentIndexPath(), (platform::IndexPath{1, 1}));
    // The mark and the table's selection differ on purpose here: only {1, 1} is marked, while the
    // table still counts {0, 0} as selected. Code that needs the user's choice must ask the
    // manager, not the table.
    EXPECT_EQ(form.table->indexPathsForSelectedRows(), (std::vector<platform::IndexPath>{{0, 0}, {1, 1}}))
        << "the table keeps the row of the other section selected";
    ASSERT_TRUE(UIDriver::selectRow(form.table, {1, 0}).ok());
    EXPECT_EQ(form.table->indexPathsForSelectedRows(), (std::vector<platform::IndexPath>{{0, 0}, {1, 0}}))
        << "a choice in the same section takes that section's selection";
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{1, 0}}));
}

// An absent typed value leaves the field untouched, which differs from typing the same text again.
// The enabled flag is what both the button and the manager must report at the end.
struct SaveCase {
    std::string name;
    std::string start;                // the ZIP row's starting value
    std::optional<std::string> typed; // what the user types over it
    bool choose;
    bool enabled;
};

// Save needs no invalid row and a chosen row; a changed field alone is not
// enough, and a choice needs no changed field.
TEST(SingleSelectLRTVM, SaveNeedsAChoiceAndNoInvalidRow) {
    const std::vector<SaveCase> cases{
        {"nothing done", "12345", std::nullopt, false, false},
        {"field changed, nothing chosen", "12345", "54321", false, false},
        {"chosen, nothing changed", "12345", std::nullopt, true, true},
        {"field changed and chosen", "12345", "54321", true, true},
        {"field made invalid, chosen", "12345", "543", true, false},
        {"invalid from the start, chosen", "123", std::nullopt, true, false},
        {"invalid from the start, mended, chosen", "123", "98765", true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ChoiceTable form;
        // The ZIP row takes position 0, so the field is at {0, 0} and the tap on {0, 2} chooses
        // "b".
        form.show({{zipRow("zip", c.start), choice("a"), choice("b")}});
        // Typing comes before choosing, so in the case with "543" the choice arrives while the row
        // is already invalid and must not enable the button.
        if (c.typed) {
            ASSERT_TRUE(UIDriver::replaceText(form.field({0, 0}), *c.typed).ok());
        }
        if (c.choose) {
            ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 2}).ok());
        }
        EXPECT_EQ(form.submit->isEnabled(), c.enabled);
        EXPECT_EQ(form.manager->rightButtonEnabled(), c.enabled);
    }
}

// A list of choices only, without text fields: the choice enables Save.
TEST(SingleSelectLRTVM, AChoiceListWithoutFieldsEnablesSaveOnAChoice) {
    ChoiceTable form;
    form.show({{choice("a"), choice("b")}});
    EXPECT_FALSE(form.submit->isEnabled());
    ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 1}).ok());
    EXPECT_TRUE(form.submit->isEnabled());
}

// Before any rows are given the table shows plain empty cells, and a tap
// tells nobody.
TEST(SingleSelectLRTVM, WithoutRowsEveryCellIsPlain) {
    ChoiceTable form;
    // The manager is called directly, since a table without rows offers the driver nothing to tap.
    auto cell = form.manager->cellForRowAt(*form.table, {0, 0});
    ASSERT_TRUE(cell);
    EXPECT_FALSE(std::dynamic_pointer_cast<veltroui::ListRowTableViewCell>(cell));
    form.manager->didSelectRowAt(*form.table, {0, 0});
    EXPECT_TRUE(form.listener->heard.empty());
    EXPECT_FALSE(form.manager->selectedRowInSection());
}

// The check flag is what asks for the row to be chosen without a tap.
std::shared_ptr<veltroui::ListRowItem> preselected(const std::string& id) {
    return veltroui::ListRowThreeTextItem::make(
        {.id = id, .title = "Choice " + id, .template_ = I::LIST_ROW_CELL_07.identifier, .check = true});
}

// A checked row is chosen on the next turn of the main loop, as a tap would
// choose it; coming back into view later does not take the user's choice away.
TEST(SingleSelectLRTVM, APreselectedRowIsChosenOnceOnALaterTurn) {
    // The height leaves room for only a few of the 12 rows, so row 0 can be scrolled out of view
    // and its cell prepared a second time.
    ChoiceTable form(44 * 4);
    Items rows{preselected("pre")};
    for (int i = 1; i < 12; ++i) rows.push_back(choice("row" + std::to_string(i)));
    form.show({rows});
    EXPECT_TRUE(form.checked().empty()) << "not while the cell is being prepared";
    form.loop->runUntilIdle();
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{0, 0}}));
    EXPECT_EQ(form.listener->heard, (std::vector<std::string>{"pre"}));
    EXPECT_TRUE(form.submit->isEnabled());

    ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 2}).ok());
    form.table->scrollToRow({0, 11});
    // Confirms that row 0 really lost its cell; otherwise scrolling back would not prepare it
    // again and the last checks would prove nothing.
    ASSERT_FALSE(form.table->cellForRow({0, 0}));
    form.table->scrollToRow({0, 0});
    // Gives a repeated preselection its chance to run. If one were queued, the mark would jump
    // back to row 0 and "pre" would be heard twice.
    form.loop->runUntilIdle();
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{0, 2}}));
    EXPECT_EQ(form.listener->heard, (std::vector<std::string>{"pre", "row2"}));
}

// The cell of the chosen row, reused for other rows, shows them without the
// mark; the chosen row shows it again when it comes back into view.
TEST(SingleSelectLRTVM, AReusedCellStartsClean) {
    ChoiceTable form(44 * 3);
    Items rows;
    for (int i = 0; i < 20; ++i) rows.push_back(choice("row" + std::to_string(i)));
    form.show({rows});
    ASSERT_TRUE(UIDriver::selectRow(form.table, {0, 1}).ok());
    // Holding the cell itself allows a comparison by identity later, when the table may use it for
    // another row.
    const auto chosenCell = form.table->cellForRow({0, 1});
    bool reused = false;
    for (int row = 3; row < 20; ++row) {
        form.table->scrollToRow({0, row});
        const auto shown = form.table->visibleCells();
        // checked() sees visible rows only, so the expected list holds {0, 1} while that row has a
        // cell and is empty once it has scrolled away.
        const bool chosenShown = static_cast<bool>(form.table->cellForRow({0, 1}));
        const std::vector<platform::IndexPath> marked =
            chosenShown ? std::vector<platform::IndexPath>{{0, 1}} : std::vector<platform::IndexPath>{};
        EXPECT_EQ(form.checked(), marked)
            << "scrolled to row " << row;
        // Counts as reuse only when the chosen row is out of view and its old cell is among the
        // visible ones, so it must then be showing a different row.
        reused = reused || (!chosenShown && std::find(shown.begin(), shown.end(), chosenCell) != shown.end());
    }
    // Keeps the loop from passing without having tested anything: if the table never reused the
    // cell, the missing marks would say nothing about resetting it.
    EXPECT_TRUE(reused) << "the chosen row's cell came back for another row";
    form.table->scrollToRow({0, 0});
    EXPECT_EQ(form.checked(), (std::vector<platform::IndexPath>{{0, 1}}));
}

} // namespace single_select_lrtvm_tests
} // namespace veltro
