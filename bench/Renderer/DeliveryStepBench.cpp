// The delivery step's pickup section loaded and built from answers already
// cached, for a store with 20 open slots and one with 200 (ten a day), against
// the Sandbox, offscreen. The cart holds owner1's one upgrade with a pickup at
// Lakeview saved, so every load searches the stores by Lakeview's ZIP code and
// shows the pickup section with the day and time rows. One iteration is a full
// load pass of the step until a new layout holds the day row with every day
// (timed: page_ns, per_slot_ns), then one frame of the window (timed apart:
// frame_ns, frame_per_slot_ns). Growth with the slots should be no worse than
// linear (per-slot time of 200 slots about that of 20, or lower).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdio>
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
#include "CorvanaApp/Carrier/Presentation/UI/ListRowCells/LabelCells/ListRowTableViewCell14.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/Shipping/SalesShippingViewController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace {

using nlohmann::json;
constexpr double kPageWaitSeconds = 30;
constexpr const char* kAccount = "100000001";
constexpr int kSlotsPerDay = 10;

// "2026-03-dd" days after the fixtures' day (2026-03-03), at half-hour steps from 9:00.
std::string slotText(int index) {
    const int day = 4 + index / kSlotsPerDay;
    const int minutes = 9 * 60 + (index % kSlotsPerDay) * 30;
    char text[64];
    std::snprintf(text, sizeof text, "2026-03-%02dT%02d:%02d:00.000-0600", day, minutes / 60, minutes % 60);
    return text;
}

// The Sandbox's fixtures with owner1's cart holding one full-price upgrade and
// Lakeview offering `slotCount` slots.
std::filesystem::path fixturesWithSlots(int slotCount) {
    const auto folder = benchsupport::scratchFolder("delivery-step-fixtures-" + std::to_string(slotCount));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const std::string cartId = std::string("C-") + kAccount + "-1";
    const json package = {{"packageType", "UPG"},
                          {"itemId", "ITEM-TP13-256-MID"},
                          {"contractId", "ITEM-TP13-256-MID-FULL"},
                          {"services", json::array()},
                          {"ptn", "5555550100"},
                          {"packageId", cartId + "-P1"}};
    const json cart = {{"cartId", cartId},
                       {"number", 1},
                       {"zip", "60613"},
                       {"packages", json::array({package})},
                       {"complete", json::array()},
                       {"nextPackage", 2}};
    std::ofstream(folder / "gateway" / "accounts" / kAccount / "cart.json") << cart.dump();
    const auto storesFile = folder / "stores" / "stores.json";
    std::ifstream in(storesFile);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json stores = veltro::JSONParser::parse(text).value_or(json::object());
    for (auto& store : stores["stores"]) {
        if (store.value("storeId", "") != "2101") continue;
        store["appointments"] = json::array();
        for (int i = 0; i < slotCount; ++i) store["appointments"].push_back(slotText(i));
    }
    std::ofstream(storesFile) << stores.dump();
    return folder;
}

// The framework over that Sandbox, owner1 signed in, the cart's details
// loaded and a pickup at Lakeview saved, on the delivery step, drawn.
class DeliveryStepBench {
public:
    explicit DeliveryStepBench(int slotCount)
        : days_((slotCount + kSlotsPerDay - 1) / kSlotsPerDay),
          world_([slotCount] { return fixturesWithSlots(slotCount); }, "delivery-step-bench-resources") {
        world_.signIn(kPageWaitSeconds, "owner1", "test-owner1-pass");
        world_.registerStoryboards();
        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        bool loaded = false;
        rizirara::CartInteractor().getCartDetails([&loaded](auto details) { loaded = details != nullptr; },
                                                  [](auto) {}, nullptr);
        world_.loop().runUntil([&] { return loaded; }, kPageWaitSeconds);
        bool saved = false;
        auto pickup = std::make_shared<rizirara::DeliveryEntity>(
            rizirara::DeviceDeliveryType::PIS, 15, std::string("2101"), slotText(0),
            rizirara::DeliveryEntity::AppointmentContactInformation("Jordan", "Rivera", "3125550142",
                                                                    "jordan.rivera@example.com"));
        rizirara::SalesDeliveryInteractor().updateCartDelivery(pickup, [&saved] { saved = true; }, [](auto) {}, nullptr);
        world_.loop().runUntil([&] { return saved; }, kPageWaitSeconds);
        screen_ = veltro::SalesShippingViewController::makeScene();
        world_.show(screen_);
        // The first load (from the screen's appearance); the slotCount are in the response cache from now on.
        ready_ = loaded && saved && waitForPage(nullptr);
    }
    bool ready() const { return ready_; }
    // One load pass of the step to a new layout of the pickup section.
    bool loadAndBuild() {
        const auto before = firstSection();
        screen_->presenter()->callApi();
        return waitForPage(before.get());
    }
    void draw() { world_.draw(); }
    std::string state() const {
        auto presenter = screen_->presenter();
        const auto cell = presenter ? presenter->apppointmentDateCell() : nullptr;
        const auto shown = cell && cell->datesArray() ? cell->datesArray()->size() : 0;
        return "days " + std::to_string(shown) + " of " + std::to_string(days_) + ", store " +
               (presenter && presenter->selectedStore() ? presenter->selectedStore()->storeId : std::string("none"));
    }
    std::size_t requests() const { return world_.requests(); }

private:
    std::shared_ptr<platform::View> firstSection() const {
        auto stack = screen_->mainStackView();
        return stack && !stack->arrangedSubviews().empty() ? stack->arrangedSubviews().front() : nullptr;
    }
    bool daysShown() const {
        auto presenter = screen_->presenter();
        const auto cell = presenter ? presenter->apppointmentDateCell() : nullptr;
        return cell && cell->datesArray() && static_cast<int>(cell->datesArray()->size()) == days_;
    }
    bool waitForPage(const platform::View* before) {
        return world_.loop().runUntil(
            [&] {
                auto first = firstSection();
                return first && first.get() != before && daysShown();
            },
            kPageWaitSeconds);
    }

    int days_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::SalesShippingViewController> screen_;
};

void BM_DeliveryStepPickupFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the pickup of 20 slots (per-slot time)");
    const int slotCount = static_cast<int>(state.range(0));
    DeliveryStepBench bench(slotCount);
    benchsupport::timeCachedLoads(state, bench, slotCount, "page", "slot");
}
BENCHMARK(BM_DeliveryStepPickupFromCachedAnswers)->Arg(20)->Arg(200)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("delivery-step-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
