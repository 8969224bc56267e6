// The review cart loaded and built from answers already cached, for a cart of
// 2 packages and one of 20, against the Sandbox, offscreen. One iteration is a
// full load of the page (the programme's check, the cart details, the page
// texts, the payment-option texts, the lines' eligibility and the subprime
// test) until a new layout holds every package row (timed: page_ns,
// per_package_ns), then one frame of the window (timed apart: frame_ns,
// frame_per_package_ns). Growth with the packages should be no worse than
// linear (per-package time of 20 packages about that of 2).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <functional>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/CachedLoadTiming.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ReviewCart/CartSummaryViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Button.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"

namespace {

using nlohmann::json;
constexpr double kPageWaitSeconds = 30;
constexpr const char* kAccount = "100000001";

// The Sandbox's fixtures with owner1's cart holding `packages` upgrades, the
// financed Testphone 13 with protection and the full-price Testphone 12 in turn.
std::filesystem::path fixturesWithPackages(int packages) {
    const auto folder = benchsupport::scratchFolder("review-cart-fixtures-" + std::to_string(packages));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const std::string cartId = std::string("C-") + kAccount + "-1";
    json list = json::array();
    for (int i = 0; i < packages; ++i) {
        const bool financed = i % 2 == 0;
        list.push_back({{"packageType", "UPG"},
                        {"itemId", financed ? "ITEM-TP13-128-MID" : "ITEM-TP12-256-BLK"},
                        {"contractId", financed ? "ITEM-TP13-128-MID-FIN24" : "ITEM-TP12-256-BLK-FULL"},
                        {"services", financed ? json::array({"CPXPLUS"}) : json::array()},
                        {"ptn", "55555502" + std::to_string(10 + i)},
                        {"packageId", cartId + "-P" + std::to_string(i + 1)}});
    }
    const json cart = {{"cartId", cartId}, {"number", 1},          {"zip", "10001"},
                       {"packages", list}, {"complete", json::array()}, {"nextPackage", packages + 1}};
    std::ofstream(folder / "gateway" / "accounts" / kAccount / "cart.json") << cart.dump();
    return folder;
}

// The framework over a Sandbox whose cart holds that many packages, owner1
// signed in, on the review cart, drawn.
class ReviewCartBench {
public:
    explicit ReviewCartBench(int packages)
        : packages_(packages),
          world_([packages] { return fixturesWithPackages(packages); }, "review-cart-bench-resources") {
        world_.signIn(kPageWaitSeconds, "owner1", "test-owner1-pass");
        world_.registerStoryboards();
        screen_ = veltro::CartSummaryViewController::makeScene();
        world_.show(screen_);
        // The first load (from the screen's appearance); every answer is in the response cache from now on.
        ready_ = waitForPage(nullptr);
    }
    bool ready() const { return ready_; }
    // One load of the page to a new layout of every row.
    bool loadAndBuild() {
        const auto before = firstSection();
        screen_->presenter()->presentScene();
        return waitForPage(before.get());
    }
    void draw() { world_.draw(); }
    std::string state() const {
        auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        return "rows " + std::to_string(rowsShown()) + " of " + std::to_string(packages_) + ", cart packages " +
               (cart ? std::to_string(cart->packages.size()) : std::string("none"));
    }
    std::size_t requests() const { return world_.requests(); }

private:
    std::shared_ptr<platform::View> firstSection() const {
        auto stack = screen_->stackView();
        return stack && !stack->arrangedSubviews().empty() ? stack->arrangedSubviews().front() : nullptr;
    }
    // The rows' remove buttons (the presenter's rows, tagged 0 to packages - 1, hold them).
    int rowsShown() const {
        auto presenter = screen_->presenter();
        const auto& texts = presenter->cartContentEntity();
        if (!texts) return 0;
        int count = 0;
        std::function<void(const std::shared_ptr<platform::View>&)> walk = [&](const std::shared_ptr<platform::View>& view) {
            if (!view) return;
            auto button = std::dynamic_pointer_cast<platform::Button>(view);
            count += button && button->title(platform::ControlState::normal) == std::optional<std::string>(texts->removeButtonText);
            for (const auto& child : view->subviews()) walk(child);
        };
        walk(screen_->stackView());
        return count;
    }
    bool waitForPage(const platform::View* before) {
        return world_.loop().runUntil(
            [&] {
                auto first = firstSection();
                return first && first.get() != before && rowsShown() == packages_;
            },
            kPageWaitSeconds);
    }

    int packages_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::CartSummaryViewController> screen_;
};

void BM_ReviewCartFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the cart of 2 packages (per-package time)");
    const int packages = static_cast<int>(state.range(0));
    ReviewCartBench bench(packages);
    benchsupport::timeCachedLoads(state, bench, packages, "page", "package");
}
BENCHMARK(BM_ReviewCartFromCachedAnswers)->Arg(2)->Arg(20)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("review-cart-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
