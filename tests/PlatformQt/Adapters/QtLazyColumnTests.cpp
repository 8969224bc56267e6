#include "../QtRenderTestSupport.hpp"

#include "Platform/Qt/Adapters/QtLazyColumn.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/ScrollView.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCoreApplication>
#include <QScrollBar>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace qt_lazy_column_tests {

using QtLazyColumnTest = qttest::QtWindowTest;

// More rows than a 700-point window shows with a screen above and below it, fewer than any page here holds.
constexpr std::size_t kAroundTheSight = 120;

// A screen whose scrolling page is one column of `rows` labels, every third
// one's text long enough to wrap, with a button in the middle row; shown in a
// 390 × 700 window.
struct LongPage {
    std::shared_ptr<ViewController> screen = std::make_shared<ViewController>();
    std::shared_ptr<ScrollView> scroll = std::make_shared<ScrollView>();
    std::shared_ptr<StackView> column = std::make_shared<StackView>();
    std::vector<std::shared_ptr<Label>> labels;
    std::shared_ptr<Button> button = std::make_shared<Button>();
    int taps = 0;
    std::shared_ptr<Window> window;

    explicit LongPage(int rows, double spacing = 0) {
        screen->setTitle("Agreements");
        column->setAxis(StackView::Axis::vertical);
        column->setSpacing(spacing);
        for (int i = 0; i < rows; ++i) {
            if (i == rows / 2) {
                button->setTitle("Cancel agreement");
                button->addAction(ControlEvent::touchUpInside, [this] { ++taps; });
                column->addArrangedSubview(button);
                continue;
            }
            auto label = std::make_shared<Label>();
            label->setNumberOfLines(0);
            std::string text = "Row " + std::to_string(i);
            if (i % 3 == 0) text += ": a lease of 24 months with 14 months to run, paid by monthly installments";
            label->setText(text);
            labels.push_back(label);
            column->addArrangedSubview(label);
        }
        scroll->addSubview(column);
        screen->view()->addSubview(scroll);
        window = std::make_shared<Window>(Rect{0, 0, 390, 700});
        window->setRootViewController(NavigationController::make(screen));
        window->makeKeyAndVisible();
    }
};

QAbstractScrollArea* boxOf(const QtRenderer& renderer, const LongPage& page) {
    return dynamic_cast<QAbstractScrollArea*>(renderer.widgetFor(*page.scroll));
}

// The rows of the column that have widgets, top to bottom, with their places in the column.
struct Placed {
    const View* view;
    QRect geometry;
};
std::vector<Placed> placedRows(const QtRenderer& renderer, const LongPage& page) {
    std::vector<Placed> placed;
    for (const auto& row : page.column->arrangedSubviews()) {
        QWidget* w = renderer.widgetFor(*row);
        if (w && w->isVisible()) placed.push_back({row.get(), w->geometry()});
    }
    return placed;
}

// Rows in sight follow one another without gaps or overlaps (the stack's spacing
// apart), each as tall as its text needs.
void expectStacked(const std::vector<Placed>& placed, int spacing) {
    for (std::size_t i = 1; i < placed.size(); ++i) {
        EXPECT_EQ(placed[i].geometry.top(), placed[i - 1].geometry.bottom() + 1 + spacing) << "row " << i;
    }
}

// A long column gives widgets only to the rows in sight (and a little
// around), however long it is; rows come in as the page is wheeled to its
// end, stacked as the box would stack them, and those that left go.
TEST_F(QtLazyColumnTest, ALongColumnShowsOnlyTheRowsInSightAndTheRestAsTheyScrollIn) {
    for (const double spacing : {0.0, 6.0}) {
        SCOPED_TRACE(spacing);
        LongPage page(600, spacing);
        QtRenderer renderer(page.window);
        QWidget* root = renderer.widget();
        root->resize(390, 700);
        root->show();
        qttest::settle();

        auto top = placedRows(renderer, page);
        ASSERT_FALSE(top.empty());
        EXPECT_LT(top.size(), kAroundTheSight) << "only what the window shows, and a little around";
        EXPECT_EQ(top.front().view, page.column->arrangedSubviews().front().get());
        expectStacked(top, static_cast<int>(spacing));
        for (const auto& row : top) EXPECT_GE(row.geometry.height(), 10) << "each row as tall as its text";
        const auto created = renderer.stats().widgetsCreated;

        auto* box = boxOf(renderer, page);
        ASSERT_TRUE(box);
        QScrollBar* bar = box->verticalScrollBar();
        ASSERT_GT(bar->maximum(), 600 * 10) << "the page is as tall as all its rows";
        for (int step = 0; step < 200 && bar->value() < bar->maximum(); ++step) {
            bar->setValue(bar->value() + 500);
            renderer.update();
            qttest::settle();
        }
        ASSERT_EQ(bar->value(), bar->maximum());
        auto end = placedRows(renderer, page);
        ASSERT_FALSE(end.empty());
        EXPECT_LT(end.size(), kAroundTheSight);
        EXPECT_EQ(end.back().view, page.column->arrangedSubviews().back().get()) << "the last row shows at the end";
        expectStacked(end, static_cast<int>(spacing));
        EXPECT_FALSE(renderer.widgetFor(*page.column->arrangedSubviews().front()) &&
                     renderer.widgetFor(*page.column->arrangedSubviews().front())->isVisible())
            << "the first row left with the sight";
        QWidget* last = renderer.widgetFor(*page.column->arrangedSubviews().back());
        const QPoint lastBottom = last->mapTo(box->viewport(), QPoint(0, last->height()));
        EXPECT_LE(lastBottom.y(), box->viewport()->height()) << "the last row is in the room, not beyond it";
        EXPECT_GT(lastBottom.y(), box->viewport()->height() - 40) << "and the page ends with it";
        EXPECT_LT(renderer.stats().widgetsCreated - created, 2 * kAroundTheSight)
            << "rows coming in take over the widgets of rows that left";
    }
}

// However long the column, a placing looks only at the rows in sight and
// around them: a jump to the middle of 20,000 rows shows a run of them,
// stacked, that fills the sight.
TEST_F(QtLazyColumnTest, AJumpIntoAVeryLongColumnLooksOnlyAtTheRowsInSight) {
    constexpr int kRows = 20000;
    LongPage page(kRows);
    QtRenderer renderer(page.window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    auto* box = boxOf(renderer, page);
    ASSERT_TRUE(box);
    QScrollBar* bar = box->verticalScrollBar();
    ASSERT_GT(bar->maximum(), kRows * 10);

    bar->setValue(bar->maximum() / 2);
    renderer.update();
    qttest::settle();
    const auto placed = placedRows(renderer, page);
    ASSERT_FALSE(placed.empty());
    const auto* column = dynamic_cast<const QtLazyColumn*>(renderer.widgetFor(*placed.front().view)->parentWidget());
    ASSERT_TRUE(column);
    EXPECT_LT(column->rowsLookedAt(), kAroundTheSight);
    EXPECT_LT(placed.size(), kAroundTheSight);
    expectStacked(placed, 0);
    const auto& rows = page.column->arrangedSubviews();
    const auto first = std::find_if(rows.begin(), rows.end(), [&](const auto& row) { return row.get() == placed.front().view; });
    ASSERT_NE(first, rows.end());
    EXPECT_GT(first - rows.begin(), kRows / 4) << "rows of the middle";
    EXPECT_LT(first - rows.begin(), 3 * kRows / 4);
    for (std::size_t i = 0; i < placed.size(); ++i) EXPECT_EQ(placed[i].view, first[i].get()) << "a run of rows, in order";
    QWidget* firstShown = renderer.widgetFor(*placed.front().view);
    QWidget* lastShown = renderer.widgetFor(*placed.back().view);
    const QPoint top = firstShown->mapTo(box->viewport(), QPoint(0, 0));
    const QPoint bottom = lastShown->mapTo(box->viewport(), QPoint(0, lastShown->height()));
    EXPECT_LE(top.y(), 0) << "the sight is filled from its top";
    EXPECT_GE(bottom.y(), box->viewport()->height()) << "to its bottom";
}

// A control in a row that scrolled into sight answers a click, and a row
// whose text changed in sight is measured again: the rows below move down.
TEST_F(QtLazyColumnTest, ARowScrolledIntoSightAnswersClicksAndGrowsWithItsText) {
    LongPage page(300);
    QtRenderer renderer(page.window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    EXPECT_FALSE(renderer.widgetFor(*page.button)) << "the middle row is far out of sight";

    auto* box = boxOf(renderer, page);
    ASSERT_TRUE(box);
    QScrollBar* bar = box->verticalScrollBar();
    for (int step = 0; step < 200 && !(renderer.widgetFor(*page.button) && renderer.widgetFor(*page.button)->isVisible());
         ++step) {
        bar->setValue(bar->value() + 300);
        renderer.update();
        qttest::settle();
    }
    auto* shown = qttest::findShown<QAbstractButton>(root, "Cancel agreement");
    ASSERT_TRUE(shown) << "the button came into sight";
    shown->click();
    EXPECT_EQ(page.taps, 1);

    // The label just below the button gets a text three times as long.
    const auto& rows = page.column->arrangedSubviews();
    const auto at = std::find(rows.begin(), rows.end(), std::static_pointer_cast<View>(page.button)) - rows.begin();
    auto below = std::static_pointer_cast<Label>(rows[at + 1]);
    auto next = rows[at + 2];
    ASSERT_TRUE(renderer.widgetFor(*below) && renderer.widgetFor(*next));
    const int before = renderer.widgetFor(*below)->height();
    std::string longer = below->text();
    for (int i = 0; i < 3; ++i) longer += ", then a paragraph of the agreement's terms that wraps over a few lines here";
    below->setText(longer);
    renderer.update();
    qttest::settle();
    QWidget* grown = renderer.widgetFor(*below);
    ASSERT_TRUE(grown);
    EXPECT_GT(grown->height(), before) << "measured again";
    EXPECT_EQ(renderer.widgetFor(*next)->y(), grown->geometry().bottom() + 1) << "the next row moved down";
}

// A stack that grows long enough shows as a lazy column; one that shrinks
// again lays its rows out in its box, with nothing left over from the column;
// a hidden row takes no room either way.
TEST_F(QtLazyColumnTest, AStackMovesBetweenItsBoxAndTheLazyColumnAsItGrowsAndShrinks) {
    LongPage page(5);
    QtRenderer renderer(page.window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    ASSERT_EQ(placedRows(renderer, page).size(), 5u);

    for (int i = 0; i < 400; ++i) {
        auto label = std::make_shared<Label>();
        label->setText("Added " + std::to_string(i));
        page.column->addArrangedSubview(label);
    }
    page.column->arrangedSubviews()[1]->setHidden(true);
    renderer.update();
    qttest::settle();
    auto lazy = placedRows(renderer, page);
    EXPECT_LT(lazy.size(), kAroundTheSight) << "long now: only the rows in sight";
    ASSERT_GE(lazy.size(), 3u);
    EXPECT_EQ(lazy[1].view, page.column->arrangedSubviews()[2].get()) << "the hidden row takes no room";
    expectStacked(lazy, 0);

    while (page.column->arrangedSubviews().size() > 3) page.column->arrangedSubviews().back()->removeFromSuperview();
    renderer.update();
    qttest::settle();
    auto boxed = placedRows(renderer, page);
    ASSERT_EQ(boxed.size(), 2u) << "three rows, one hidden";
    expectStacked(boxed, 0);
    QWidget* column = renderer.widgetFor(*page.column);
    ASSERT_TRUE(column);
    int shownChildren = 0;
    for (auto* child : column->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) shownChildren += child->isVisible();
    EXPECT_EQ(shownChildren, 2) << "only the stack's rows show in its box";
}

// A page built a few rows a turn sets the column's rows after every turn:
// rows appended look only at themselves, not at the thousands before them,
// and still come at the end, stacked; a row put in between, or one taken
// out, sets every row again. A row hidden while the rows stay takes no room,
// and takes it again once shown.
TEST_F(QtLazyColumnTest, RowsAppendedToALongColumnAreAllItsNextSettingLooksAt) {
    constexpr int kRows = 20000;
    LongPage page(kRows);
    QtRenderer renderer(page.window);
    QWidget* root = renderer.widget();
    root->resize(390, 700);
    root->show();
    qttest::settle();
    const auto placed = placedRows(renderer, page);
    ASSERT_FALSE(placed.empty());
    const auto* column = dynamic_cast<const QtLazyColumn*>(renderer.widgetFor(*placed.front().view)->parentWidget());
    ASSERT_TRUE(column);

    auto addRow = [&](const std::string& text) {
        auto label = std::make_shared<Label>();
        label->setText(text);
        page.column->addArrangedSubview(label);
        return label;
    };
    struct Case {
        const char* change;
        std::function<void()> make;
        std::size_t looked;  // at most
    };
    const std::vector<Case> cases = {
        {"three rows appended", [&] { for (int i = 0; i < 3; ++i) addRow("Appended " + std::to_string(i)); }, 3},
        {"a row's text changed", [&] { page.labels[5]->setText("Row 5, changed"); }, 0},
        {"a row put in between",
         [&] {
             auto label = std::make_shared<Label>();
             label->setText("Put in between");
             page.column->insertArrangedSubview(label, 10);
         },
         kRows + 4},
        {"a row taken out", [&] { page.labels[7]->removeFromSuperview(); }, kRows + 3},
        {"one more appended", [&] { addRow("Appended last"); }, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.change);
        c.make();
        renderer.update();
        qttest::settle();
        EXPECT_LE(column->rowsLastSet(), c.looked);
        if (c.looked > kRows) {
            EXPECT_EQ(column->rowsLastSet(), page.column->arrangedSubviews().size());
        }
    }

    auto* box = boxOf(renderer, page);
    ASSERT_TRUE(box);
    QScrollBar* bar = box->verticalScrollBar();
    // The end again while the rows measured on the way there move it.
    for (int step = 0; step < 5 && bar->value() < bar->maximum(); ++step) {
        bar->setValue(bar->maximum());
        renderer.update();
        qttest::settle();
    }
    ASSERT_EQ(bar->value(), bar->maximum());
    const auto end = placedRows(renderer, page);
    ASSERT_FALSE(end.empty());
    EXPECT_EQ(end.back().view, page.column->arrangedSubviews().back().get()) << "the appended rows end the page";
    expectStacked(end, 0);
    QWidget* last = renderer.widgetFor(*end.back().view);
    EXPECT_LE(last->mapTo(box->viewport(), QPoint(0, last->height())).y(), box->viewport()->height());

    // Hidden and shown again in sight while the rows stay as they were set.
    const auto& rows = page.column->arrangedSubviews();
    const auto middle = rows[rows.size() - 4];
    middle->setHidden(true);
    renderer.update();
    qttest::settle();
    EXPECT_FALSE(renderer.widgetFor(*middle) && renderer.widgetFor(*middle)->isVisible());
    expectStacked(placedRows(renderer, page), 0);
    middle->setHidden(false);
    renderer.update();
    qttest::settle();
    ASSERT_TRUE(renderer.widgetFor(*middle));
    EXPECT_TRUE(renderer.widgetFor(*middle)->isVisible()) << "shown again, it takes its room again";
    expectStacked(placedRows(renderer, page), 0);
}

} // namespace qt_lazy_column_tests
