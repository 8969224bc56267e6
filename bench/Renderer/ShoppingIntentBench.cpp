// The shopping intent loaded and built from answers already cached: the
// owner's lines, for an account of 4 lines and one of 40, against the
// Sandbox, drawn offscreen. One iteration is a full load pass of the screen
// (upgrade and add-a-line eligibility, cart texts, shop content and one
// device-content answer per line, all from the response cache) until the list
// holds every line of the shopped type, then one frame of the window. Reports
// the time per page and per line of the account; growth with the lines should
// be no worse than linear (per-line time of 40 about that of 4).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/CurrentDevice/Views/CurrentDeviceItem.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/UpgradeDeviceSelection/ShoppingIntentViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

namespace {

using benchsupport::Clock;
constexpr const char* kBenchAccount = "100000001";
constexpr double kBenchWaitSeconds = 60;

// The Sandbox's fixtures with the account's lines repeated up to `lines`;
// a repeated line keeps its device (and so its device type and content).
std::filesystem::path fixturesWithLines(int lines, int& phoneLines) {
    const auto folder = benchsupport::scratchFolder(("shopping-intent-fixtures-" + std::to_string(lines)).c_str());
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "gateway" / "accounts" / kBenchAccount / "subscriptions.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    const auto shipped = veltro::JSONParser::parse(text).value_or(nlohmann::json::array());
    phoneLines = 0;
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
        if (line.value("deviceType", "") == "SMRTPH") ++phoneLines;
        all.push_back(line);
    }
    std::ofstream(file) << all.dump(2);
    return folder;
}

// The application's framework over a Sandbox of that many lines, the device
// session signed in, shopping for phones, the shopping intent in a drawn window.
class ShoppingIntentBench {
public:
    explicit ShoppingIntentBench(int lines)
        : world_([this, lines] { return fixturesWithLines(lines, phoneLines_); }, "shopping-intent-bench-resources") {
        world_.signIn(kBenchWaitSeconds);

        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->filter = "ALL";
        world_.registerStoryboards();
        screen_ = veltro::ShoppingIntentViewController::makeScene();
        world_.show(screen_);
        // The first load: every answer is in the response cache from now on.
        waitForList();
    }
    // One load pass to a list with every phone line, then one frame.
    bool loadAndDraw() {
        screen_->tableViewManager()->displayActionListRow({});
        screen_->presenter()->callAPI();
        if (!waitForList()) return false;
        world_.draw();
        return true;
    }
    std::string state() const {
        return "line rows " + std::to_string(lineRows()) + " of " + std::to_string(phoneLines_) +
               (screen_->presenter()->errorEntity ? ", page failed" : "");
    }
    std::size_t requests() const { return world_.requests(); }
    int phoneLines() const { return phoneLines_; }

private:
    int lineRows() const {
        int rows = 0;
        for (const auto& section : screen_->tableViewManager()->data()) {
            for (const auto& item : section.listRowItems) {
                if (std::dynamic_pointer_cast<veltro::CurrentDeviceItem>(item)) ++rows;
            }
        }
        return rows;
    }
    bool waitForList() {
        return world_.loop().runUntil([&] { return lineRows() == phoneLines_; }, kBenchWaitSeconds);
    }

    int phoneLines_ = 0;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::ShoppingIntentViewController> screen_;
};

void BM_ShoppingIntentFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the account of 4 lines (per-line time)");
    const int lines = static_cast<int>(state.range(0));
    ShoppingIntentBench bench(lines);
    const auto before = bench.requests();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadAndDraw()) {
            state.SkipWithError(("the list was not built in time: " + bench.state()).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    state.counters["per_line_ns"] = total / n / lines;
    state.counters["phone_rows"] = bench.phoneLines();
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}
BENCHMARK(BM_ShoppingIntentFromCachedAnswers)->Arg(4)->Arg(40)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("shopping-intent-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
