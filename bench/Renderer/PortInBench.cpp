// The number set-up page loaded and built from answers already cached, for a
// cart of 2 new lines and one of 20, against the Sandbox, offscreen. One
// iteration is a full load of the page (the port-in options, the saved set-up
// and the checkout texts, all answered from the response cache) until a new
// layout holds every line's card (timed: page_ns, per_line_ns), then one frame
// of the window (timed apart: frame_ns, frame_per_line_ns). Growth with the
// lines should be no worse than linear (per-line time of 20 lines about that of 2).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/CachedLoadTiming.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/PortIn/PortInViewController.hpp"
#include "Platform/UI/Button.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"

namespace {

using nlohmann::json;
constexpr double kPageWaitSeconds = 30;
constexpr const char* kAccount = "100000001";

// The Sandbox's fixtures with owner1's cart holding `lines` new lines, the
// Testphone 13 and the Testphone 12 paid in full by turns, on Unlimited Plus.
std::filesystem::path fixturesWithNewLines(int lines) {
    const auto folder = benchsupport::scratchFolder("port-in-fixtures-" + std::to_string(lines));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const std::string cartId = std::string("C-") + kAccount + "-1";
    json list = json::array();
    for (int i = 0; i < lines; ++i) {
        const bool first = i % 2 == 0;
        list.push_back({{"packageType", "GROSS_ADD"},
                        {"itemId", first ? "ITEM-TP13-128-MID" : "ITEM-TP12-256-BLK"},
                        {"contractId", first ? "ITEM-TP13-128-MID-FULL" : "ITEM-TP12-256-BLK-FULL"},
                        {"services", json::array()},
                        {"planSOCSKU", "UNLPLUS"},
                        {"packageId", cartId + "-P" + std::to_string(i + 1)}});
    }
    const json cart = {{"cartId", cartId}, {"number", 1},          {"zip", "10001"},
                       {"packages", list}, {"complete", json::array()}, {"nextPackage", lines + 1}};
    std::ofstream(folder / "gateway" / "accounts" / kAccount / "cart.json") << cart.dump();
    return folder;
}

// The framework over a Sandbox whose cart holds that many new lines, owner1
// signed in, the cart's details loaded as the review cart leaves them, on the
// number set-up page, drawn.
class PortInBench {
public:
    explicit PortInBench(int lines)
        : lines_(lines), world_([lines] { return fixturesWithNewLines(lines); }, "port-in-bench-resources") {
        world_.signIn(kPageWaitSeconds, "owner1", "test-owner1-pass");
        world_.registerStoryboards();
        bool loaded = false;
        rizirara::CartInteractor().getCartDetails([&loaded](auto) { loaded = true; }, [](auto) {}, nullptr);
        world_.loop().runUntil([&] { return loaded; }, kPageWaitSeconds);
        screen_ = veltro::PortInViewController::makeScene();
        world_.show(screen_);
        // The first load (from the screen's appearance); every answer is in the response cache from now on.
        ready_ = loaded && waitForPage(nullptr);
    }
    bool ready() const { return ready_; }
    // One load of the page to a new layout of every card.
    bool loadAndBuild() {
        const auto before = screen_->presenter()->continueButton();
        screen_->presenter()->presentScene();
        return waitForPage(before.get());
    }
    void draw() { world_.draw(); }
    std::string state() const {
        auto presenter = screen_->presenter();
        auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        std::string text = "cards " + std::to_string(presenter->portInViews().size()) + " of " + std::to_string(lines_) +
                           ", cart packages " + (cart ? std::to_string(cart->packages.size()) : std::string("none"));
        if (const auto& error = presenter->errorEntity()) {
            text += ", a load failed: " + error->code.value_or("") + " " + error->message.value_or("");
        }
        return text;
    }
    std::size_t requests() const { return world_.requests(); }

private:
    bool waitForPage(const platform::Button* before) {
        auto presenter = screen_->presenter();
        return world_.loop().runUntil(
            [&] {
                const auto button = presenter->continueButton();
                return button && button.get() != before &&
                       presenter->portInViews().size() == static_cast<std::size_t>(lines_);
            },
            kPageWaitSeconds);
    }

    int lines_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::PortInViewController> screen_;
};

void BM_PortInFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the cart of 2 new lines (per-line time)");
    const int lines = static_cast<int>(state.range(0));
    PortInBench bench(lines);
    benchsupport::timeCachedLoads(state, bench, lines, "page", "line");
}
BENCHMARK(BM_PortInFromCachedAnswers)->Arg(2)->Arg(20)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("port-in-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
