// The cart details (cart mode, the monthly segment) loaded and built from
// answers already cached, for a cart of 5 packages (the usual) and of 50, 500
// and 5,000, against the Sandbox, offscreen. One iteration is a full load of the page (the upgrade
// content, the account, the payment-option content and the cart's status,
// from the response cache where the pipeline caches them) until a new build
// holds every package's card (timed: page_ns, per_package_ns), then one frame
// of the window (timed apart: frame_ns, frame_per_package_ns; with what the
// frame left for Qt's next turn, frame_left_over_ns, done once the probes
// are in and before the baseline runs). The load and the frame together
// against a plain Qt list of every row the page shows (the totals, the
// segments, each card's header and lines, the section's closing lines, the
// bottom button: `pageRowTexts`), built and drawn in the same run
// (row_ratio: ours / the list's; baseline_rows, the list's rows), and
// against the older baseline, a list of one label per package card with
// the card's texts (card_list_ratio, card_list_per_package_ns), which leaves
// out the page's fixed part; and the longest wait a click would have had
// meanwhile (answer_ms: probes posted to the main queue every 10 ms). Growth
// with the packages should be no worse than linear.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>
#include <algorithm>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/LongPageFigures.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/CartDetails/CartDetailsViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/CartDetailsEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroUICommon/Views/CardView.hpp"
#include "VeltroUICommon/Views/StackViews.hpp"

namespace {

using benchsupport::Clock;
using nlohmann::json;
constexpr double kPageWaitSeconds = 120;
constexpr const char* kAccount = "100000001";

// The Sandbox's fixtures with owner1's cart holding `packages` upgrades, one
// line each, the Testphone 13 in 24 installments and the Testphone 12 at full
// price by turns, taxed at the rate of ZIP 10001.
std::filesystem::path fixturesWithPackages(int packages) {
    const auto folder = benchsupport::scratchFolder("cart-details-fixtures-" + std::to_string(packages));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const std::string cartId = std::string("C-") + kAccount + "-1";
    json list = json::array();
    for (int i = 0; i < packages; ++i) {
        const bool financed = i % 2 == 0;
        char ptn[16];
        std::snprintf(ptn, sizeof ptn, "55555%05d", 100 + i);
        list.push_back({{"packageId", cartId + "-P" + std::to_string(i + 1)},
                        {"packageType", "UPG"},
                        {"itemId", financed ? "ITEM-TP13-256-MID" : "ITEM-TP12-256-BLK"},
                        {"contractId", financed ? "ITEM-TP13-256-MID-FIN24" : "ITEM-TP12-256-BLK-FULL"},
                        {"services", json::array()},
                        {"ptn", ptn}});
    }
    const json cart = {{"cartId", cartId},          {"number", 1},          {"zip", "10001"}, {"packages", list},
                       {"complete", json::array()}, {"nextPackage", packages + 1}};
    std::ofstream(folder / "gateway" / "accounts" / kAccount / "cart.json") << cart.dump();
    return folder;
}

// The framework over a Sandbox with that cart, owner1 signed in, the cart's
// details loaded as the review cart loads them, on the cart details, drawn.
class CartDetailsBench {
public:
    explicit CartDetailsBench(int packages)
        : packages_(packages),
          world_([packages] { return fixturesWithPackages(packages); }, "cart-details-bench-resources") {
        // Workers decode on threads of their own, as in the application, so
        // the probes see only what the main thread does.
        world_.loop().setGlobalWorkOnThreads(true);
        world_.signIn(kPageWaitSeconds, "owner1", "test-owner1-pass");
        bool loaded = false;
        rizirara::CartInteractor().getCartDetails([&loaded](auto cart) { loaded = static_cast<bool>(cart); },
                                                  [](auto) {}, nullptr);
        world_.loop().runUntil([&] { return loaded; }, kPageWaitSeconds);
        world_.registerStoryboards();
        screen_ = std::dynamic_pointer_cast<veltro::CartDetailsViewController>(
            platform::Storyboard::named(veltro::CartDetailsViewController::kStoryboard)->instantiateInitialViewController());
        if (!screen_) return;
        screen_->setDetailType(veltro::CartDetailsInputs::DetailsType::cart);
        world_.show(screen_);
        // The first load (from the screen's appearance); the answers are cached from now on.
        ready_ = loaded && waitForPage();
        // Drawn once as it appeared (what it presents over itself then, the
        // campaign message, makes the window's chrome anew): the timed
        // frames draw the page loaded again, nothing more.
        if (ready_) {
            turn();
            draw();
        }
    }
    bool ready() const { return ready_; }
    // One load of the page to a new build of every card.
    bool loadAndBuild() {
        veltroui::StackViews::clearStack(*screen_->contentStackView());
        screen_->presenter()->presentScene();
        return waitForPage();
    }
    void draw() { world_.draw(); }
    // Runs what the main queue holds.
    void turn() { world_.loop().runUntilIdle(); }
    std::string state() const {
        std::string text = "cards " + (screen_ ? std::to_string(cardsShown()) : std::string("-")) + " of " +
                           std::to_string(packages_);
        const auto cart = rizirara::ShoppingCartEntity::shared()->cartDetailsEntity;
        text += cart ? ", a cart of " + std::to_string(cart->packages.size()) + " packages" : ", no cart";
        return text;
    }
    std::size_t requests() const { return world_.requests(); }
    // Lets the probes still queued run.
    void settle(const benchsupport::MainLoopGaps& gaps) {
        world_.loop().runUntil([&] { return gaps.settled(); }, 1.0);
    }
    // Every row the page shows, its bottom bar included.
    std::vector<std::string> pageTexts() const { return benchsupport::pageRowTexts(*screen_->view()); }
    std::vector<std::string> cardTexts() const {
        std::vector<std::string> texts;
        for (const auto& view : screen_->contentStackView()->arrangedSubviews()) {
            if (std::dynamic_pointer_cast<veltroui::CardView>(view)) texts.push_back(benchsupport::rowText(*view));
        }
        return texts;
    }

private:
    int cardsShown() const {
        int count = 0;
        for (const auto& view : screen_->contentStackView()->arrangedSubviews()) {
            count += static_cast<bool>(std::dynamic_pointer_cast<veltroui::CardView>(view));
        }
        return count;
    }
    bool waitForPage() {
        return world_.loop().runUntil([&] { return cardsShown() == packages_; }, kPageWaitSeconds);
    }

    int packages_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::CartDetailsViewController> screen_;
};

// What the frame left for Qt's next turn (a repaint it asked for while it
// drew, widgets it let go): the page's own work, counted in its frame, and
// done before the baseline's list so that the list never does it.
void finishFrame() {
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void BM_CartDetailsFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: a QListView of word-wrapped rows, one for each row the page shows (row_ratio), or one for "
                   "each card with its texts (card_list_ratio)");
    const int packages = static_cast<int>(state.range(0));
    CartDetailsBench bench(packages);
    if (!bench.ready()) {
        state.SkipWithError(("the first page was not built in time: " + bench.state()).c_str());
        return;
    }
    const auto before = bench.requests();
    const auto rows = bench.pageTexts();
    const auto texts = bench.cardTexts();
    double total = 0;
    double frames = 0;
    double baseline = 0;
    double cardList = 0;
    double leftByFrame = 0;
    double answer = 0;
    for (auto _ : state) {
        benchsupport::MainLoopGaps gaps;
        const auto start = Clock::now();
        if (!bench.loadAndBuild()) {
            state.SkipWithError(("the page was not built in time: " + bench.state()).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
        // The frame is a turn of its own, as the window's update is.
        bench.turn();
        const auto drawn = Clock::now();
        bench.draw();
        frames += benchsupport::nanosSince(drawn);
        gaps.stop();
        bench.settle(gaps);
        const auto finishing = Clock::now();
        finishFrame();
        const double leftOver = benchsupport::nanosSince(finishing);
        frames += leftOver;
        leftByFrame += leftOver;
        answer = std::max(answer, gaps.longestNanos());
        baseline += benchsupport::plainQtListNanos(rows);
        cardList += benchsupport::plainQtListNanos(texts);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    state.counters["per_package_ns"] = total / n / packages;
    state.counters["frame_ns"] = frames / n;
    state.counters["frame_per_package_ns"] = frames / n / packages;
    state.counters["frame_left_over_ns"] = leftByFrame / n;
    state.counters["baseline_rows"] = static_cast<double>(rows.size());
    state.counters["baseline_ns"] = baseline / n;
    state.counters["row_ratio"] = baseline > 0 ? (total + frames) / baseline : 0;
    state.counters["card_list_per_package_ns"] = cardList / n / packages;
    state.counters["card_list_ratio"] = cardList > 0 ? (total + frames) / cardList : 0;
    state.counters["answer_ms"] = answer / 1e6;
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}
BENCHMARK(BM_CartDetailsFromCachedAnswers)->Arg(5)->Arg(50)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CartDetailsFromCachedAnswers)->Arg(500)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CartDetailsFromCachedAnswers)->Arg(5000)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("cart-details-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
