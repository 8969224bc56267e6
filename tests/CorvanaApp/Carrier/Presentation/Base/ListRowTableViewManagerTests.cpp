/*
 * Checks how the list-row table manager turns sections into cells, switches the confirming button,
 * picks row heights and records those of rows that open, and how a screen and a scroll view
 * manager use their parts. The table tests show rows through the ListRowTable fixture and then
 * read back cells, heights or the manager's cellHeightsDictionary. That dictionary is keyed by
 * section and row: an opening cell reports to the manager, which stores the new height, and the
 * table then lays the row out with it.
 */
#include "../ListRowTableFixture.hpp"

#include "CorvanaApp/Carrier/Presentation/Base/BaseScrollViewManager.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowViewController.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/ListRowAlertViewItem.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ViewModels/TwoButtonsDetailItem.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/ButtonCells/TwoButtonsTableViewCell.hpp"
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell02.hpp"
#include "CorvanaApp/Carrier/Presentation/Utils/ExpandingView.hpp"
#include "Platform/UI/Button.hpp"
#include "Ornamentable/StyledLabel.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "VeltroUICommon/Cells/ListRowCellRegistry.hpp"
#include "VeltroUICommon/Cells/ListRowTableViewCell.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Views/CarrierAlertView.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

using namespace veltro;
using veltroui::ListRowCellIdentifier;
using veltroui::ListRowItem;
using veltroui::ListRowSection;
using veltroui::ListRowStyle;

namespace list_row_table_view_manager_tests {

using I = ListRowCellIdentifier;
using list_row_table_fixture::ListRowTable;

std::shared_ptr<TwoButtonsDetailItem> buttonRow(std::string id) {
    return TwoButtonsDetailItem::make({.id = std::move(id), .leftButtonTitle = "Cancel", .rightButtonTitle = "Save"});
}

TEST(ListRowTableViewManagerTest, SectionsShowTheirVisibleRowsInTheApplicationsCells) {
    ListRowTable rows;
    // The false marks the first section as not visible. It takes no index in the table, so of
    // three sections two remain and "first" is section 0.
    rows.manager->displayActionListRow(
        {ListRowSection("hidden", {ListRowItem::make({.id = "never", .template_ = I::LIST_ROW_CELL_02.identifier})}, false),
         ListRowSection("first", {ListRowItem::make({.id = "a", .title = "Amount", .template_ = I::LIST_ROW_CELL_02.identifier}),
                                  buttonRow("buttons")}),
         ListRowSection("second", {ListRowItem::make({.id = "b", .title = "Kit row", .template_ = I::LIST_ROW_CELL_01.identifier})})});
    // An ASSERT, because the lines below address cells by section and would make no sense with
    // another count.
    ASSERT_EQ(rows.table->numberOfSections(), 2);
    EXPECT_EQ(rows.table->numberOfRows(0), 2);
    EXPECT_EQ(rows.cellAt<ListRowTableViewCell02>(0)->titleLabel()->text(), "Amount");
    EXPECT_TRUE(rows.cellAt<TwoButtonsTableViewCell>(1));
    // The arguments are row and then section: this is the first row of "second".
    EXPECT_TRUE(rows.cellAt<veltroui::ListRowTableViewCell>(0, 1));
}

TEST(ListRowTableViewManagerTest, TheConfirmingButtonFollowsTheManagersFlag) {
    ListRowTable rows;
    rows.show({buttonRow("first"), buttonRow("second")});
    auto first = rows.cellAt<TwoButtonsTableViewCell>(0);
    auto second = rows.cellAt<TwoButtonsTableViewCell>(1);
    for (const auto& cell : {first, second}) {
        EXPECT_FALSE(cell->rightButton()->isEnabled()) << "a form starts with its confirming button off";
        EXPECT_TRUE(cell->leftButton()->isEnabled()) << "the left button is never touched";
    }
    // The manager refers to one confirming button at a time, and a row handed out later replaces
    // the one before it.
    EXPECT_EQ(rows.manager->rightButton(), second->rightButton()) << "the button of the row handed out last";
    EXPECT_FALSE(platform::UIDriver::tap(second->rightButton()));

    // Sets the flag and passes it on at once to the button the manager holds, here the second
    // row's.
    rows.manager->setRightButtonEnabled(true);
    EXPECT_TRUE(second->rightButton()->isEnabled());

    // A row rebuilt later takes the flag as it stands then.
    rows.show({buttonRow("rebuilt")});
    // Showing new rows does not reset the flag: it was turned on above, so the new cell starts
    // with its button enabled and becomes the one the manager holds.
    auto rebuilt = rows.cellAt<TwoButtonsTableViewCell>(0);
    EXPECT_TRUE(rebuilt->rightButton()->isEnabled());
    EXPECT_EQ(rows.manager->rightButton(), rebuilt->rightButton());
    // The opposite order to the step above: the flag goes off before the rows are shown, and the
    // new cell has to start disabled.
    rows.manager->setRightButtonEnabled(false);
    rows.show({buttonRow("again")});
    EXPECT_FALSE(rows.cellAt<TwoButtonsTableViewCell>(0)->rightButton()->isEnabled());
    EXPECT_TRUE(rows.cellAt<TwoButtonsTableViewCell>(0)->leftButton()->isEnabled());
}

TEST(ListRowTableViewManagerTest, AlertRowsTakeTheAlertHeightAndOtherRowsTheKits) {
    ListRowTable rows;
    // The second row uses the alert's cell template without being a ListRowAlertViewItem, which
    // tells apart a choice by item type and one by template.
    rows.show({ListRowAlertViewItem::make({.id = "alert", .title = "Payment failed"}),
               ListRowItem::make({.id = "look-alike", .template_ = I::LIST_ROW_ALERT_VIEW.identifier}),
               ListRowItem::make({.id = "plain", .title = "Plain", .template_ = I::LIST_ROW_CELL_02.identifier})});
    EXPECT_EQ(ListRowAlertViewItem::cellHt(), veltroui::CarrierAlertView::viewHt());
    EXPECT_EQ(rows.manager->heightForRowAt(*rows.table, {0, 0}), ListRowAlertViewItem::cellHt());
    // Plants a recorded height that would win for an ordinary row. The alert row must still answer
    // cellHt(), so the item type is decided before the dictionary counts.
    rows.manager->cellHeightsDictionary[{0, 0}] = 999;
    EXPECT_EQ(rows.manager->heightForRowAt(*rows.table, {0, 0}), ListRowAlertViewItem::cellHt())
        << "whatever the kit would give";
    // The template alone does not earn the alert height: the look-alike row is measured like the
    // plain one.
    EXPECT_EQ(rows.manager->heightForRowAt(*rows.table, {0, 1}), platform::TableView::kAutomaticDimension);
    EXPECT_EQ(rows.manager->heightForRowAt(*rows.table, {0, 2}), platform::TableView::kAutomaticDimension);
    // There is no section 3; such a path gets the automatic height instead of failing on the
    // lookup.
    EXPECT_EQ(rows.manager->heightForRowAt(*rows.table, {3, 0}), platform::TableView::kAutomaticDimension);
    EXPECT_EQ(rows.table->rectForRow({0, 0})->height, ListRowAlertViewItem::cellHt());
}

// A row that opens and closes in place, as the usage line cell does.
class OpeningCell : public veltroui::ListRowTableViewCell, public ExpandableCell {
public:
    // The identifier in here is what ties the pieces together: SetUp() registers the cell under it
    // and openingRow() asks for it as the template.
    static inline const veltroui::ListRowCell kCell{"TEST_OPENING_CELL", "TestOpeningCell", "a row that opens"};

    OpeningCell() {
        header_ = std::make_shared<platform::Label>();
        header_->setText("Line 1");
        body_ = std::make_shared<ExpandingView>();
        body_->setFixedHeight(120);
        // No nib makes this view, so the constructor has to call awakeFromNib() itself, after the
        // height has been set.
        body_->awakeFromNib();
        stack_->addArrangedSubview(header_);
        stack_->addArrangedSubview(body_);
    }

    std::shared_ptr<ExpandingView> expandableView() const override { return body_; }

protected:
    std::shared_ptr<platform::TableViewCell> expandableCellView() override {
        // shared_from_this() needs a shared_ptr that already owns the cell, so this must not be
        // called from the constructor; the registered factory uses make_shared.
        return std::static_pointer_cast<platform::TableViewCell>(shared_from_this());
    }

private:
    std::shared_ptr<platform::Label> header_;
    std::shared_ptr<ExpandingView> body_;
};

class OpeningRowsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The cell type is registered before the table fixture is built, so it is known by the
        // time rows ask for it.
        veltroui::ListRowCellRegistry::shared().registerCell(OpeningCell::kCell, [] { return std::make_shared<OpeningCell>(); });
        // Held by pointer so that a test can destroy the table and its manager halfway through.
        rows = std::make_unique<ListRowTable>();
    }
    std::shared_ptr<ListRowItem> openingRow(std::string id) {
        return ListRowItem::make({.id = std::move(id), .template_ = OpeningCell::kCell.identifier});
    }
    std::unique_ptr<ListRowTable> rows;
};

TEST_F(OpeningRowsTest, AnOpenedRowsHeightIsRecordedAndUsed) {
    rows->show({openingRow("line-1"), openingRow("line-2")});
    auto cell = rows->cellAt<OpeningCell>(1);
    ASSERT_TRUE(cell);
    ASSERT_EQ(cell->delegate(), rows->manager) << "the manager listens to every opening row it hands out";
    // Measured before the first toggle, as the base for both comparisons that follow.
    const double closed = rows->table->rectForRow({0, 1})->height;
    cell->toggle();
    ASSERT_TRUE(rows->manager->cellHeightsDictionary.contains({0, 1}));
    const double open = rows->manager->cellHeightsDictionary.at({0, 1});
    // The body alone is 120 high, so a row that measures 50 closed would have to measure at least
    // 170 open.
    EXPECT_GE(open, closed + 120);
    EXPECT_EQ(rows->table->rectForRow({0, 1})->height, open);
    // Toggling one row records that row alone; its neighbour keeps no entry.
    EXPECT_FALSE(rows->manager->cellHeightsDictionary.contains({0, 0}));
    cell->toggle();
    // Closing does not erase the entry but overwrites it with the closed height.
    EXPECT_EQ(rows->manager->cellHeightsDictionary.at({0, 1}), closed) << "the later height replaces the earlier";
    EXPECT_EQ(rows->table->rectForRow({0, 1})->height, closed) << "a row that closes again shrinks back";
}

TEST_F(OpeningRowsTest, ARowOutOfViewLeavesTheRecordedHeightsAlone) {
    // Set before the rows are shown, so that the third row gets no cell at all.
    rows->table->setFrameHeight(50);
    rows->show({openingRow("line-1"), openingRow("line-2"), openingRow("line-3")});
    ASSERT_FALSE(rows->table->cellForRow({0, 2}));
    // Without a cell there is nothing to measure, so the call must return without adding an entry.
    rows->manager->updateTableViewCellHeight(*rows->table, {0, 2});
    EXPECT_TRUE(rows->manager->cellHeightsDictionary.empty());
}

TEST_F(OpeningRowsTest, TheCellsLinkBackToTheManagerDoesNotKeepItAlive) {
    rows->show({openingRow("line-1")});
    auto cell = rows->cellAt<OpeningCell>(0);
    auto table = rows->table;
    // Has to be a weak pointer: a strong one would itself keep the manager alive and spoil the
    // check. The cell and table held above are what could still refer to it.
    std::weak_ptr<ListRowTableViewManager> weakManager = rows->manager;
    rows.reset();
    EXPECT_TRUE(weakManager.expired()) << "a screen that goes frees its table manager";
    cell->toggle();  // a late toggle reaches no one
    EXPECT_FALSE(cell->delegate());
}

// A list-row screen with whatever manager it is given.
class RowsScreen : public ListRowViewController {
public:
    explicit RowsScreen(std::shared_ptr<veltroui::BaseListRowTableViewManager> manager) : manager_(std::move(manager)) {}
    void viewDidLoad() override {
        // The manager needs its table and has to be set on the screen before the base
        // viewDidLoad() runs, since that is where the table is prepared. A null manager skips both
        // steps.
        if (manager_) {
            manager_->setTableView(table);
            setTableViewManagerObject(manager_);
        }
        ListRowViewController::viewDidLoad();
    }
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();

private:
    std::shared_ptr<veltroui::BaseListRowTableViewManager> manager_;
};

TEST(ListRowViewControllerTest, PreparesTheTableOnlyForAListRowManager) {
    auto loop = platform::TestRunLoop::install();
    auto rows = std::vector<ListRowSection>{
        ListRowSection("", {ListRowItem::make({.id = "a", .title = "Amount", .template_ = I::LIST_ROW_CELL_02.identifier})})};

    auto listRow = std::make_shared<RowsScreen>(std::make_shared<ListRowTableViewManager>());
    // Asking for the view loads it, which runs viewDidLoad() and with it the whole preparation.
    listRow->view();
    ASSERT_TRUE(listRow->tableViewManager());
    EXPECT_TRUE(listRow->table->isRegistered(I::LIST_ROW_CELL_02.identifier));
    EXPECT_TRUE(listRow->table->tableFooterView()) << "no dividers below the last row";
    listRow->displayActionListRow(rows);
    ASSERT_TRUE(std::dynamic_pointer_cast<ListRowTableViewCell02>(listRow->table->cellForRow({0, 0})));
    EXPECT_EQ(listRow->tableViewManager()->viewController(), listRow);

    auto kitOnly = std::make_shared<RowsScreen>(std::make_shared<veltroui::BaseListRowTableViewManager>());
    kitOnly->view();
    // The screen accepts the kit's base manager, but tableViewManager() gives null for it, so no
    // cells are registered and displaying rows leaves the table without sections.
    EXPECT_FALSE(kitOnly->tableViewManager());
    EXPECT_FALSE(kitOnly->table->isRegistered(I::LIST_ROW_CELL_02.identifier));
    kitOnly->displayActionListRow(rows);
    EXPECT_EQ(kitOnly->table->numberOfSections(), 0);

    auto none = std::make_shared<RowsScreen>(nullptr);
    none->view();
    // With no manager, displaying rows must simply do nothing.
    none->displayActionListRow(rows);
    EXPECT_FALSE(none->tableViewManager());
}

TEST(BaseScrollViewManagerTest, PullToRefreshRunsTheActionUntilEnded) {
    auto loop = platform::TestRunLoop::install();
    auto scroll = std::make_shared<platform::ScrollView>();
    auto content = std::make_shared<platform::View>();
    // Added before the refresh control, so finding the control at the front of the subviews proves
    // that it was inserted beneath and not appended.
    scroll->addSubview(content);
    testsupport::ShownScreen shown{scroll};
    auto manager = std::make_shared<BaseScrollViewManager>();
    manager->setScrollView(scroll);
    int pulls = 0;
    manager->enableRefreshControl([&] { ++pulls; });
    auto control = manager->refreshControl();
    EXPECT_EQ(scroll->refreshControl(), control);
    EXPECT_EQ(scroll->subviews().front(), control) << "behind the content";
    EXPECT_TRUE(platform::UIDriver::pullToRefresh(scroll));
    EXPECT_FALSE(platform::UIDriver::pullToRefresh(scroll)) << "still refreshing";
    // Ends the first refresh, which frees the control for another pull; the refused pull in
    // between did not count, hence 2.
    manager->endRefreshing();
    EXPECT_FALSE(control->isRefreshing());
    EXPECT_TRUE(platform::UIDriver::pullToRefresh(scroll));
    EXPECT_EQ(pulls, 2);
    manager->setRefreshControlTintColor(platform::Color::purple());
    EXPECT_EQ(control->tintColor(), platform::Color::purple());

    auto alone = std::make_shared<BaseScrollViewManager>();
    // Adds 10 where the first manager adds 1, so the total tells which action ran: 2 + 10 = 12.
    alone->enableRefreshControl([&] { pulls += 10; });
    EXPECT_FALSE(alone->refreshControl()->superview()) << "nothing is added to any view";
    // This manager has no scroll view to pull, so the event is sent to the control by hand.
    alone->refreshControl()->sendActions(platform::ControlEvent::valueChanged);
    EXPECT_EQ(pulls, 12) << "the action is attached all the same";
}

} // namespace list_row_table_view_manager_tests
