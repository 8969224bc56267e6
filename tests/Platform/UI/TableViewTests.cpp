#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/TextField.hpp"
#include "Platform/UI/UIDriver.hpp"
#include "tests/support/ShownScreen.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace platform;

namespace table_view_tests {

// Rows of text in sections; counts every cell it is asked for.
class RowsSource : public TableViewDataSource, public TableViewDelegate {
public:
    std::vector<std::vector<std::string>> sections;
    std::map<IndexPath, int> asked;
    std::vector<IndexPath> selected;
    std::optional<IndexPath> refuse;
    double fixedHeight = -1;
    int heightsAsked = 0;

    int numberOfSections(TableView&) override { return static_cast<int>(sections.size()); }
    int numberOfRowsInSection(TableView&, int s) override { return static_cast<int>(sections[s].size()); }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        ++asked[ip];
        auto cell = table.dequeueReusableCell("row", ip);
        cell->textLabel()->setText(sections[ip.section][ip.row]);
        return cell;
    }
    std::optional<std::string> titleForHeaderInSection(TableView&, int s) override {
        return "Section " + std::to_string(s);
    }
    std::optional<double> heightForRowAt(TableView&, const IndexPath&) override {
        ++heightsAsked;
        return fixedHeight >= 0 ? std::optional<double>(fixedHeight) : std::nullopt;
    }
    std::optional<IndexPath> willSelectRowAt(TableView&, const IndexPath& ip) override {
        return refuse && *refuse == ip ? std::nullopt : std::optional<IndexPath>(ip);
    }
    void didSelectRowAt(TableView&, const IndexPath& ip) override { selected.push_back(ip); }
};

std::vector<std::string> numbered(int n) {
    std::vector<std::string> rows;
    for (int i = 0; i < n; ++i) rows.push_back("Row " + std::to_string(i));
    return rows;
}

class TableViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = TestRunLoop::install();
        table = std::make_shared<TableView>(Rect{0, 0, 320, 0});
        table->registerCell("row", [] { return std::make_shared<TableViewCell>(); });
        source = std::make_shared<RowsSource>();
        shown = std::make_unique<testsupport::ShownScreen>(table);
    }
    std::string textAt(const IndexPath& ip) {
        auto cell = table->cellForRow(ip);
        return cell ? cell->textLabel()->text() : "<none>";
    }
    std::shared_ptr<TestRunLoop> loop;
    std::shared_ptr<TableView> table;
    std::shared_ptr<RowsSource> source;
    std::unique_ptr<testsupport::ShownScreen> shown;
};

TEST_F(TableViewTest, ReloadReusesCellsAndPartialReloadAsksOnlyForThoseRows) {
    source->sections = {numbered(3), numbered(2)};
    table->setDataSource(source);
    table->setDelegate(source);
    ASSERT_EQ(table->visibleCells().size(), 5u);
    auto first = table->cellForRow({0, 0});
    EXPECT_EQ(first->reuseCount(), 0);

    source->sections[0][0] = "Changed";
    source->sections[1][1] = "Not asked";
    source->asked.clear();
    table->reloadRows({{0, 0}, {7, 7}});
    EXPECT_EQ(source->asked, (std::map<IndexPath, int>{{{0, 0}, 1}}));
    EXPECT_EQ(textAt({0, 0}), "Changed");
    EXPECT_EQ(textAt({1, 1}), "Row 1");
    EXPECT_EQ(table->cellForRow({0, 0}), first) << "the reloaded row takes its old cell back from the pool";
    EXPECT_EQ(first->reuseCount(), 1);

    // A full reload hands each row the cell it had (what the window made of
    // that cell, its focus, stays with the row).
    std::map<IndexPath, TableViewCell*> had;
    for (int s = 0; s < 2; ++s) {
        for (int r = 0; r < static_cast<int>(source->sections[s].size()); ++r) had[{s, r}] = table->cellForRow({s, r}).get();
    }
    table->reloadData();
    for (const auto& [ip, cell] : had) EXPECT_EQ(table->cellForRow(ip).get(), cell) << ip.section << "," << ip.row;

    // A full reload hands every cell out again; none is made anew.
    std::set<TableViewCell*> before;
    for (const auto& c : table->visibleCells()) before.insert(c.get());
    source->sections = {numbered(2)};
    table->reloadData();
    EXPECT_EQ(table->visibleCells().size(), 2u);
    for (const auto& c : table->visibleCells()) EXPECT_TRUE(before.contains(c.get()));
    EXPECT_EQ(table->reusePoolSize("row"), 3u);
    EXPECT_EQ(table->numberOfSections(), 1);
}

TEST_F(TableViewTest, OnlyRowsInViewHaveCellsAndScrollingRecycles) {
    source->sections = {numbered(100)};
    source->fixedHeight = 50;
    table->setFrameHeight(200);
    table->setDataSource(source);
    table->setDelegate(source);
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 4u);
    EXPECT_EQ(table->contentSize().height, 28 + 100 * 50) << "a titled header plus the rows";
    const auto made = table->visibleCells().size() + table->reusePoolSize("row");

    // Selecting a row out of view scrolls to it first.
    EXPECT_TRUE(UIDriver::selectRow(table, {0, 60}));
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 60}}));
    EXPECT_EQ(textAt({0, 60}), "Row 60");
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
    EXPECT_LE(table->visibleCells().size() + table->reusePoolSize("row"), made + 1)
        << "scrolling reuses cells instead of making one per row";
    EXPECT_TRUE(table->cellForRow({0, 60})->isCellSelected());
}

// A table without a height of its own shows in the screen's scrolling: only
// the rows in the part in sight have cells (from its top, as tall as the main
// screen, until the screen's scrolling says otherwise), and the drivers reach
// a row out of sight by moving that part to it.
TEST_F(TableViewTest, ATableWithoutAHeightHasCellsOnlyForTheRowsInSight) {
    Screen::main()->setBounds({0, 0, 320, 600});
    source->sections = {numbered(1000)};
    source->fixedHeight = 50;
    table->setDelegate(source);
    table->setDataSource(source);
    // A titled header of 28 points, then rows of 50: rows 0 to 11 start above 600.
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 12u);
    EXPECT_EQ(source->asked.size(), 12u) << "rows out of sight are not asked for";
    EXPECT_EQ(table->contentSize().height, 28 + 1000 * 50);
    const auto made = table->visibleCells().size() + table->reusePoolSize("row");

    // The screen scrolled: rows 99 to 105 touch [5000, 5300).
    table->setVisibleRegion(5000, 300);
    EXPECT_EQ(table->indexPathsForVisibleRows().front(), (IndexPath{0, 99}));
    EXPECT_EQ(table->indexPathsForVisibleRows().back(), (IndexPath{0, 105}));
    EXPECT_EQ(textAt({0, 102}), "Row 102");
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);

    EXPECT_TRUE(UIDriver::selectRow(table, {0, 700}));
    EXPECT_EQ(textAt({0, 700}), "Row 700");
    EXPECT_TRUE(UIDriver::tapText(shown->window, "Row 930"));
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 700}, {0, 930}}));
    EXPECT_EQ(table->cellForRow({0, 102}), nullptr);
    EXPECT_LE(table->visibleCells().size() + table->reusePoolSize("row"), made)
        << "rows coming into sight take the cells of rows that left";

    // Fewer rows than the part in sight was scrolled down to: the last ones show.
    source->sections = {numbered(5)};
    table->reloadData();
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 5u);
}

TEST_F(TableViewTest, SelectionAsksWillSelectAndKeepsOneRow) {
    source->sections = {numbered(3)};
    table->setDataSource(source);
    table->setDelegate(source);
    source->refuse = IndexPath{0, 2};
    EXPECT_TRUE(UIDriver::selectRow(table, {0, 0}));
    EXPECT_FALSE(UIDriver::selectRow(table, {0, 2}));
    EXPECT_TRUE(UIDriver::selectRow(table, {0, 1}));
    EXPECT_EQ(source->selected, (std::vector<IndexPath>{{0, 0}, {0, 1}}));
    EXPECT_EQ(table->indexPathsForSelectedRows(), (std::vector<IndexPath>{{0, 1}}));
    EXPECT_FALSE(table->cellForRow({0, 0})->isCellSelected());

    table->setAllowsSelection(false);
    EXPECT_FALSE(UIDriver::selectRow(table, {0, 0}));
    table->setAllowsSelection(true);
    table->cellForRow({0, 0})->setUserInteractionEnabled(false);
    EXPECT_FALSE(UIDriver::selectRow(table, {0, 0}));
    EXPECT_FALSE(UIDriver::selectRow(table, {3, 0}));
}

TEST_F(TableViewTest, AutomaticHeightsFollowTheCellsContent) {
    source->sections = {{"One line", "First\nSecond\nThird"}};
    table->setDataSource(source);
    auto one = table->rectForRow({0, 0});
    auto three = table->rectForRow({0, 1});
    ASSERT_TRUE(one && three);
    EXPECT_GT(three->height, one->height * 2);
    EXPECT_EQ(table->fittingHeight(320), table->contentSize().height);
}

// Renderers may let a row that took its cell's own height grow to their text;
// a row given a height keeps it.
TEST_F(TableViewTest, RowsSayWhetherTheirHeightIsTheCellsOwn) {
    source->sections = {{"One line", "Another"}};
    table->setDelegate(source);
    table->setDataSource(source);
    const auto cellItems = [&] {
        std::vector<TableView::Item> cells;
        for (const auto& item : table->items()) {
            if (item.kind == TableView::Item::Kind::cell) cells.push_back(item);
        }
        return cells;
    };
    ASSERT_EQ(cellItems().size(), 2u);
    for (const auto& item : cellItems()) EXPECT_TRUE(item.fitsContent);

    source->fixedHeight = 50;
    table->reloadData();
    ASSERT_EQ(cellItems().size(), 2u);
    for (const auto& item : cellItems()) {
        EXPECT_FALSE(item.fitsContent);
        EXPECT_EQ(item.height, 50);
    }
}

// Rows reckoned at a large estimate that measure short pull the rows below
// into sight: those have cells too, after a reload as after the first load.
TEST_F(TableViewTest, RowsPulledIntoSightByShortMeasuredRowsGetCells) {
    source->sections = {numbered(30)};
    table->setEstimatedRowHeight(200);
    table->setFrameHeight(400);
    table->setDataSource(source);
    table->setDelegate(source);
    const auto rowsInSight = [&] {
        std::vector<IndexPath> expected;
        for (int r = 0; r < table->numberOfRows(0); ++r) {
            auto rect = table->rectForRow({0, r});
            if (rect && rect->y < table->contentOffset().y + 400 && rect->maxY() > table->contentOffset().y) {
                expected.push_back({0, r});
            }
        }
        return expected;
    };
    ASSERT_LT(table->rectForRow({0, 0})->height, 100) << "a row of one line";
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsInSight());
    source->sections[0].push_back("One more");
    table->reloadData();
    EXPECT_EQ(table->indexPathsForVisibleRows(), rowsInSight());
    EXPECT_GT(table->indexPathsForVisibleRows().size(), 4u);
}

// A row added at the end of a long table scrolled to its end costs what comes
// into sight: the rows above keep their cells, their heights and the
// selection, and the rows out of sight are not asked about again. Rows
// inserted elsewhere, or a count the data source does not agree with, reload
// the whole table.
TEST_F(TableViewTest, ARowAddedAtTheEndLeavesTheRowsAboveAsTheyAre) {
    source->sections = {numbered(2000)};
    table->setFrameHeight(300);
    table->setDataSource(source);
    table->setDelegate(source);
    table->scrollToRow({0, 1999});
    ASSERT_TRUE(table->isScrolledToEnd());
    table->selectRow(IndexPath{0, 1998});
    const auto last = table->cellForRow({0, 1999});
    ASSERT_TRUE(last);
    const int reused = last->reuseCount();
    const double end = table->rectForRow({0, 1999})->maxY();

    source->asked.clear();
    source->heightsAsked = 0;
    source->sections[0].push_back("Row 2000");
    table->insertRows({{0, 2000}});
    table->scrollToRow({0, 2000});
    EXPECT_EQ(source->asked, (std::map<IndexPath, int>{{{0, 2000}, 1}})) << "only the new row's cell is asked for";
    EXPECT_LT(source->heightsAsked, 20) << "rows out of sight are not asked for their heights";
    EXPECT_EQ(table->cellForRow({0, 1999}), last);
    EXPECT_EQ(last->reuseCount(), reused);
    EXPECT_EQ(textAt({0, 2000}), "Row 2000");
    EXPECT_DOUBLE_EQ(table->rectForRow({0, 2000})->y, end);
    EXPECT_TRUE(table->isScrolledToEnd());
    EXPECT_DOUBLE_EQ(table->contentSize().height, table->rectForRow({0, 2000})->maxY())
        << "the content ends with the new row";
    EXPECT_EQ(table->indexPathForSelectedRow(), (IndexPath{0, 1998}));

    const auto rowsShowTheirText = [&] {
        for (const auto& ip : table->indexPathsForVisibleRows()) {
            if (textAt(ip) != source->sections[ip.section][ip.row]) return false;
        }
        return !table->indexPathsForVisibleRows().empty();
    };
    source->sections[0].insert(source->sections[0].begin(), "New first");
    table->insertRows({{0, 0}});
    EXPECT_EQ(table->numberOfRows(0), 2002);
    EXPECT_TRUE(rowsShowTheirText()) << "an insertion above shifts the rows";
    source->sections[0].push_back("One");
    source->sections[0].push_back("Two");
    table->insertRows({{0, 2002}});
    EXPECT_EQ(table->numberOfRows(0), 2004) << "the count is the data source's";
    EXPECT_TRUE(rowsShowTheirText());
}

// A window that measures its rows itself: the table places the rows, gives
// the rows in sight their cells and ends its content by that measure, not
// its views' reckoning. Rows measured again (the window's width changed)
// take their new heights; a table scrolled to its last row keeps that row's
// bottom in sight, and one whose content came out shorter keeps its offset
// within it. Where the window cannot tell yet, the views' reckoning stands.
TEST_F(TableViewTest, RowsAreAsTallAsTheWindowMeasuresThem) {
    source->sections = {numbered(60)};
    table->setFrameHeight(300);
    table->setDataSource(source);
    std::optional<double> measure = 30.0;
    std::vector<std::string> measured;
    table->setRowMeasure([&](const std::shared_ptr<View>& row) {
        if (auto cell = std::dynamic_pointer_cast<TableViewCell>(row)) measured.push_back(cell->textLabel()->text());
        return measure;
    });
    ASSERT_FALSE(measured.empty()) << "the rows with cells are measured as the measure comes";
    EXPECT_EQ(table->rectForRow({0, 3})->y - table->rectForRow({0, 0})->y, 90);
    EXPECT_EQ(table->rectForRow({0, 3})->height, 30);
    EXPECT_EQ(table->indexPathsForVisibleRows().size(), 10u) << "the rows in sight by the window's heights";

    table->scrollToRow({0, 59});
    ASSERT_TRUE(table->isScrolledToEnd());
    EXPECT_EQ(table->contentSize().height - table->rectForRow({0, 0})->y, 60 * 30)
        << "every row counts for what the window measured";
    measure = 45.0;
    table->measureRowsAgain();
    EXPECT_EQ(table->rectForRow({0, 59})->height, 45);
    EXPECT_TRUE(table->isScrolledToEnd()) << "the last row stays in sight, taller";
    EXPECT_TRUE(table->cellForRow({0, 59}));

    table->setContentOffset({0, table->contentSize().height - 300});
    measure = 20.0;
    table->measureRowsAgain();
    EXPECT_LE(table->contentOffset().y, table->contentSize().height - 300) << "the offset within the shorter content";
    for (const auto& ip : table->indexPathsForVisibleRows()) EXPECT_EQ(table->rectForRow(ip)->height, 20);
    EXPECT_TRUE(table->cellForRow({0, 59})) << "the rows at the end have cells";

    measured.clear();
    measure.reset();
    table->measureRowsAgain({{0, 59}});
    ASSERT_FALSE(measured.empty());
    EXPECT_EQ(measured.front(), "Row 59");
    EXPECT_LT(measured.size(), table->indexPathsForVisibleRows().size()) << "the rows whose cells stay are not measured again";
    EXPECT_LT(table->rectForRow({0, 59})->height, 100) << "the views' reckoning of one line";
}

// The table's header and footer are as tall as the window draws them (a
// card of large amounts its views reckon shorter): the rows start below the
// header as the window measures it, and the content ends below the footer.
TEST_F(TableViewTest, TheHeaderAndFooterAreAsTallAsTheWindowMeasuresThem) {
    source->sections = {numbered(3)};
    source->fixedHeight = 50;
    table->setFrameHeight(300);
    table->setDataSource(source);
    table->setDelegate(source);
    auto header = std::make_shared<View>();
    header->setFixedHeight(40);
    auto footer = std::make_shared<View>();
    footer->setFixedHeight(10);
    table->setTableHeaderView(header);
    table->setTableFooterView(footer);
    // Without a window: the views' reckoning (and the section's own header above the rows).
    const double firstRow = table->rectForRow({0, 0})->y;
    const double content = table->contentSize().height;
    table->setRowMeasure([&](const std::shared_ptr<View>& row) -> std::optional<double> {
        if (row == header) return 64.0;
        if (row == footer) return 30.0;
        return std::nullopt;
    });
    table->measureRowsAgain();
    EXPECT_EQ(table->rectForRow({0, 0})->y, firstRow + 24);
    EXPECT_EQ(table->contentSize().height, content + 24 + 20);
}

// A table that fills its screen and has no room yet shows the row it was
// scrolled to once the window gives it its room.
TEST_F(TableViewTest, ATableThatFillsItsScreenShowsTheRowScrolledToOnceItHasRoom) {
    source->sections = {numbered(40)};
    source->fixedHeight = 50;
    table->setFillsScreen(true);
    table->setDataSource(source);
    table->setDelegate(source);
    table->scrollToRow({0, 39});
    table->setFrameHeight(300);
    ASSERT_TRUE(table->cellForRow({0, 39}));
    EXPECT_TRUE(table->isScrolledToEnd());
    table->setContentOffset({0, 0});
    EXPECT_FALSE(table->isScrolledToEnd());
    table->setFrameHeight(250);
    EXPECT_EQ(table->contentOffset().y, 0) << "scrolled once, not at every change of room";
}

// Sections with header views of their own, one per title, kept while the
// title stays (as the list managers keep theirs); every cell holds a field.
class HeadedRowsSource : public RowsSource {
public:
    std::vector<std::string> titles;
    std::map<std::string, std::shared_ptr<View>> headers;
    std::shared_ptr<View> viewForHeaderInSection(TableView&, int s) override {
        auto& header = headers[titles[s]];
        if (!header) header = std::make_shared<View>();
        return header;
    }
    std::optional<double> heightForHeaderInSection(TableView&, int) override { return 30.0; }
};

// A reload hands the rows their cells and the sections their headers again:
// the table's subviews end as removing and adding each would leave them (its
// own views first, then the headers in section order, then the cells in row
// order), cells no row takes leave, and a field being edited in a row stops
// editing, as on any removal.
TEST_F(TableViewTest, AReloadLeavesTheSubviewsInOrderAndEndsEditingInTheRows) {
    auto headed = std::make_shared<HeadedRowsSource>();
    table->registerCell("row", [] {
        auto cell = std::make_shared<TableViewCell>();
        cell->contentView()->addSubview(std::make_shared<TextField>());
        return cell;
    });
    auto own = std::make_shared<View>();
    table->addSubview(own);
    const auto expected = [&] {
        std::vector<std::shared_ptr<View>> views{own};
        for (int s = 0; s < table->numberOfSections(); ++s) views.push_back(table->headerView(s));
        for (const auto& ip : table->indexPathsForVisibleRows()) views.push_back(table->cellForRow(ip));
        return views;
    };
    headed->sections = {numbered(2), numbered(3)};
    headed->titles = {"Yours", "Others"};
    table->setDelegate(headed);
    table->setDataSource(headed);

    struct Step {
        const char* what;
        std::vector<std::vector<std::string>> sections;
        std::vector<std::string> titles;
    };
    const std::vector<Step> steps = {
        {"the same rows", {numbered(2), numbered(3)}, {"Yours", "Others"}},
        {"fewer rows", {numbered(1), numbered(2)}, {"Yours", "Others"}},
        {"a new header above a kept one", {numbered(1), numbered(2)}, {"Chosen", "Others"}},
        {"more rows", {numbered(2), numbered(4)}, {"Chosen", "Others"}},
        {"one section fewer", {numbered(3)}, {"Others"}},
    };
    for (const auto& step : steps) {
        std::vector<std::shared_ptr<View>> before;
        for (const auto& view : table->subviews()) before.push_back(view);
        headed->sections = step.sections;
        headed->titles = step.titles;
        table->reloadData();
        const auto shown = expected();
        EXPECT_EQ(table->subviews(), shown) << step.what;
        for (const auto& view : before) {
            const bool kept = std::find(shown.begin(), shown.end(), view) != shown.end();
            EXPECT_EQ(view->superview() != nullptr, kept) << step.what << ": a view no row or section takes leaves";
        }
    }

    auto cell = table->cellForRow({0, 1});
    auto field = std::dynamic_pointer_cast<TextField>(cell->contentView()->subviews().front());
    ASSERT_TRUE(field->becomeFirstResponder());
    table->reloadData();
    EXPECT_FALSE(field->isEditing()) << "the row's editing ended";
    EXPECT_FALSE(field->isFirstResponder());
    EXPECT_EQ(table->cellForRow({0, 1}), cell) << "the row shows its cell again";
    EXPECT_EQ(table->subviews(), expected());
}

TEST_F(TableViewTest, UnregisteredIdentifierDequeuesNothing) {
    EXPECT_EQ(table->dequeueReusableCell("missing"), nullptr);
}

} // namespace table_view_tests
