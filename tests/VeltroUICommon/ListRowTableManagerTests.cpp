/*
 * Drives BaseListRowTableViewManager the way a screen does: items name a cell template, sections
 * of them go to displayActionListRow, and the checks read the cells the table then holds. Taps go
 * through UIDriver and come back through the recorder, which the manager holds weakly. Several
 * tests show a list twice on the same table, because cells are reused and anything not reset for
 * the new item would remain. The last test looks at the items and DataManager alone, with no
 * table.
 */
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/ListRowButtonTableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowHeader01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowSpacer01TableViewCell.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell01.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell07.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell09.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell10.hpp"
#include "VeltroUICommon/Items/ListRowButtonItem.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Items/ListRowDividerItem.hpp"
#include "VeltroUICommon/Items/ListRowSpacerItem.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Style/Colors.hpp"
#include "VeltroUICommon/Views/CorvanaButton.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace veltroui;
using platform::IndexPath;

namespace list_row_table_manager_tests {

// Hears selections and also decides which rows answer at all. With nothing in `passed`, every row
// does.
class SelectionRecorder : public ListRowTableViewManangerDelegate {
public:
    // Keeps ids and not the items, so the expected lists can be written as plain texts and the
    // recorder holds no row alive.
    void selectedItem(const std::shared_ptr<ListRowItem>& item) override { ids.push_back(item->id); }
    // A linear search that is true when the id is not listed. The manager's rows turn into plain
    // text for the ids that are.
    bool answers(const ListRowItem& item) const override {
        return std::find(passed.begin(), passed.end(), item.id) == passed.end();
    }
    std::vector<std::string> ids;
    // The rows a tap on which does nothing here.
    std::vector<std::string> passed;
};

// Builds an item that has an action, so a row that does not respond to a tap owes it to its cell,
// its style or the delegate. Title, subtitle and style are absent unless given, which lets a test
// leave out just the one it is about.
std::shared_ptr<ListRowItem> row(std::string id, const ListRowCell& cell, std::optional<std::string> title = {},
                                 std::optional<std::string> sub = {}, std::optional<ListRowStyle> style = {}) {
    return ListRowItem::make({.id = std::move(id),
                              .title = std::move(title),
                              .subTitle = std::move(sub),
                              .action = rizirara::Action::NAV,
                              .template_ = cell.identifier,
                              .style = style});
}

// A fresh table and manager for each test, so no cell or recorded height passes from one test to
// the next.
class ListRowManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Installed before the views are built, so that work they queue has a loop to go to.
        loop = platform::TestRunLoop::install();
        // The height starts at 0, and the tests expect a cell for every row of their lists at that
        // height. The test of recorded heights sets 60 to get a row without one.
        table = std::make_shared<platform::TableView>(platform::Rect{0, 0, 375, 0});
        manager = std::make_shared<BaseListRowTableViewManager>();
        // The table comes first: the cell classes are registered and the extra dividers removed on
        // the table the manager has been given.
        manager->setTableView(table);
        manager->registerTableViewCell();
        manager->removeExtraDividers();
        delegate = std::make_shared<SelectionRecorder>();
        manager->setDelegate(delegate);
        shown = std::make_unique<testsupport::ShownScreen>(table);
    }
    // Null when the row has no cell and also when its cell is of another class, so a single
    // ASSERT_TRUE on the result checks both.
    template <typename Cell>
    std::shared_ptr<Cell> cellAt(int section, int row) {
        return std::dynamic_pointer_cast<Cell>(table->cellForRow({section, row}));
    }

    // Members are destroyed in reverse order, so the loop, declared first, outlives the views, and
    // the screen is taken down before this class lets go of the table.
    std::shared_ptr<platform::TestRunLoop> loop;
    std::shared_ptr<platform::TableView> table;
    std::shared_ptr<BaseListRowTableViewManager> manager;
    std::unique_ptr<testsupport::ShownScreen> shown;
    // The strong pointer that keeps the recorder alive. A test that resets it leaves the manager
    // with no delegate.
    std::shared_ptr<SelectionRecorder> delegate;
};

TEST_F(ListRowManagerTest, RowsShowInTheCellTheirTemplateNames) {
    using I = ListRowCellIdentifier;
    int tapped = 0;
    // The block counts its taps in a local captured by reference, which is fine as the item is
    // tapped only within this test.
    auto button = ListRowButtonItem::make({.id = "pay", .title = "Pay now", .buttonTapEventBlock = [&] { ++tapped; }});
    // The false on the first section hides it. The rows below are therefore found in section 0,
    // though theirs is the second section in the list.
    manager->displayActionListRow({
        ListRowSection("hidden", {row("never", I::LIST_ROW_CELL_01, "Never shown")}, false),
        ListRowSection("main",
                       {row("header", I::LIST_ROW_HEADER_01, "Your bill", "Due soon"),
                        row("plain", I::LIST_ROW_CELL_01, "Plain"),
                        row("two", I::LIST_ROW_CELL_09, "Title", "Sub"),
                        row("value", I::LIST_ROW_CELL_10, "Balance"),
                        button,
                        ListRowSpacerItem::create(24),
                        ListRowDividerItem::create(),
                        row("unknown", ListRowCell{"NO_SUCH_CELL", "", ""}, "Falls back")}),
    });
    EXPECT_EQ(table->numberOfSections(), 1) << "the invisible section is left out";
    ASSERT_TRUE(cellAt<ListRowHeader01TableViewCell>(0, 0));
    EXPECT_EQ(cellAt<ListRowHeader01TableViewCell>(0, 0)->subtitleLabel()->text(), "Due soon");
    EXPECT_EQ(cellAt<ListRowTableViewCell01>(0, 1)->titleLabel()->text(), "Plain");
    EXPECT_EQ(cellAt<ListRowTableViewCell09>(0, 2)->subTitleLabel()->text(), "Sub");
    ASSERT_TRUE(cellAt<ListRowTableViewCell10>(0, 3));
    EXPECT_EQ(cellAt<ListRowButtonTableViewCell>(0, 4)->button()->currentTitle(), "Pay now");
    // The spacer's height is the row's height, with no padding of the table's own added.
    EXPECT_EQ(table->rectForRow({0, 5})->height, 24);
    // An identifier that no cell is registered for gets ListRowTableViewCell01, so a served
    // template the kit does not know still shows its title.
    EXPECT_EQ(cellAt<ListRowTableViewCell01>(0, 7)->titleLabel()->text(), "Falls back");

    // The button sits inside a row, so two things are checked: its block ran once, and the tap did
    // not also select the row beneath it.
    EXPECT_TRUE(platform::UIDriver::tap(cellAt<ListRowButtonTableViewCell>(0, 4)->button()));
    EXPECT_EQ(tapped, 1);
    EXPECT_TRUE(delegate->ids.empty()) << "the button runs its block, not a row selection";

    EXPECT_TRUE(platform::UIDriver::selectRow(table, {0, 1}));
    // The driver's tap itself succeeds, yet no id is recorded for it, which is why the list below
    // holds "plain" alone.
    EXPECT_TRUE(platform::UIDriver::selectRow(table, {0, 0}));  // a header takes no selection
    EXPECT_EQ(delegate->ids, (std::vector<std::string>{"plain"}));
    EXPECT_FALSE(table->indexPathForSelectedRow()) << "a tapped row does not stay selected";
}

// A spacer draws the separator line under it unless its item says not to,
// also in a cell that showed a spacer of the other kind before.
TEST_F(ListRowManagerTest, ASpacerDrawsItsSeparatorLineUnlessToldNot) {
    struct Case {
        const char* name;
        std::shared_ptr<ListRowSpacerItem> spacer;
        bool line;
    };
    // The order matters. All four go through the same table, and the last default follows a spacer
    // without a line, so a cell that set its inset only when told not to draw would fail there.
    const Case cases[] = {
        {"by default", ListRowSpacerItem::create(12), true},
        {"told not to", ListRowSpacerItem::create(12, platform::Color::clear(), false), false},
        {"told to", ListRowSpacerItem::create(12, platform::Color::clear(), true), true},
        {"by default after one without", ListRowSpacerItem::create(12), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        manager->displayActionListRow({ListRowSection("", {c.spacer})});
        auto cell = cellAt<ListRowSpacer01TableViewCell>(0, 0);
        ASSERT_TRUE(cell);
        // The line is hidden by its inset, not by a flag: a left inset as wide as the table, 375
        // here, leaves no room to draw it.
        const bool drawn = cell->separatorInset().left < table->frame().width;
        EXPECT_EQ(drawn, c.line);
    }
}

TEST_F(ListRowManagerTest, ReusedCellsShowOnlyTheirNewItem) {
    using I = ListRowCellIdentifier;
    manager->displayActionListRow({ListRowSection("", {row("a", I::LIST_ROW_CELL_09, "First", "With sub")})});
    auto cell = cellAt<ListRowTableViewCell09>(0, 0);
    manager->displayActionListRow({ListRowSection("", {row("b", I::LIST_ROW_CELL_09, "Second")})});
    // Compares pointers. Had the table made a new cell, the checks that follow would pass without
    // testing reuse at all.
    EXPECT_EQ(cellAt<ListRowTableViewCell09>(0, 0), cell);
    EXPECT_EQ(cell->titleLabel()->text(), "Second");
    // The second item has no subtitle, so the label has to be hidden by the cell itself when it
    // takes the item.
    EXPECT_TRUE(cell->subTitleLabel()->isHidden()) << "no subtitle left over from the earlier row";
    EXPECT_EQ(cell->item()->id, "b");
}

// A row is read as text, with no highlight and no stop for the keyboard, when
// nobody answers a tap on it: the list has no delegate, or its delegate lets
// that row be. Once the list has one that answers and shows its rows again,
// the same cells answer once more; a row whose own selection is off (a
// header) stays text either way.
TEST_F(ListRowManagerTest, RowsNobodyAnswersAreOnlyRead) {
    using I = ListRowCellIdentifier;
    using Style = platform::TableViewCell::SelectionStyle;
    // Both signs are needed, the highlight off and the static text trait on. A missing cell gives
    // false and so fails a case that expects a text row.
    const auto onlyRead = [](const std::shared_ptr<platform::TableViewCell>& cell) {
        return cell && cell->selectionStyle() == Style::none &&
               (cell->accessibilityTraits() & platform::AccessibilityTraits::staticText) != 0;
    };
    const std::vector<std::shared_ptr<ListRowItem>> rows = {row("header", I::LIST_ROW_HEADER_01, "Your bill"),
                                                            row("plain", I::LIST_ROW_CELL_01, "Plain"),
                                                            row("two", I::LIST_ROW_CELL_09, "Title", "Sub")};
    // `read` lists what is expected for the header, the plain row and the two-line row, in that
    // order. The cases build on each other: the same cells turn from text to answering rows and
    // back, so each change has to undo the one before.
    const struct {
        const char* what;
        bool delegated;
        std::vector<std::string> passed;
        std::vector<bool> read;
    } cases[] = {
        {"nobody hears the taps", false, {}, {true, true, true}},
        {"the delegate hears them", true, {}, {true, false, false}},
        {"the delegate lets the plain row be", true, {"plain"}, {true, true, false}},
        {"nobody again", false, {}, {true, true, true}},
    };
    std::vector<std::shared_ptr<platform::TableViewCell>> first;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        delegate->passed = c.passed;
        manager->setDelegate(c.delegated ? std::shared_ptr<ListRowTableViewManangerDelegate>(delegate) : nullptr);
        // The list is shown again after each change, as the cells take up the new delegate and its
        // answers when they are given their rows.
        manager->displayActionListRow({ListRowSection("", rows)});
        std::vector<bool> read;
        std::vector<std::shared_ptr<platform::TableViewCell>> cells;
        for (int i = 0; i < static_cast<int>(rows.size()); ++i) {
            cells.push_back(table->cellForRow({0, i}));
            read.push_back(onlyRead(cells.back()));
        }
        EXPECT_EQ(read, c.read);
        // The first pass keeps its cells for the later ones to be compared with. With new cells
        // each time, a state left over from an earlier case could not be seen.
        if (first.empty()) first = cells;
        EXPECT_EQ(cells, first) << "the same cells show the rows";
    }
    // The last case left the manager without a delegate and the rows as text. Restoring it must
    // bring back the highlight and also the report of a tap.
    delegate->passed.clear();
    manager->setDelegate(delegate);
    manager->displayActionListRow({ListRowSection("", rows)});
    EXPECT_EQ(table->cellForRow({0, 1})->selectionStyle(), Style::standard) << "the cell's own highlight is back";
    EXPECT_TRUE(platform::UIDriver::selectRow(table, {0, 1}));
    EXPECT_EQ(delegate->ids, std::vector<std::string>{"plain"});
}

TEST_F(ListRowManagerTest, StylesChangeTheLookByPosition) {
    using I = ListRowCellIdentifier;
    // The two rows differ only in their style, so the shadow can come from nothing else. The
    // unstyled row shows that the card look is not the default.
    manager->displayActionListRow({ListRowSection(
        "", {row("card", I::LIST_ROW_CELL_01, "Card", {}, ListRowStyle::style2), row("none", I::LIST_ROW_CELL_01, "None")})});
    EXPECT_TRUE(cellAt<ListRowTableViewCell01>(0, 0)->hasShadow());
    EXPECT_FALSE(cellAt<ListRowTableViewCell01>(0, 1)->hasShadow());
}

// A selection list: the current choice carries the check mark and the brand
// colour, the other choices are plain rows like an unstyled one, and a row that
// opens another screen shows the disclosure indicator, in each kit cell.
TEST_F(ListRowManagerTest, SelectionListsMarkTheChoiceAndTheRowsThatLeadOn) {
    using I = ListRowCellIdentifier;
    using Accessory = platform::TableViewCell::AccessoryType;
    // The accessory depends on style and action together: style3 with SELF shows the disclosure
    // indicator, while the same style with NONE shows nothing.
    struct Case {
        const char* name;
        std::optional<ListRowStyle> style;
        rizirara::Action action;
        Accessory accessory;
        bool brandTitle;
    };
    const Case cases[] = {
        {"the current choice", ListRowStyle::style4, rizirara::Action::SELF, Accessory::checkmark, true},
        {"another choice", ListRowStyle::style6, rizirara::Action::SELF, Accessory::none, false},
        {"a row that leads on", ListRowStyle::style3, rizirara::Action::SELF, Accessory::disclosureIndicator, false},
        {"a leading row that does not act", ListRowStyle::style3, rizirara::Action::NONE, Accessory::none, false},
        {"no style", std::nullopt, rizirara::Action::SELF, Accessory::none, false},
    };
    // The three kit cells are put through the same cases, one list after another on the one table.
    for (const auto* cell : {&I::LIST_ROW_CELL_01, &I::LIST_ROW_CELL_07, &I::LIST_ROW_CELL_09}) {
        std::vector<std::shared_ptr<ListRowItem>> rows;
        for (const auto& c : cases) {
            // The case's name is the title as well, which makes it unique among the labels. The
            // subtitle is the same in every row, so it cannot be mistaken for the title.
            rows.push_back(ListRowItem::make({.id = c.name, .title = c.name, .subTitle = "555-555-0100",
                                              .action = c.action, .template_ = cell->identifier, .style = c.style}));
        }
        manager->displayActionListRow({ListRowSection("", rows)});
        for (int row = 0; row < static_cast<int>(std::size(cases)); ++row) {
            const auto& c = cases[row];
            SCOPED_TRACE(cell->identifier + ": " + c.name);
            // Asks for the common base class, since the loop runs over three kinds of cell. This
            // local hides the fixture's screen of the same name.
            auto shown = cellAt<ListRowTableViewCell>(0, row);
            ASSERT_TRUE(shown);
            EXPECT_EQ(shown->accessoryType(), c.accessory);
            EXPECT_EQ(shown->backgroundColor(), Colors::appWhiteColor());
            std::shared_ptr<platform::Label> title;
            // The base cell is searched for its title by text, as each kind may place it
            // differently. Only the direct children of the stack are looked at, so a title nested
            // deeper would not be found and the check below would stop the test.
            for (const auto& view : shown->stack()->arrangedSubviews()) {
                auto label = std::dynamic_pointer_cast<platform::Label>(view);
                if (label && label->text() == c.name) title = label;
            }
            ASSERT_TRUE(title);
            // The unpicked rows and the unstyled one must all be black, so the brand colour marks
            // the current choice and nothing else.
            EXPECT_EQ(title->textColor(), c.brandTitle ? Colors::appBlueColor() : Colors::appBlackColor());
        }
    }
}

TEST_F(ListRowManagerTest, RecordedHeightsStandInForRowsNotShownAndInsertedRowsShow) {
    using I = ListRowCellIdentifier;
    // Room for the first row but not for the third, which the two ASSERTs below confirm before the
    // heights are compared.
    table->setFrameHeight(60);
    manager->displayActionListRow({ListRowSection(
        "", {row("a", I::LIST_ROW_CELL_01, "A"), row("b", I::LIST_ROW_CELL_01, "B"), row("c", I::LIST_ROW_CELL_01, "C")})});
    ASSERT_TRUE(table->cellForRow({0, 0}));
    ASSERT_FALSE(table->cellForRow({0, 2}));
    const double shown = table->rectForRow({0, 0})->height;
    // A wrong height is recorded on purpose for a row that has a cell. It must be ignored, while
    // the 321 for the third row is all the table has to go by.
    manager->cellHeightsDictionary[{0, 0}] = 123;
    manager->cellHeightsDictionary[{0, 2}] = 321;
    // Ends an update with no changes in it, which makes the table ask for its heights again and so
    // read the recorded ones.
    table->endUpdates();
    EXPECT_EQ(table->rectForRow({0, 2})->height, 321) << "a row without a cell takes its recorded height";
    EXPECT_EQ(table->rectForRow({0, 0})->height, shown) << "a shown row is as tall as its cell";
    table->setFrameHeight(0);
    // Inserting at the first place shows the new row there at once, without the list being
    // displayed again. A section that does not exist, as 3 below, gives false.
    EXPECT_TRUE(manager->insertRow(row("inserted", I::LIST_ROW_CELL_01, "Inserted"), {0, 0}));
    EXPECT_EQ(cellAt<ListRowTableViewCell01>(0, 0)->titleLabel()->text(), "Inserted");
    EXPECT_FALSE(manager->insertRow(row("c", I::LIST_ROW_CELL_01), {3, 0}));
}

TEST_F(ListRowManagerTest, BackReferencesAreWeakAndTheRightButtonFollowsItsFlag) {
    std::weak_ptr<SelectionRecorder> weak = delegate;
    // Lets go of the only strong pointer the fixture has. If the manager owned its delegate, the
    // weak one would not expire.
    delegate.reset();
    EXPECT_TRUE(weak.expired()) << "the manager must not keep its delegate alive";
    manager->displayActionListRow({ListRowSection("", {row("a", ListRowCellIdentifier::LIST_ROW_CELL_01, "A")})});
    EXPECT_TRUE(platform::UIDriver::selectRow(table, {0, 0}));  // no delegate: nothing to tell, no crash

    auto button = std::make_shared<CorvanaButton>();
    // The flag is passed on to the button in both directions, so the button must be handed over
    // before the flag is set here.
    manager->setRightButton(button);
    manager->setRightButtonEnabled(false);
    EXPECT_FALSE(button->isEnabled());
    manager->setRightButtonEnabled(true);
    EXPECT_TRUE(button->isEnabled());
}

TEST(ListRowItemTest, DefaultsAndDerivedItems) {
    // Given an id alone, an item has no action, asks for no login, is no card and names no
    // template. A list row built this way does nothing until its fields are filled.
    auto item = ListRowItem::make({.id = "x"});
    EXPECT_EQ(item->action, rizirara::Action::NONE);
    EXPECT_EQ(item->type, veltro::SecurityType::no_login);
    EXPECT_EQ(item->isCardView, false);
    EXPECT_FALSE(item->style);
    EXPECT_TRUE(item->template_.empty());

    auto button = ListRowButtonItem::make({.id = "b", .title = "T"});
    // A button item brings its own template, so callers leave that field out and still get the
    // button cell.
    EXPECT_EQ(button->template_, ListRowCellIdentifier::LIST_ROW_CELL_BUTTON.identifier);
    // The caption is worked out when asked: the title serves until buttonTitle is set, and then
    // that one wins over it.
    EXPECT_EQ(button->caption(), "T");
    button->buttonTitle = "B";
    EXPECT_EQ(button->caption(), "B");

    // A negative height becomes 0, so a spacer cannot pull the rows around it together.
    EXPECT_EQ(ListRowSpacerItem::create(-5)->height, 0);
    EXPECT_EQ(ListRowDividerItem::create()->dividerStyle, DividerStyle::sectionBreak);
    // Positions outside the known styles give no style: 3 finds style3, while 7 finds none and the
    // row would look like an unstyled one.
    EXPECT_EQ(*listRowStyleAtPosition(3), ListRowStyle::style3);
    EXPECT_FALSE(listRowStyleAtPosition(7));

    DataManager data({ListRowSection("", {item})});
    EXPECT_EQ(data.item({0, 0}), item);
    // A row past the end and a negative section both give null, so a lookup with a stale index
    // path is answered and does not read outside the lists.
    EXPECT_EQ(data.item({0, 1}), nullptr);
    EXPECT_EQ(data.item({-1, 0}), nullptr);
    EXPECT_EQ(data.indexPathOf("x"), (IndexPath{0, 0}));
}

} // namespace list_row_table_manager_tests
