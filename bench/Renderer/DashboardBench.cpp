// The Dashboard built and drawn from answers already cached: the owner's page
// with every line's card, for an account of 4 lines and one of 40, against
// the Sandbox, offscreen. One iteration is a full load of the tab (every load
// of the page and of the cards, all answered from the response cache) until
// the page holds every line's card, then one frame of the window. Reports the
// time per page and per line card; growth with the lines should be no worse
// than linear (per-line time of 40 about that of 4).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Dashboard/DashboardViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "bench/BenchSupport.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

#include <iterator>

namespace {

using benchsupport::Clock;
constexpr const char* kBenchAccount = "100000001";
constexpr double kBenchWaitSeconds = 60;

// The Sandbox's fixtures with the account's lines repeated up to `lines`.
// A repeated line is a new line with the same device: it keeps the device's
// item id, so its device content is the one the shop already answered.
std::filesystem::path fixturesWithLines(int lines) {
    const auto folder = benchsupport::scratchFolder(("dashboard-fixtures-" + std::to_string(lines)).c_str());
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "gateway" / "accounts" / kBenchAccount / "subscriptions.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto shipped = veltro::JSONParser::parse(text).value_or(nlohmann::json::array());
    if (shipped.empty()) return folder;
    nlohmann::json all = nlohmann::json::array();
    for (int i = 0; i < lines; ++i) {
        nlohmann::json line = shipped[static_cast<std::size_t>(i) % shipped.size()];
        if (i >= static_cast<int>(shipped.size())) {
            const std::string suffix = std::to_string(100 + i);
            line["id"] = "SUB-" + std::string(kBenchAccount) + "-" + suffix;
            line["ptn"] = "5555551" + suffix;
            line["primary"] = false;
        }
        all.push_back(line);
    }
    std::ofstream(file) << all.dump(2);
    return folder;
}

// The application's framework over a Sandbox of that many lines, with the
// device session signed in and the Dashboard in a drawn window.
class DashboardBench {
public:
    explicit DashboardBench(int lines)
        : world_([lines] { return fixturesWithLines(lines); }, "dashboard-bench-resources") {
        world_.signIn(kBenchWaitSeconds);

        world_.registerStoryboards();
        screen_ = veltro::DashboardViewController::makeScene();
        world_.show(screen_);
        // First load and load-more: every answer is in the response cache from now on.
        waitForPage(1);
        screen_->presenter()->loadMoreDevicesTapped();
        lines_ = lines;
        waitForPage(lines);
    }
    // One load of the tab to a page with every line's card, then one frame.
    bool loadAndDraw() {
        screen_->presenter()->presentScene();
        if (!waitForPage(lines_)) return false;
        world_.draw();
        return true;
    }
    // What the page holds when a load did not finish.
    std::string state() const {
        auto presenter = screen_->presenter();
        const auto& all = presenter->subscriberCards();
        std::string text = "cards " + std::to_string(all ? all->size() : 0);
        if (presenter->subscriberCardsError()) text += ", line cards failed";
        if (presenter->errorEntity()) text += ", page failed";
        if (presenter->billingCardError()) text += ", bill failed";
        return text;
    }
    std::size_t requests() const { return world_.requests(); }

private:
    bool waitForPage(int cards) {
        auto presenter = screen_->presenter();
        return world_.loop().runUntil(
            [&] {
                const auto& all = presenter->subscriberCards();
                const bool linesIn = cards == 1 ? static_cast<bool>(presenter->subscriberCard())
                                                : all && static_cast<int>(all->size()) == cards;
                // Spacer, bill header, bill card, spacer, devices header, then the line cards.
                return presenter->billingCard() && linesIn &&
                       static_cast<int>(screen_->stackView()->arrangedSubviews().size()) >= 5 + cards;
            },
            kBenchWaitSeconds);
    }

    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::DashboardViewController> screen_;
    int lines_ = 1;
};

void BM_DashboardFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the account of 4 lines (per-line time)");
    const int lines = static_cast<int>(state.range(0));
    DashboardBench bench(lines);
    const auto before = bench.requests();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadAndDraw()) {
            state.SkipWithError(("the page was not built in time: " + bench.state()).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    state.counters["per_line_ns"] = total / n / lines;
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}
BENCHMARK(BM_DashboardFromCachedAnswers)->Arg(4)->Arg(40)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("dashboard-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
