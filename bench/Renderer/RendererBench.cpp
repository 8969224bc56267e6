// The window's update after one row of a 1,000-row table changed, against a
// full render of the same table, in one run; reports both and their ratio
// (update / full render) as counters. And showing a long table and scrolling
// it to its end, against a plain Qt table view and a plain Qt list view of the
// same texts in the same run: the time and the heap each holds at its end, per
// row (ratios: ours / the table view's).

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QHeaderView>
#include <QLabel>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>
#include <QTableView>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/Renderer/QtBenchMain.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtRunLoop.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"
#include "bench/BenchSupport.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;

constexpr int kRows = 1000;
constexpr int kWindowWidth = 390;
constexpr int kWindowHeight = 844;

std::string title(int i) { return "Payment " + std::to_string(i); }
std::string subtitle(int i) { return "Posted on day " + std::to_string(i % 28 + 1); }

QStringList texts(int rows) {
    QStringList all;
    for (int i = 0; i < rows; ++i) all << QString::fromStdString(title(i) + "\n" + subtitle(i));
    return all;
}

// The rows' items, as a screen gets them from its presenter.
std::vector<std::shared_ptr<veltroui::ListRowItem>> paymentItems(int rows) {
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    items.reserve(static_cast<std::size_t>(rows));
    for (int i = 0; i < rows; ++i) {
        items.push_back(veltroui::ListRowItem::make(
            {.id = std::to_string(i),
             .title = title(i),
             .subTitle = subtitle(i),
             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
             .style = i % 2 ? veltroui::ListRowStyle::style0 : veltroui::ListRowStyle::style3}));
    }
    return items;
}

// A screen with a table of the list-row kit showing the items (the screen scrolls).
struct PaymentsScreen {
    std::shared_ptr<platform::Window> window =
        std::make_shared<platform::Window>(platform::Rect{0, 0, kWindowWidth, kWindowHeight});
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();
    std::shared_ptr<veltroui::BaseListRowTableViewManager> manager =
        std::make_shared<veltroui::BaseListRowTableViewManager>();

    explicit PaymentsScreen(const std::vector<std::shared_ptr<veltroui::ListRowItem>>& items) {
        auto screen = std::make_shared<veltroui::BaseViewController>();
        screen->setTitle("Payments");
        auto nav = platform::NavigationController::make(screen);
        screen->view()->addSubview(table);
        manager->setTableView(table);
        manager->registerTableViewCell();
        manager->displayActionListRow({veltroui::ListRowSection("", items)});
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The screen's scrolling moved to its end. Rows coming into sight are measured
// there, so the end may move once they are: it scrolls again until it stays.
void scrollScreenToEnd(QWidget* root) {
    for (int attempt = 0; attempt < 5; ++attempt) {
        bool moved = false;
        for (auto* area : root->findChildren<QAbstractScrollArea*>()) {
            auto* bar = area->verticalScrollBar();
            if (!area->isVisible() || bar->value() == bar->maximum()) continue;
            bar->setValue(bar->maximum());
            moved = true;
        }
        settle();
        if (!moved) return;
    }
}

bool showsLabel(QWidget* root, const QString& text) {
    for (auto* label : root->findChildren<QLabel*>()) {
        if (label->isVisible() && label->text() == text) return true;
    }
    return false;
}

void BM_RendererUpdateOneRowVersusFullRender(benchmark::State& state) {
    state.SetLabel("baseline: a full render of the same table");
    platform::TestRunLoop::install();
    const auto items = paymentItems(kRows);
    PaymentsScreen payments(items);
    auto& table = payments.table;
    platform::QtRenderer renderer(payments.window);

    double update = 0;
    double full = 0;
    int turn = 0;
    for (auto _ : state) {
        const int row = (turn * 37) % kRows;
        items[row]->title = "Payment " + std::to_string(row) + " (changed " + std::to_string(++turn) + ")";
        table->reloadRows({{0, row}});
        auto start = Clock::now();
        renderer.update();
        update += nanosSince(start);

        start = Clock::now();
        renderer.renderAll();
        full += nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["update_ns"] = update / n;
    state.counters["full_render_ns"] = full / n;
    state.counters["ratio"] = full > 0 ? update / full : 0;
}
BENCHMARK(BM_RendererUpdateOneRowVersusFullRender)->Unit(benchmark::kMillisecond)->Iterations(8);

// One way of showing the list: its time from the texts to its last screen, and
// the heap it holds there on top of the texts.
struct Shown {
    double nanos = 0;
    double cpuNanos = 0;  // of this thread (the window's work is all on it)
    double bytes = 0;
    double rowsNanos = 0;   // of which the rows in the view layer
    double shownNanos = 0;  // and the window shown with its first screen
};

// Our list: the rows in the view layer, the window shown and laid out, the
// screen scrolled to its end and laid out again. False when the last row did not show.
bool showOurs(const std::vector<std::shared_ptr<veltroui::ListRowItem>>& items, Shown& total) {
    const int rows = static_cast<int>(items.size());
    const auto heap = benchsupport::liveHeapBytes();
    const auto cpu = benchsupport::threadCpuNanos();
    const auto start = Clock::now();
    PaymentsScreen payments(items);
    total.rowsNanos += nanosSince(start);
    const auto showing = Clock::now();
    platform::QtRenderer renderer(payments.window);
    renderer.widget()->show();
    settle();
    total.shownNanos += nanosSince(showing);
    scrollScreenToEnd(renderer.widget());
    total.nanos += nanosSince(start);
    total.cpuNanos += benchsupport::threadCpuNanos() - cpu;
    total.bytes += static_cast<double>(benchsupport::liveHeapBytes() - heap);
    return showsLabel(renderer.widget(), QString::fromStdString(title(rows - 1)));
}

// A plain Qt view of the same texts, given the same steps.
template <typename PlainView>
void showPlain(const QStringList& texts, Shown& total) {
    const auto heap = benchsupport::liveHeapBytes();
    const auto cpu = benchsupport::threadCpuNanos();
    const auto start = Clock::now();
    QStringListModel model(texts);
    PlainView view;
    view.setModel(&model);
    if constexpr (std::is_same_v<PlainView, QTableView>) view.horizontalHeader()->setStretchLastSection(true);
    view.resize(kWindowWidth, kWindowHeight);
    view.show();
    settle();
    view.scrollToBottom();
    settle();
    total.nanos += nanosSince(start);
    total.cpuNanos += benchsupport::threadCpuNanos() - cpu;
    total.bytes += static_cast<double>(benchsupport::liveHeapBytes() - heap);
}

// From the rows' data to the list's last screen, for lists of 1,000 to 10,000 rows:
// ours (the list-row kit's table in a screen) against a QTableView (lays out
// the rows it shows) and a QListView (lays out every row) of the same texts.
void BM_ShowAndScrollToEndVersusTableView(benchmark::State& state) {
    state.SetLabel("baseline: a QTableView and a QListView of the same texts");
    // The main queue runs inside Qt's event loop, as in the application: the
    // window's updates after the views changed are part of each figure.
    auto loop = std::make_shared<platform::QtRunLoop>();
    platform::RunLoop::setMain(loop);
    const int rows = static_cast<int>(state.range(0));
    // The data each is given; Qt's caches (fonts, styles, images) filled once before any figure.
    const auto items = paymentItems(rows);
    const auto plainTexts = texts(rows);
    Shown warm;
    showOurs(items, warm);
    showPlain<QTableView>(plainTexts, warm);
    showPlain<QListView>(plainTexts, warm);

    Shown ours;
    Shown table;
    Shown list;
    for (auto _ : state) {
        if (!showOurs(items, ours)) {
            state.SkipWithError("the table's last row did not show");
            return;
        }
        showPlain<QTableView>(plainTexts, table);
        showPlain<QListView>(plainTexts, list);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ours_ns"] = ours.nanos / n;
    state.counters["ours_rows_ns"] = ours.rowsNanos / n;
    state.counters["ours_shown_ns"] = ours.shownNanos / n;
    state.counters["table_view_ns"] = table.nanos / n;
    state.counters["list_view_ns"] = list.nanos / n;
    state.counters["ratio"] = table.nanos > 0 ? ours.nanos / table.nanos : 0;
    state.counters["list_view_ratio"] = list.nanos > 0 ? ours.nanos / list.nanos : 0;
    state.counters["cpu_ratio"] = table.cpuNanos > 0 ? ours.cpuNanos / table.cpuNanos : 0;
    state.counters["list_view_cpu_ratio"] = list.cpuNanos > 0 ? ours.cpuNanos / list.cpuNanos : 0;
    state.counters["ours_bytes_per_row"] = ours.bytes / n / rows;
    state.counters["table_view_bytes_per_row"] = table.bytes / n / rows;
    state.counters["list_view_bytes_per_row"] = list.bytes / n / rows;
    state.counters["memory_ratio"] = table.bytes > 0 ? ours.bytes / table.bytes : 0;
    platform::RunLoop::setMain(nullptr);
}
BENCHMARK(BM_ShowAndScrollToEndVersusTableView)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(10);

} // namespace

int main(int argc, char** argv) { return benchsupport::runQtBenchmarks(argc, argv); }
