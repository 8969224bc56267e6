// The window's update after one row of a 1,000-row table changed, against a
// full render of the same table, in one run; reports both and their ratio
// (update / full render) as counters.

#include <benchmark/benchmark.h>

#include <QApplication>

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

void BM_RendererUpdateOneRowVersusFullRender(benchmark::State& state) {
    platform::TestRunLoop::install();
    auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 844});
    auto screen = std::make_shared<veltroui::BaseViewController>();
    screen->setTitle("Payments");
    auto nav = platform::NavigationController::make(screen);
    auto table = std::make_shared<platform::TableView>();
    screen->view()->addSubview(table);
    auto manager = std::make_shared<veltroui::BaseListRowTableViewManager>();
    manager->setTableView(table);
    manager->registerTableViewCell();
    std::vector<std::shared_ptr<veltroui::ListRowItem>> items;
    for (int i = 0; i < kRows; ++i) {
        items.push_back(veltroui::ListRowItem::make(
            {.id = std::to_string(i),
             .title = "Payment " + std::to_string(i),
             .subTitle = "Posted on day " + std::to_string(i % 28 + 1),
             .template_ = veltroui::ListRowCellIdentifier::LIST_ROW_CELL_09.identifier,
             .style = i % 2 ? veltroui::ListRowStyle::style0 : veltroui::ListRowStyle::style3}));
    }
    manager->displayActionListRow({veltroui::ListRowSection("", items)});
    window->setRootViewController(nav);
    window->makeKeyAndVisible();
    platform::QtRenderer renderer(window);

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

} // namespace

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
