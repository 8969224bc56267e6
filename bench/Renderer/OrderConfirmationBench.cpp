// The order confirmation of a pickup order built from answers already cached,
// for an order of 2 packages and one of 20, against the Sandbox, offscreen. The
// order is placed once per size (owner1's cart of that many upgrades, every
// checkout section complete, pickup at store 2101); one iteration is a full
// load of the page (the upgrade content and the payment-option content, from
// the response cache) until a new build has shown the table and the bottom
// stack (timed: page_ns, per_package_ns), then one frame of the window (timed
// apart: frame_ns, frame_per_package_ns). Growth with the packages should be no worse than linear
// (per-package time of 20 packages about that of 2, or less).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <chrono>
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
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/OrderConfirmation/OrderConfirmationViewController.hpp"
#include "Platform/Text/DateFormatter.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Sales/Cart/Cart/CartInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/ConfirmCart/OrderConfirmationInteractor.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/DeliveryEntity.hpp"
#include "Rizirara/Domain/Sales/Cart/Delivery/SalesDeliveryInteractor.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxRequest.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace {

using nlohmann::json;
constexpr double kWaitSeconds = 30;
constexpr const char* kAccount = "100000001";

// The Sandbox's fixtures with owner1's cart of `packages` upgrades of one line
// each, financed and full price by turns.
std::filesystem::path orderFixtures(int packages) {
    const auto folder = benchsupport::scratchFolder("order-confirmation-fixtures-" + std::to_string(packages));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const std::string cartId = std::string("C-") + kAccount + "-1";
    json upgrades = json::array();
    for (int i = 0; i < packages; ++i) {
        const bool financed = i % 2 == 0;
        upgrades.push_back({{"packageId", cartId + "-P" + std::to_string(i + 1)},
                            {"packageType", "UPG"},
                            {"itemId", financed ? "ITEM-TP13-256-MID" : "ITEM-TP12-256-BLK"},
                            {"contractId", financed ? "ITEM-TP13-256-MID-FIN24" : "ITEM-TP12-256-BLK-FULL"},
                            {"services", json::array()},
                            {"ptn", "55555" + std::to_string(10100 + i)}});
    }
    std::ofstream(folder / "gateway" / "accounts" / kAccount / "cart.json")
        << json{{"cartId", cartId},          {"number", 1},           {"zip", "10001"}, {"packages", upgrades},
                {"complete", json::array()}, {"nextPackage", packages + 1}}
               .dump();
    return folder;
}

// 10:00 in the store's zone (UTC-6) on the day after the run's day.
std::string tomorrowAtTen() {
    const auto tomorrow = platform::Clock::current()->now() + std::chrono::hours(24);
    return platform::DateFormatter("yyyy-MM-dd", "en_US_POSIX", "America/Chicago").format(tomorrow) + "T10:00:00.000-0600";
}

class OrderConfirmationBench {
public:
    explicit OrderConfirmationBench(int packages)
        : packages_(packages), world_([packages] { return orderFixtures(packages); }, "order-confirmation-bench-resources") {
        if (!world_.signIn(kWaitSeconds, "owner1", "test-owner1-pass")) {
            failure_ = "owner1 was not signed in";
            return;
        }
        if (!placeOrder()) return;
        world_.registerStoryboards();
        screen_ = std::dynamic_pointer_cast<veltro::OrderConfirmationViewController>(
            platform::Storyboard::named(veltro::OrderConfirmationViewController::kStoryboard)
                ->instantiateInitialViewController());
        if (!screen_) return;
        world_.show(screen_);
        // The first load (when the view loads); the answers are cached from now on.
        ready_ = waitForPage();
    }
    bool ready() const { return ready_; }
    bool loadAndBuild() {
        screen_->displayOrderConfirmation({});
        screen_->orderConfirmationPresenter()->presentScene();
        return waitForPage();
    }
    void draw() { world_.draw(); }
    std::string state() const {
        const auto order = rizirara::ShoppingCartEntity::shared()->confirmCartEntity;
        if (!failure_.empty()) return failure_;
        return order && order->cart ? "an order of " + std::to_string(order->cart->packages.size()) + " packages"
                                    : std::string("no order placed");
    }
    std::size_t requests() const { return world_.requests(); }

private:
    bool placeOrder() {
        // The cart the checkout works on, as the review cart loads it.
        bool loaded = false;
        rizirara::CartInteractor().getCartDetails([&loaded](auto cart) { loaded = static_cast<bool>(cart); },
                                                  [](auto) {}, nullptr);
        world_.loop().runUntil([&] { return loaded; }, kWaitSeconds);
        if (!loaded) return refused("the cart was not loaded");
        sandbox::SandboxRequest mark;
        mark.method = "POST";
        mark.target = "/__sandbox/cart-sections";
        mark.body = std::string(R"({"accountId": ")") + kAccount + "\"}";
        if (world_.server().handle(mark).status != 200) return refused("the checkout sections were not marked");
        auto delivery = std::make_shared<rizirara::DeliveryEntity>(
            rizirara::DeviceDeliveryType::PIS, std::nullopt, std::string("2101"), tomorrowAtTen(),
            rizirara::DeliveryEntity::AppointmentContactInformation("Pat", "Owner", "5555550100", "pat.owner@example.com"));
        bool saved = false;
        bool answered = false;
        rizirara::SalesDeliveryInteractor().updateCartDelivery(
            delivery, [&] { saved = answered = true; }, [&](auto) { answered = true; }, nullptr);
        world_.loop().runUntil([&] { return answered; }, kWaitSeconds);
        if (!saved) return refused("the pickup was refused");
        std::shared_ptr<rizirara::OrderConfirmationEntity> placed;
        answered = false;
        rizirara::OrderConfirmationInteractorImpl().postConfirmCart(
            [&](auto order) {
                placed = std::move(order);
                answered = true;
            },
            [&](auto) { answered = true; }, nullptr);
        world_.loop().runUntil([&] { return answered; }, kWaitSeconds);
        if (!placed || !placed->cart) return refused("the order was refused");
        if (static_cast<int>(placed->cart->packages.size()) != packages_) return refused("the order lacks packages");
        auto cart = rizirara::ShoppingCartEntity::shared();
        cart->confirmCartEntity = placed;
        cart->cartDetailsEntity = placed->cart;
        cart->order = rizirara::ShoppingCartEntity::Order{"VISA-*1111", "Pick up in store", "0"};
        return true;
    }
    bool refused(const std::string& why) {
        failure_ = why;
        return false;
    }
    bool built() const {
        auto table = screen_->tableView();
        auto stack = screen_->cartSummaryStackView();
        return table && table->numberOfSections() > 0 && stack && !stack->arrangedSubviews().empty();
    }
    bool waitForPage() { return world_.loop().runUntil([&] { return built(); }, kWaitSeconds); }

    int packages_;
    bool ready_ = false;
    std::string failure_;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::OrderConfirmationViewController> screen_;
};

void BM_OrderConfirmationFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the order of 2 packages (per-package time)");
    const int packages = static_cast<int>(state.range(0));
    OrderConfirmationBench bench(packages);
    benchsupport::timeCachedLoads(state, bench, packages, "page", "package");
}
BENCHMARK(BM_OrderConfirmationFromCachedAnswers)->Arg(2)->Arg(20)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("order-confirmation-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
