// The window's update after one row of a 1,000-row table changed, against a
// full render of the same table, in one run; reports both and their ratio
// (update / full render) as counters. And showing a 1,000-row table and
// scrolling it to its end, against a plain Qt list view of the same texts in
// the same run (ratio: ours / the list view's).

#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <QApplication>
#include <QListView>
#include <QScrollBar>
#include <QStringListModel>

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>

#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "VeltroUICommon/Base/BaseViewController.hpp"
#include "VeltroUICommon/Items/ListRowCellIdentifier.hpp"
#include "VeltroUICommon/Managers/BaseListRowTableViewManager.hpp"

namespace {

using Clock = std::chrono::steady_clock;

double nanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

constexpr int kRows = 1000;

std::string title(int i) { return "Payment " + std::to_string(i); }
std::string subtitle(int i) { return "Posted on day " + std::to_string(i % 28 + 1); }

// A screen with a 1,000-row table of the list-row kit (the screen scrolls).
struct PaymentsScreen {
    std::shared_ptr<platform::Window> window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 844});
    std::shared_ptr<platform::TableView> table = std::make_shared<platform::TableView>();
    std::shared_ptr<veltroui::BaseListRowTableViewManager> manager =
        std::make_shared<veltroui::BaseListRowTableViewManager>();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;

    PaymentsScreen() {
        auto screen = std::make_shared<veltroui::BaseViewController>();
        screen->setTitle("Payments");
        auto nav = platform::NavigationController::make(screen);
        screen->view()->addSubview(table);
        manager->setTableView(table);
        manager->registerTableViewCell();
        for (int i = 0; i < kRows; ++i) {
            items.push_back(veltroui::ListRowItem::make(
                {.id = std::to_string(i),
                 .title = title(i),
                 .subTitle = subtitle(i),
                 .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
                 .style = i % 2 ? veltroui::ListRowStyle::style0 : veltroui::ListRowStyle::style3}));
        }
        manager->displayActionListRow({veltroui::ListRowSection("", items)});
        window->setRootViewController(nav);
        window->makeKeyAndVisible();
    }
};

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

void BM_RendererUpdateOneRowVersusFullRender(benchmark::State& state) {
    platform::TestRunLoop::install();
    PaymentsScreen payments;
    auto& items = payments.items;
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

// From nothing to the table's last screen: the rows in the view layer, the
// window shown and laid out, the screen scrolled to the end and laid out again.
// The plain list view gets the same 1,000 texts and the same steps.
void BM_ShowAndScrollToEndVersusListView(benchmark::State& state) {
    platform::TestRunLoop::install();
    double ours = 0;
    double rows = 0;
    double shown = 0;
    double plain = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        {
            PaymentsScreen payments;
            rows += nanosSince(start);
            const auto showing = Clock::now();
            platform::QtRenderer renderer(payments.window);
            renderer.widget()->show();
            settle();
            shown += nanosSince(showing);
            for (auto* area : renderer.widget()->findChildren<QAbstractScrollArea*>()) {
                if (area->isVisible()) area->verticalScrollBar()->setValue(area->verticalScrollBar()->maximum());
            }
            settle();
        }
        ours += nanosSince(start);

        start = Clock::now();
        {
            QStringList texts;
            for (int i = 0; i < kRows; ++i) texts << QString::fromStdString(title(i) + "\n" + subtitle(i));
            QStringListModel model(texts);
            QListView list;
            list.setModel(&model);
            list.resize(390, 844);
            list.show();
            settle();
            list.scrollToBottom();
            settle();
        }
        plain += nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["ours_ns"] = ours / n;
    state.counters["ours_rows_ns"] = rows / n;    // of which the view layer's rows and cells
    state.counters["ours_shown_ns"] = shown / n;  // and the window shown with its first screen
    state.counters["list_view_ns"] = plain / n;
    state.counters["ratio"] = plain > 0 ? ours / plain : 0;
}
BENCHMARK(BM_ShowAndScrollToEndVersusListView)->Unit(benchmark::kMillisecond)->Iterations(8);

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
