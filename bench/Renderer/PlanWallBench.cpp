// The plan wall of the add-a-line flow loaded and built from answers already
// cached, for 3 plans and for 30, each with two add-on services (6 and 60
// cards), against the Sandbox, offscreen. One iteration is a full load of the
// wall (plans, page texts and the services' content, all answered from the
// response cache) until a new layout holds every card (timed: wall_ns,
// per_card_ns), then one frame of the window (timed apart: frame_ns,
// frame_per_card_ns). Growth with the plans should be no worse than linear
// (per-card time of 30 plans about that of 3).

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
#include "bench/Renderer/CachedLoadTiming.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/SalesPlansViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Plans/Views/PlanView.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Entities/BaseEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

namespace {

using nlohmann::json;
constexpr double kWallWaitSeconds = 30;
constexpr int kAddOnsPerPlan = 2;

// The Sandbox's fixtures with `plans` plans in the plans document, each sold
// with the two protection add-ons of the sale items.
std::filesystem::path fixturesWithPlans(int plans) {
    const auto folder = benchsupport::scratchFolder("plan-wall-fixtures-" + std::to_string(plans));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    json list = json::array();
    for (int i = 0; i < plans; ++i) {
        list.push_back({{"planSOCSKU", "BENCH" + std::to_string(100 + i)},
                        {"planName", "Bench plan " + std::to_string(i)},
                        {"planType", "INDIVIDUAL"},
                        {"monthly", 50.0 + i},
                        {"discount", i % 2 ? 5.0 : 0.0},
                        {"addOns", {"CPXPLUS", "CPXBASIC"}}});
    }
    std::ofstream(folder / "sales" / "plans.json") << json{{"plans", list}}.dump();
    return folder;
}

// The framework over a Sandbox of that many plans, owner1 signed in, a new
// line with the Testphone 13 financed over 24 months, on the plan wall, drawn.
class PlanWallBench {
public:
    explicit PlanWallBench(int plans)
        : cards_(plans * kAddOnsPerPlan), world_([plans] { return fixturesWithPlans(plans); }, "plan-wall-bench-resources") {
        world_.signIn(kWallWaitSeconds, "owner1", "test-owner1-pass");

        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::grossAdd);
        auto session = rizirara::ShoppingEntity::shared();
        session->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        session->itemId = "ITEM-TP13-128-MID";
        const json pricing = {{"contractInfo", {{"contractId", "ITEM-TP13-128-MID-FIN24"}, {"tradeInRequired", false}}},
                              {"nonMACDiscounts", nullptr}, {"macDiscounts", nullptr}, {"todaysTotal", 0},
                              {"baseMonthlyPayment", 33.34}, {"finalMonthlyPayment", 33.34}};
        session->contractPricing = *veltro::BaseEntity::parse<rizirara::ShoppingEntity::ContractPricing>(pricing.dump());

        world_.registerStoryboards();
        screen_ = veltro::SalesPlansViewController::makeScene();
        world_.show(screen_);
        // The first load (from the screen's appearance); every answer is in the response cache from now on.
        ready_ = waitForWall(nullptr);
    }
    bool ready() const { return ready_; }
    // One load of the wall to a new layout of every card.
    bool loadAndBuild() {
        auto presenter = screen_->presenter();
        const auto before = presenter->viewModelBuilder();
        presenter->presentScene();
        return waitForWall(before.get());
    }
    void draw() { world_.draw(); }
    std::string state() const {
        auto presenter = screen_->presenter();
        std::string text = "cards " + std::to_string(cardsShown()) + " of " + std::to_string(cards_);
        if (const auto& error = presenter->errorEntity()) {
            text += ", a load failed: " + error->code.value_or("") + " " + error->message.value_or("") + " " +
                    std::to_string(error->statusCode);
        }
        if (!presenter->plansEntity()) text += ", no plans";
        if (!presenter->serviceContentEntity()) text += ", no service content";
        if (!presenter->aemContentEntity()) text += ", no page content";
        return text;
    }
    std::size_t requests() const { return world_.requests(); }

private:
    int cardsShown() const {
        int count = 0;
        if (auto stack = screen_->stackView()) {
            for (const auto& view : stack->arrangedSubviews()) count += static_cast<bool>(std::dynamic_pointer_cast<veltro::PlanView>(view));
        }
        return count;
    }
    bool waitForWall(const veltro::SalesPlansViewModelBuilder* before) {
        auto presenter = screen_->presenter();
        return world_.loop().runUntil(
            [&] {
                const auto& builder = presenter->viewModelBuilder();
                return builder && builder.get() != before && cardsShown() == cards_;
            },
            kWallWaitSeconds);
    }

    int cards_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::SalesPlansViewController> screen_;
};

void BM_PlanWallFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the wall of 3 plans (per-card time)");
    const int plans = static_cast<int>(state.range(0));
    PlanWallBench bench(plans);
    benchsupport::timeCachedLoads(state, bench, plans * kAddOnsPerPlan, "wall", "card");
}
BENCHMARK(BM_PlanWallFromCachedAnswers)->Arg(3)->Arg(30)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("plan-wall-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
