// The two pages that list the account's lines with check boxes, loaded and
// built from answers already cached, for an account of 4 lines and one of
// 40, against the Sandbox, drawn offscreen: the choice of lines, and the page
// of lines that follows a new billing address. One iteration is a full load
// pass of the page (the lines, and for the second page the billing address,
// from the response cache) until it holds a row per line, then a tap on
// select-all (every row ticked, count and title refreshed), then one frame.
// Reports the time per page and per line; growth with the lines should be no
// worse than linear (per-line time of 40 about that of 4 or less).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/EditSubscriberAddressViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/EditBillingAddress/EditSubscriberAddress/View/ButtonBarView.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/SubscriberAddress/SubscriberAddressesViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/AccountPreferences/TableViewCells/SubscriberAddressCheckboxView.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/BillingContact/BillingAddressEntity.hpp"
#include "Rizirara/Domain/BillingContact/BillingContactEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace {

using benchsupport::Clock;
constexpr const char* kLinesBenchAccount = "100000001";
constexpr double kLinesBenchWaitSeconds = 60;

// The Sandbox's fixtures with the account's lines repeated up to `lines`.
std::filesystem::path fixturesWithLineCount(int lines) {
    const auto folder = benchsupport::scratchFolder(("line-address-fixtures-" + std::to_string(lines)).c_str());
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "gateway" / "accounts" / kLinesBenchAccount / "subscriptions.json";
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
            line["id"] = "SUB-" + std::string(kLinesBenchAccount) + "-" + suffix;
            line["ptn"] = "5555551" + suffix;
            line["primary"] = false;
        }
        all.push_back(line);
    }
    std::ofstream(file) << all.dump(2);
    return folder;
}

// One of the two pages over a Sandbox of that many lines, in a drawn window.
template <typename Screen>
class LinePageBench {
public:
    explicit LinePageBench(int lines)
        : lines_(lines), world_([lines] { return fixturesWithLineCount(lines); }, "line-address-bench-resources") {
        world_.signIn(kLinesBenchWaitSeconds);
        world_.registerStoryboards();
        screen_ = Screen::makeScene();
        if constexpr (std::is_same_v<Screen, veltro::EditSubscriberAddressViewController>) {
            screen_->setNewAddress(std::make_shared<rizirara::BillingContactEntity>(
                std::nullopt, std::nullopt, std::nullopt,
                std::make_shared<rizirara::BillingAddressEntity>(std::nullopt, "12 ELM STREET", std::nullopt,
                                                                 "SPRINGFIELD", std::nullopt, "IL", "62701", "0012"),
                "5555550100", true));
        }
        world_.show(screen_);
        // The first load: every answer is in the response cache from now on.
        waitForRows();
    }
    // One load pass to a row per line, select-all, then one frame.
    bool loadSelectAllAndDraw() {
        earlier_ = firstRow();
        screen_->presenter()->presentScene();
        if (!waitForRows()) return false;
        auto bar = buttonBar();
        if (!bar) return false;
        bar->button()->sendActions(platform::ControlEvent::touchUpInside);
        world_.draw();
        return true;
    }
    std::size_t requests() const { return world_.requests(); }
    std::string state() const { return "rows " + std::to_string(rows()) + " of " + std::to_string(lines_); }

private:
    std::shared_ptr<veltro::ButtonBarView> buttonBar() const {
        if constexpr (std::is_same_v<Screen, veltro::EditSubscriberAddressViewController>) {
            return screen_->presenter()->viewBuilder()->buttonBar();
        } else {
            return screen_->presenter()->buttonBar;
        }
    }
    const std::vector<std::shared_ptr<veltro::SubscriberAddressCheckboxView>>& views() const {
        if constexpr (std::is_same_v<Screen, veltro::EditSubscriberAddressViewController>) {
            return screen_->presenter()->viewBuilder()->subscriberAddressViews();
        } else {
            return screen_->presenter()->subscriberAddressViews;
        }
    }
    std::size_t rows() const { return views().size(); }
    std::shared_ptr<veltro::SubscriberAddressCheckboxView> firstRow() const {
        return views().empty() ? nullptr : views().front();
    }
    // Until the pass has laid out new rows, one per line.
    bool waitForRows() {
        return world_.loop().runUntil(
            [&] { return rows() == static_cast<std::size_t>(lines_) && firstRow() != earlier_; },
            kLinesBenchWaitSeconds);
    }

    int lines_;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<Screen> screen_;
    std::shared_ptr<veltro::SubscriberAddressCheckboxView> earlier_;
};

template <typename Screen>
void runLinePage(benchmark::State& state) {
    const int lines = static_cast<int>(state.range(0));
    LinePageBench<Screen> bench(lines);
    const auto before = bench.requests();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadSelectAllAndDraw()) {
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

void BM_LineChoiceFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the account of 4 lines (per-line time)");
    runLinePage<veltro::SubscriberAddressesViewController>(state);
}
void BM_EditSubscriberAddressFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the account of 4 lines (per-line time)");
    runLinePage<veltro::EditSubscriberAddressViewController>(state);
}
BENCHMARK(BM_LineChoiceFromCachedAnswers)->Arg(4)->Arg(40)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EditSubscriberAddressFromCachedAnswers)->Arg(4)->Arg(40)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("line-address-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
