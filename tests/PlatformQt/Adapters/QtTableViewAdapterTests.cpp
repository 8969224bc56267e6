#include "../QtRenderTestSupport.hpp"

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/Adapters/QtViewAdapter.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "VeltroUICommon/Managers/ListRowTableViewManangerDelegate.hpp"

#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace platform;

namespace qt_table_view_adapter_tests {

// Rows "Stop 0" … "Stop n-1", 44 points each.
class Stops : public TableViewDataSource {
public:
    explicit Stops(int count) : count_(count) {}
    int numberOfRowsInSection(TableView&, int) override { return count_; }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("stop");
        cell->textLabel()->setText("Stop " + std::to_string(ip.row));
        return cell;
    }

private:
    int count_;
};

// Rows of wrapping text, each as tall as its lines.
class Notes : public TableViewDataSource {
public:
    std::vector<std::string> texts;
    int numberOfRowsInSection(TableView&, int) override { return static_cast<int>(texts.size()); }
    std::shared_ptr<TableViewCell> cellForRowAt(TableView& table, const IndexPath& ip) override {
        auto cell = table.dequeueReusableCell("note");
        cell->textLabel()->setNumberOfLines(0);
        cell->textLabel()->setText(texts[static_cast<std::size_t>(ip.row)]);
        return cell;
    }
};

using QtTableViewAdapterTest = qttest::QtWindowTest;

// Rows of text in a table 500 points tall that scrolls inside itself, shown in
// a window: the table's widget, its scroll bar and the port its rows show in
// (null where the window drew no such table). `before` sets the table up
// further before it shows.
struct Conversation {
    std::shared_ptr<TableView> table = std::make_shared<TableView>(Rect{0, 0, 390, 500});
    std::shared_ptr<Window> window;
    std::unique_ptr<QtRenderer> renderer;
    QWidget* root = nullptr;
    QWidget* tableWidget = nullptr;
    QScrollBar* bar = nullptr;
    QWidget* port = nullptr;

    explicit Conversation(const std::shared_ptr<Notes>& lines,
                          const std::function<void(TableView&)>& before = nullptr) {
        table->registerCell("note", [] { return std::make_shared<TableViewCell>(); });
        table->setDataSource(lines);
        if (before) before(*table);
        window = qttest::windowShowing(table, "Conversation");
        renderer = std::make_unique<QtRenderer>(window);
        root = renderer->widget();
        root->show();
        qttest::settle();
        tableWidget = renderer->widgetFor(*table);
        bar = tableWidget ? tableWidget->findChild<QScrollBar*>() : nullptr;
        QWidget* beside = bar ? bar->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0) : nullptr;
        port = beside != bar ? beside : nullptr;
    }
};

// The screen in a navigation stack in a window of that size, drawn.
struct ShownScreen {
    std::shared_ptr<Window> window;
    std::unique_ptr<QtRenderer> renderer;
    QWidget* root = nullptr;

    ShownScreen(const std::shared_ptr<ViewController>& screen, Rect frame) : window(std::make_shared<Window>(frame)) {
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
        renderer = std::make_unique<QtRenderer>(window);
        root = renderer->widget();
        root->show();
        qttest::settle();
    }
};

// The rows that have a widget a person could see.
int shownRows(QWidget* root, const std::string& prefix) {
    int shown = 0;
    for (auto* l : root->findChildren<QLabel*>()) {
        if (l->text().startsWith(QString::fromStdString(prefix)) && l->isVisibleTo(root)) ++shown;
    }
    return shown;
}

class SelectedItems : public veltroui::ListRowTableViewManangerDelegate {
public:
    std::vector<std::string> ids;
    void selectedItem(const std::shared_ptr<veltroui::ListRowItem>& item) override { ids.push_back(item->id); }
};

QScrollBar* screenScrollBar(QWidget* root) {
    for (auto* area : root->findChildren<QAbstractScrollArea*>()) {
        if (area->isVisibleTo(root)) return area->verticalScrollBar();
    }
    return nullptr;
}


// A table 300 points high scrolls to its last row: scrolling moves the table's
// content offset, and the table hands out (reusing) the cells that come into view.
TEST_F(QtTableViewAdapterTest, ATableWithAHeightOfItsOwnScrollsToItsLastRow) {
    auto stops = std::make_shared<Stops>(60);
    auto table = std::make_shared<TableView>(Rect{0, 0, 390, 300});
    table->registerCell("stop", [] { return std::make_shared<TableViewCell>(); });
    table->setRowHeight(44);
    table->setDataSource(stops);
    auto window = qttest::windowShowing(table, "Route");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    QWidget* tableWidget = renderer.widgetFor(*table);
    ASSERT_TRUE(tableWidget);
    EXPECT_EQ(tableWidget->height(), 300) << "the table's own height, not the window's";
    auto* bar = tableWidget->findChild<QScrollBar*>();
    ASSERT_TRUE(bar);
    EXPECT_EQ(bar->maximum(), 60 * 44 - 300);
    EXPECT_TRUE(qttest::showsLabel(root, "Stop 0"));
    const auto created = renderer.stats().widgetsCreated;

    for (int value = 0; value <= bar->maximum(); value += 150) bar->setValue(value);  // a drag down the list
    bar->setValue(bar->maximum());
    qttest::settle();
    EXPECT_EQ(table->contentOffset().y, 60 * 44 - 300);
    ASSERT_TRUE(table->cellForRow({0, 59}));
    EXPECT_GT(table->cellForRow({0, 59})->reuseCount(), 0) << "the table reused a cell";
    EXPECT_TRUE(qttest::showsLabel(root, "Stop 59"));
    EXPECT_FALSE(qttest::showsLabel(root, "Stop 0"));
    EXPECT_LE(shownRows(root, "Stop "), 300 / 44 + 2);
    EXPECT_LE(renderer.stats().widgetsCreated - created, 3u * 3) << "rows reuse their widgets";
    EXPECT_GT(qttest::saveGrab(root, "table-own-height-at-end"), 1000u);

    // A program that scrolls the table moves the window's list too.
    table->scrollToRow({0, 10});
    renderer.update();
    qttest::settle();
    EXPECT_EQ(bar->value(), static_cast<int>(table->contentOffset().y));
    EXPECT_TRUE(qttest::showsLabel(root, "Stop 10"));
}

// A table without a height of its own shows in the screen's scrolling; only
// the rows in sight have cells in the view layer and widgets in the window,
// and rows scrolling in take over the cells and widgets of rows that left.
TEST_F(QtTableViewAdapterTest, ALongListHasWidgetsOnlyForTheRowsInSight) {
    auto screen = std::make_shared<veltroui::BaseViewController>();
    screen->setTitle("Payments");
    auto table = std::make_shared<TableView>();
    screen->view()->addSubview(table);
    auto manager = std::make_shared<veltroui::BaseListRowTableViewManager>();
    manager->setTableView(table);
    manager->registerTableViewCell();
    auto selected = std::make_shared<SelectedItems>();
    manager->setDelegate(selected);
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    for (int i = 0; i < 1000; ++i) {
        items.push_back(veltroui::ListRowItem::make({.id = std::to_string(i),
                                                     .title = "Payment " + std::to_string(i),
                                                     .subTitle = "Posted on day " + std::to_string(i % 28 + 1),
                                                     .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier}));
    }
    manager->displayActionListRow({veltroui::ListRowSection("", items)});
    ShownScreen shown(screen, {0, 0, 390, 700});
    const auto& window = shown.window;
    auto& renderer = *shown.renderer;
    QWidget* root = shown.root;
    const int firstScreen = shownRows(root, "Payment ");
    EXPECT_GT(firstScreen, 5);
    EXPECT_LT(firstScreen, 30) << "rows out of sight have no widgets";
    EXPECT_LT(table->visibleCells().size(), 30u) << "rows out of sight have no cells";
    EXPECT_EQ(table->cellForRow({0, 999}), nullptr);
    const auto cells = table->visibleCells().size() + table->reusePoolSize(
                                                          veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier);
    const auto created = renderer.stats().widgetsCreated;
    EXPECT_LT(root->findChildren<QWidget*>().size(), 400);

    auto* bar = screenScrollBar(root);
    ASSERT_TRUE(bar);
    EXPECT_GT(bar->maximum(), 1000 * 30) << "the screen scrolls over the whole list";
    for (int value = 0; value < bar->maximum(); value += 400) bar->setValue(value);
    bar->setValue(bar->maximum());
    qttest::settle();
    EXPECT_TRUE(qttest::showsLabel(root, "Payment 999"));
    EXPECT_FALSE(qttest::showsLabel(root, "Payment 0"));
    EXPECT_LT(shownRows(root, "Payment "), 30);
    EXPECT_TRUE(table->cellForRow({0, 999}));
    EXPECT_EQ(table->cellForRow({0, 0}), nullptr);
    EXPECT_LE(table->visibleCells().size() +
                  table->reusePoolSize(veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier),
              cells + 8)
        << "rows scrolling in take the cells of rows that left";
    EXPECT_GT(renderer.stats().widgetsReused, 0u);
    EXPECT_LT(renderer.stats().widgetsCreated - created, created) << "scrolling reuses what the first screen made";
    EXPECT_LT(root->findChildren<QWidget*>().size(), 800);
    EXPECT_GT(qttest::saveGrab(root, "long-list-at-end"), 1000u);

    // After another screen came and went, the list still follows the screen's scrolling.
    auto other = std::make_shared<ViewController>();
    std::static_pointer_cast<NavigationController>(window->rootViewController())->pushViewController(other, false);
    renderer.update();
    std::static_pointer_cast<NavigationController>(window->rootViewController())->popViewController(false);
    renderer.update();
    qttest::settle();
    bar = screenScrollBar(root);
    ASSERT_TRUE(bar);
    bar->setValue(0);
    qttest::settle();
    EXPECT_TRUE(qttest::showsLabel(root, "Payment 0"));
    bar->setValue(bar->maximum());
    qttest::settle();

    // A tap on a row that scrolled into sight selects that row.
    auto* label = qttest::findShown<QLabel>(root, "Payment 998");
    ASSERT_TRUE(label);
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(selected->ids, std::vector<std::string>{"998"});
}

// Rows that take their cell's own height are as tall as Qt's lines of their
// text need: wide letters wrap into more lines than the table reckoned, the
// row grows and the rows below move down.
TEST_F(QtTableViewAdapterTest, ASelfSizingRowIsAsTallAsItsWrappedText) {
    const std::vector<std::string> texts{"MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM",
                                         "Next row"};
    auto notes = std::make_shared<Notes>();
    notes->texts = texts;
    auto table = std::make_shared<TableView>();
    table->registerCell("note", [] { return std::make_shared<TableViewCell>(); });
    table->setDataSource(notes);
    auto window = qttest::windowShowing(table, "Notes");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();

    auto* wrapped = qttest::findShown<QLabel>(root, QString::fromStdString(texts[0]));
    auto* next = qttest::findShown<QLabel>(root, "Next row");
    ASSERT_TRUE(wrapped && next);
    EXPECT_GE(wrapped->height(), wrapped->heightForWidth(wrapped->width())) << "every line of the text shows";
    QWidget* row = renderer.widgetFor(*table->cellForRow({0, 0}));
    QWidget* nextRow = renderer.widgetFor(*table->cellForRow({0, 1}));
    ASSERT_TRUE(row && nextRow);
    const int labelBottom = qttest::placeIn(wrapped, root).y() + wrapped->height();
    EXPECT_LE(labelBottom, qttest::placeIn(row, root).y() + row->height()) << "the row holds its label";
    EXPECT_GE(qttest::placeIn(nextRow, root).y(), labelBottom) << "the next row starts below it";
}

// A row's texts change on a reload (its cell comes back with another row's
// text): each row is measured again with its new text, so the row that got
// the short text shrinks, the one that got the long text grows to show all
// of it, and the rows below stay where they were.
TEST_F(QtTableViewAdapterTest, ARowMeasuredAgainAfterItsTextChangedTakesItsNewHeight) {
    const std::string wide = "MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM";
    auto notes = std::make_shared<Notes>();
    notes->texts = {wide, "Short", "Last row"};
    auto table = std::make_shared<TableView>();
    table->registerCell("note", [] { return std::make_shared<TableViewCell>(); });
    table->setDataSource(notes);
    auto window = qttest::windowShowing(table, "Notes");
    QtRenderer renderer(window);
    QWidget* root = renderer.widget();
    root->show();
    qttest::settle();
    auto rowHeight = [&](int row) {
        QWidget* shown = renderer.widgetFor(*table->cellForRow({0, row}));
        return shown ? shown->height() : -1;
    };
    auto lastRowTop = [&] {
        QWidget* shown = renderer.widgetFor(*table->cellForRow({0, 2}));
        return shown ? qttest::placeIn(shown, root).y() : -1;
    };
    const int tall = rowHeight(0);
    const int low = rowHeight(1);
    const int lastTop = lastRowTop();
    ASSERT_GT(tall, low);

    notes->texts = {"Short", wide, "Last row"};
    table->reloadData();
    renderer.update();
    qttest::settle();
    EXPECT_EQ(rowHeight(0), low) << "the first row holds one short line now";
    EXPECT_EQ(rowHeight(1), tall) << "every line of the wrapped text shows";
    EXPECT_EQ(lastRowTop(), lastTop) << "the rows above take the same room between them";
}


// A screen reader walks a table's rows in the order the window lists their
// widgets. Scrolled down and back up by the wheel, rows coming into sight take
// the widgets of rows that left it; the rows in sight are still listed top to
// bottom, as they show.
TEST_F(QtTableViewAdapterTest, TheRowsInSightAreListedInTheOrderTheyShow) {
    auto lines = std::make_shared<Notes>();
    for (int i = 0; i < 40; ++i) {
        lines->texts.push_back("Line " + std::to_string(i) + (i % 3 == 1 ? "\nand its second line" : ""));
    }
    Conversation shown(lines);
    ASSERT_TRUE(shown.port) << "the table shows with its scroll bar beside its rows";
    const auto& table = shown.table;
    auto& renderer = *shown.renderer;
    QWidget* root = shown.root;
    QWidget* tableWidget = shown.tableWidget;
    QScrollBar* bar = shown.bar;
    QWidget* port = shown.port;

    const auto listedAsShown = [&](const std::string& where) -> ::testing::AssertionResult {
        const QRect sight(qttest::placeIn(port, root), port->size());
        std::vector<std::pair<qsizetype, int>> rows;  // place in the canvas's list, row
        for (int r = 0; r < table->numberOfRows(0); ++r) {
            auto cell = table->cellForRow({0, r});
            QWidget* w = cell ? renderer.widgetFor(*cell) : nullptr;
            if (!w || !w->isVisibleTo(root) || !QRect(qttest::placeIn(w, root), w->size()).intersects(sight)) continue;
            rows.emplace_back(w->parentWidget()->children().indexOf(w), r);
        }
        if (rows.size() < 3) return ::testing::AssertionFailure() << where << ": few rows in sight";
        std::sort(rows.begin(), rows.end());
        std::string order;
        for (const auto& [at, r] : rows) order += " " + std::to_string(r);
        for (std::size_t i = 1; i < rows.size(); ++i) {
            if (rows[i].second < rows[i - 1].second) {
                return ::testing::AssertionFailure() << where << ", rows as listed:" << order;
            }
        }
        return ::testing::AssertionSuccess();
    };

    EXPECT_TRUE(listedAsShown("at the top"));
    const auto wheel = [&](int notches) {
        for (int i = 0; i < std::abs(notches); ++i) {
            QWheelEvent event(QPointF(100, 100), port->mapToGlobal(QPointF(100, 100)), QPoint(),
                              QPoint(0, notches < 0 ? -120 : 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                              false);
            QCoreApplication::sendEvent(tableWidget, &event);
            qttest::settle();
        }
    };
    wheel(-15);
    ASSERT_GT(bar->value(), 0) << "the wheel scrolled the table";
    EXPECT_TRUE(listedAsShown("down by the wheel"));
    wheel(6);
    EXPECT_TRUE(listedAsShown("back up by the wheel"));
}

// Rows of mixed lengths in a table that scrolls inside itself (a
// conversation): the table places its rows, and gives them cells, by the
// heights the window draws them at. At the top, in the middle and at the end,
// by the scroll bar and by the wheel, the rows drawn follow one another and
// cover the table from its top to its bottom, each where the table places
// it: no band of the sight is left blank. Letters wider or narrower than the
// views reckon make Qt's lines taller or shorter than their estimate.
TEST_F(QtTableViewAdapterTest, ATableThatScrollsInsideItselfDrawsEveryRowInSight) {
    auto lines = std::make_shared<Notes>();
    for (int i = 0; i < 40; ++i) {
        std::string text = "Line " + std::to_string(i);
        if (i % 3 == 1) text += " illicit little fillings in Illinois tilt lilies still, idly " + std::string(60, 'i');
        if (i % 4 == 2) text += " MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM";
        if (i % 7 == 3) text += "\nand a second paragraph\nand a third";
        lines->texts.push_back(text);
    }
    Conversation shown(lines);
    ASSERT_TRUE(shown.port) << "the table shows with its scroll bar beside its rows";
    const auto& table = shown.table;
    auto& renderer = *shown.renderer;
    QWidget* root = shown.root;
    QWidget* tableWidget = shown.tableWidget;
    QScrollBar* bar = shown.bar;
    QWidget* port = shown.port;

    // The rows drawn in sight, top to bottom, against the table's own places.
    const auto everyRowDrawn = [&](const std::string& where) -> ::testing::AssertionResult {
        const QRect sight(qttest::placeIn(port, root), port->size());
        std::vector<std::pair<int, QRect>> drawn;
        for (int r = 0; r < table->numberOfRows(0); ++r) {
            auto cell = table->cellForRow({0, r});
            QWidget* w = cell ? renderer.widgetFor(*cell) : nullptr;
            if (!w || !w->isVisibleTo(root)) continue;
            const QRect rect(qttest::placeIn(w, root), w->size());
            if (rect.intersects(sight)) drawn.emplace_back(r, rect);
        }
        std::string seen = where + ", the sight " + std::to_string(sight.top()) + "-" + std::to_string(sight.bottom()) +
                           ", rows drawn:";
        for (const auto& [r, rect] : drawn) {
            seen += " " + std::to_string(r) + "@" + std::to_string(rect.top()) + "-" + std::to_string(rect.bottom());
        }
        if (drawn.empty()) return ::testing::AssertionFailure() << seen;
        const int last = table->numberOfRows(0) - 1;
        if (drawn.front().first > 0 && drawn.front().second.top() > sight.top()) {
            return ::testing::AssertionFailure() << "blank above the first row drawn; " << seen;
        }
        if (drawn.back().first < last && drawn.back().second.bottom() < sight.bottom()) {
            return ::testing::AssertionFailure() << "blank below the last row drawn; " << seen;
        }
        for (std::size_t i = 0; i < drawn.size(); ++i) {
            const auto& [r, rect] = drawn[i];
            if (i > 0 && (r != drawn[i - 1].first + 1 || rect.top() > drawn[i - 1].second.bottom() + 2)) {
                return ::testing::AssertionFailure() << "a gap before row " << r << "; " << seen;
            }
            const auto place = table->rectForRow({0, r});
            const int y = sight.top() + static_cast<int>(std::lround(place->y - table->contentOffset().y));
            if (std::abs(rect.top() - y) > 1) {
                return ::testing::AssertionFailure() << "row " << r << " drawn at " << rect.top() << ", placed at " << y
                                                     << "; " << seen;
            }
        }
        return ::testing::AssertionSuccess();
    };

    EXPECT_TRUE(everyRowDrawn("at the top"));
    table->scrollToRow({0, 39});
    renderer.update();
    qttest::settle();
    EXPECT_EQ(bar->value(), bar->maximum()) << "scrolled to the last row";
    EXPECT_TRUE(everyRowDrawn("at the end"));
    bar->setValue(bar->maximum() / 2);
    qttest::settle();
    EXPECT_TRUE(everyRowDrawn("in the middle"));
    bar->setValue(0);
    qttest::settle();
    EXPECT_TRUE(everyRowDrawn("back at the top"));
    // Down by the wheel, a step at a time, to the end.
    for (int step = 0; step < 200 && bar->value() < bar->maximum(); ++step) {
        QWheelEvent wheel(QPointF(100, 100), port->mapToGlobal(QPointF(100, 100)), QPoint(), QPoint(0, -120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(tableWidget, &wheel);
        qttest::settle();
        ASSERT_TRUE(everyRowDrawn("a wheel step down, at " + std::to_string(bar->value())));
    }
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_TRUE(qttest::showsLabel(root, QString::fromStdString(lines->texts.back())));
    EXPECT_GT(qttest::saveGrab(root, "table-mixed-rows-at-end"), 1000u);
}

// A conversation's lines fill the room above its bar and follow the newest
// one. The bar grows (a form's button in place of the message field) and the
// lines no longer fit: the scroll bar comes, the lines narrow, and those near
// a line's width wrap one line taller. The newest line stays whole at the end
// at once, the scroll bar at its end, as the room shrinks further or grows.
TEST_F(QtTableViewAdapterTest, TheNewestRowStaysWholeWhenTheScrollBarComesAndNarrowsTheRows) {
    auto lines = std::make_shared<Notes>();
    auto screen = std::make_shared<veltroui::BaseViewController>();
    screen->setTitle("Conversation");
    auto table = std::make_shared<TableView>();
    table->registerCell("note", [] { return std::make_shared<TableViewCell>(); });
    table->setDataSource(lines);
    table->setFillsScreen(true);
    screen->view()->addSubview(table);
    auto bar = std::make_shared<Label>();
    bar->setNumberOfLines(0);
    bar->setText("Message");
    screen->view()->addSubview(bar);
    ShownScreen shown(screen, {0, 0, 390, 600});
    auto& renderer = *shown.renderer;
    QWidget* root = shown.root;
    QWidget* tableWidget = renderer.widgetFor(*table);
    ASSERT_TRUE(tableWidget);
    auto* scroll = tableWidget->findChild<QScrollBar*>();
    ASSERT_TRUE(scroll);
    // Lines of each width between a third and the whole of the row, each
    // one character wider than the one before, until they fill the room.
    const auto room = [&] { return tableWidget->height(); };
    for (int i = 0; !scroll->isVisible(); ++i) {
        std::string text = "Line " + std::to_string(i);
        while (static_cast<int>(text.size()) < 30 + (i * 7) % 40) text += text.size() % 5 == 4 ? ' ' : 'o';
        lines->texts.push_back(text);
        table->insertRows({{0, i}});
        table->scrollToRow({0, i});
        renderer.update();
        qttest::settle();
        const auto last = table->rectForRow({0, i});
        ASSERT_TRUE(last);
        if (last->maxY() > room() - 60) break;  // as full as a longer bar leaves room for
        ASSERT_LT(i, 100);
    }
    ASSERT_FALSE(scroll->isVisible()) << "the lines still fit";
    const int newest = table->numberOfRows(0) - 1;
    const auto newestWhole = [&](const std::string& when) -> ::testing::AssertionResult {
        auto cell = table->cellForRow({0, newest});
        QWidget* row = cell ? renderer.widgetFor(*cell) : nullptr;
        if (!row || !row->isVisibleTo(root)) return ::testing::AssertionFailure() << when << ": the newest row is not drawn";
        QWidget* port = scroll->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly).value(0);
        const QRect sight(qttest::placeIn(port, root), port->size());
        const QRect drawn(qttest::placeIn(row, root), row->size());
        // What of it shows: the rows' canvas and the port clip it.
        QWidget* canvas = row->parentWidget();
        const QRect shown = drawn & QRect(qttest::placeIn(canvas, root), canvas->size()) & sight;
        if (shown != drawn ||
            (scroll->isVisible() && scroll->value() != scroll->maximum())) {
            return ::testing::AssertionFailure() << when << ": the newest row drawn " << drawn.top() << "-"
                                                 << drawn.bottom() << ", shown to " << shown.bottom()
                                                 << " in the sight " << sight.top() << "-"
                                                 << sight.bottom() << ", the scroll bar at " << scroll->value()
                                                 << " of " << scroll->maximum();
        }
        return ::testing::AssertionSuccess();
    };
    EXPECT_TRUE(newestWhole("before the bar grew"));
    for (const char* text : {"Message\nwith\na form", "Message\nwith\na form\nand more\nand more", "Message"}) {
        bar->setText(text);
        renderer.update();
        qttest::settle();
        EXPECT_TRUE(newestWhole(std::string("the bar of ") + std::to_string(std::count(text, text + std::strlen(text), '\n') + 1) + " lines"));
    }
    EXPECT_GT(qttest::saveGrab(root, "table-bar-grew"), 1000u);
}

// The table's header and footer are drawn above and below its rows, in a
// table with a height of its own as in one as tall as its rows, with rows or
// none, and given before the table shows or after.
TEST_F(QtTableViewAdapterTest, TheTablesHeaderAndFooterAreDrawnAroundItsRows) {
    struct Case {
        double height;
        int rows;
        bool givenLater;
    };
    for (const auto& c : {Case{300, 3, false}, Case{0, 3, false}, Case{300, 0, false}, Case{0, 0, false},
                          Case{300, 3, true}, Case{0, 3, true}}) {
        SCOPED_TRACE(::testing::Message() << "height " << c.height << ", rows " << c.rows << ", later " << c.givenLater);
        auto stops = std::make_shared<Stops>(c.rows);
        auto table = std::make_shared<TableView>(Rect{0, 0, 390, c.height});
        table->registerCell("stop", [] { return std::make_shared<TableViewCell>(); });
        table->setRowHeight(44);
        table->setDataSource(stops);
        const auto words = [](const std::string& text) {
            auto label = std::make_shared<Label>();
            label->setText(text);
            label->setNumberOfLines(0);
            return label;
        };
        auto header = words("Above the stops");
        auto footer = words("Below the stops");
        if (!c.givenLater) {
            table->setTableHeaderView(header);
            table->setTableFooterView(footer);
        }
        auto window = qttest::windowShowing(table, "Route");
        QtRenderer renderer(window);
        QWidget* root = renderer.widget();
        root->show();
        qttest::settle();
        if (c.givenLater) {
            table->setTableHeaderView(header);
            table->setTableFooterView(footer);
            renderer.update();
            qttest::settle();
        }
        QWidget* top = renderer.widgetFor(*header);
        QWidget* bottom = renderer.widgetFor(*footer);
        ASSERT_TRUE(top && bottom);
        EXPECT_TRUE(qttest::showsLabel(root, "Above the stops"));
        EXPECT_TRUE(qttest::showsLabel(root, "Below the stops"));
        EXPECT_GT(bottom->height(), 0);
        if (c.rows > 0) {
            QWidget* last = table->cellForRow({0, c.rows - 1}) ? renderer.widgetFor(*table->cellForRow({0, c.rows - 1})) : nullptr;
            ASSERT_TRUE(last);
            EXPECT_GE(qttest::placeIn(bottom, root).y(), qttest::placeIn(last, root).y() + last->height() - 1);
        }
    }
}

// How often the table measured each row (it asks its delegate for a row's
// height before it measures the row's cell).
class MeasuredRows : public TableViewDelegate {
public:
    std::map<int, int> times;
    std::optional<double> heightForRowAt(TableView&, const IndexPath& ip) override {
        ++times[ip.row];
        return std::nullopt;
    }
};

// A table that scrolls inside itself, scrolled a few points at a time, keeps
// the rows in sight as they were measured: the window's measure of its rows,
// given to the table once, is not given again at each pass (which measured
// every row again), and a header the window draws at another height than its
// views reckon asks for no row to be measured again (the table takes the
// header's height from the window too; had it kept its own, the header would
// ask once for that pair of heights, not at every step).
TEST_F(QtTableViewAdapterTest, TheRowsInSightAreNotMeasuredAgainAsTheTableScrolls) {
    auto lines = std::make_shared<Notes>();
    for (int i = 0; i < 40; ++i) {
        lines->texts.push_back("Line " + std::to_string(i) + (i % 3 == 1 ? "\nand its second line" : ""));
    }
    for (const bool header : {false, true}) {
        SCOPED_TRACE(header ? "under a header drawn taller than the table reckons it" : "rows alone");
        auto measured = std::make_shared<MeasuredRows>();
        auto words = std::make_shared<Label>();
        // Letters narrower and wider than the views reckon: Qt wraps the text on more lines.
        words->setNumberOfLines(0);
        words->setText("illicit little fillings in Illinois tilt lilies still, idly " + std::string(60, 'i') +
                       " MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM");
        Conversation shown(lines, [&](TableView& table) {
            table.setDelegate(measured);
            if (header) table.setTableHeaderView(words);
        });
        const auto& table = shown.table;
        auto& renderer = *shown.renderer;
        QWidget* root = shown.root;
        QScrollBar* bar = shown.bar;
        ASSERT_TRUE(bar);
        if (header) {
            QWidget* drawn = renderer.widgetFor(*words);
            ASSERT_TRUE(drawn);
            ASSERT_NE(drawn->heightForWidth(drawn->width()), drawn->height()) << "Qt wraps the header as the table reckons";
        }
        const auto rowsInSight = [&] {
            std::vector<int> rows;
            for (const auto& ip : table->indexPathsForVisibleRows()) {
                QWidget* w = renderer.widgetFor(*table->cellForRow(ip));
                if (w && w->isVisibleTo(root)) rows.push_back(ip.row);
            }
            return rows;
        };
        const auto before = measured->times;
        const auto shownBefore = rowsInSight();
        ASSERT_GT(shownBefore.size(), 5u);
        for (int step = 1; step <= 4; ++step) {
            bar->setValue(step * 5);
            qttest::settle();
        }
        ASSERT_EQ(bar->value(), 20) << "the table scrolled";
        const auto shownAfter = rowsInSight();
        for (const int row : shownBefore) {
            if (std::find(shownAfter.begin(), shownAfter.end(), row) == shownAfter.end()) continue;
            EXPECT_EQ(measured->times[row], before.at(row)) << "row " << row << " was measured again";
        }
    }
}

// A table that scrolls inside itself under a header its views reckon shorter
// than the window draws it (a card whose words wrap on more lines): the
// table takes the header's height from the window, as it does its rows', so
// the header shows whole, the rows start below it where the table places
// them, and the window and the table agree on every height after one
// measure. A header kept at the views' reckoning was found another height on
// every pass, and each pass measured a row again.
TEST_F(QtTableViewAdapterTest, AHeaderTheViewsReckonShorterIsAsTallAsTheWindowDrawsIt) {
    auto lines = std::make_shared<Notes>();
    for (int i = 0; i < 20; ++i) lines->texts.push_back("Line " + std::to_string(i));
    const std::string wide = "MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM";
    auto words = std::make_shared<Label>();
    words->setNumberOfLines(0);
    words->setText(wide);
    auto card = std::make_shared<StackView>(std::vector<std::shared_ptr<View>>{words});
    Conversation shown(lines, [&](TableView& table) { table.setTableHeaderView(card); });
    const auto& table = shown.table;
    QWidget* root = shown.root;
    // The views reckon their labels by the average glyph again, as without a
    // window: the renderer's own measure would make the views and the window agree.
    Label::setTextMeasure({});
    table->measureRowsAgain();
    shown.renderer->update();
    qttest::settle();
    QWidget* drawn = shown.renderer->widgetFor(*card);
    auto* label = qttest::findShown<QLabel>(root, QString::fromStdString(wide));
    auto first = table->cellForRow({0, 0});
    QWidget* row = first ? shown.renderer->widgetFor(*first) : nullptr;
    ASSERT_TRUE(drawn && label && row);
    ASSERT_LT(std::lround(card->fittingHeight(table->frame().width)), label->heightForWidth(label->width()))
        << "the views reckon the header as tall as the window draws it";

    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << "every line of the header shows";
    EXPECT_GE(qttest::placeIn(row, root).y(), qttest::placeIn(label, root).y() + label->height())
        << "the first row starts below the header";
    EXPECT_NEAR(table->rectForRow({0, 0})->y, drawn->height(), 1) << "the table places its rows below the header as drawn";
}

// The widget that drew a table is given to another table, as the reuse pool
// hands a row's widgets on: it binds the widget to the next view of its kind
// (a table's widget stays with its table today; the measure holds should it
// be handed on). The first table still holds the measure that widget gave
// it; asked to measure its rows again, the widget measures none of them, and
// they come out as the table reckons them alone, where the widget would lay
// them out in the canvas it now draws the other table in.
TEST_F(QtTableViewAdapterTest, AWidgetThatNowDrawsAnotherTableMeasuresNoRowsOfTheOneItDrewBefore) {
    auto lines = std::make_shared<Notes>();
    for (int i = 0; i < 12; ++i) {
        lines->texts.push_back("Line " + std::to_string(i) + " MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM MWMW WMWM");
    }
    Conversation shown(lines);
    const auto& table = shown.table;
    ASSERT_TRUE(shown.tableWidget);
    // The same rows, reckoned by the table alone: no window measures them.
    auto alone = std::make_shared<TableView>(table->frame());
    alone->registerCell("note", [] { return std::make_shared<TableViewCell>(); });
    alone->setDataSource(lines);
    const auto heights = [](const TableView& t) {
        std::vector<double> rows;
        for (int r = 0; r < t.numberOfRows(0); ++r) rows.push_back(t.rectForRow({0, r}).value_or(Rect{}).height);
        return rows;
    };
    ASSERT_NE(heights(*table), heights(*alone)) << "the window draws the rows at other heights than the table reckons";

    auto other = std::make_shared<TableView>(Rect{0, 0, 200, 300});
    QtViewAdapter::bind(shown.tableWidget, other);
    table->measureRowsAgain();
    EXPECT_EQ(heights(*table), heights(*alone)) << "the widget measured the rows of the table it no longer draws";
}

} // namespace qt_table_view_adapter_tests
