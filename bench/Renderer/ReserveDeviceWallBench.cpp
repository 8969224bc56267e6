// The reservation wall built and drawn from answers already cached, for 10
// reservable devices and for 100, against the Sandbox, offscreen. One
// iteration is a full load of the wall (the reservable devices, their
// catalogue content and the programme's texts) until the table holds every
// device's row, then one frame of the window. Reports the time per wall and
// per device; growth with the devices should be no worse than linear
// (per-device time of 100 about that of 10, or below).

#include <benchmark/benchmark.h>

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
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Quorvel/DeviceWall/ReserveDeviceWallViewController.hpp"
#include "Platform/UI/TableView.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace {

using benchsupport::Clock;
using nlohmann::json;
constexpr double kWallWaitSeconds = 30;

json readWallJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return veltro::JSONParser::parse(text).value_or(json());
}

// The Sandbox's fixtures whose new-line phones of the programme are
// `devices` devices, each one product of one priced item with its catalogue entry.
std::filesystem::path fixturesWithReservableDevices(int devices) {
    const auto folder = benchsupport::scratchFolder("reserve-wall-fixtures-" + std::to_string(devices));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    auto reservable = readWallJson(folder / "lumora" / "devices.json");
    auto catalogue = readWallJson(folder / "salescontent" / "en" / "devices.json");
    json groups = json::array();
    for (int i = 0; i < devices; ++i) {
        const std::string n = std::to_string(1000 + i);
        const std::string item = "QV-BENCH-" + n + "-BLUE";
        groups.push_back(
            {{"groupId", "QV-BENCH-" + n},
             {"defaultProductId", "QV-BENCH-" + n + "-128"},
             {"products",
              {{{"productId", "QV-BENCH-" + n + "-128"},
                {"defaultItemId", item},
                {"items",
                 {{{"itemId", item},
                   {"inventoryStatus", "IN_STOCK"},
                   {"contractPricings",
                    {{{"contractInfo", {{"contractId", "LEASE24"}, {"tradeInRequired", false}}},
                      {"nonMACDiscounts", json::array()},
                      {"macDiscounts", json::array()},
                      {"todaysTotal", 10.0 + i},
                      {"baseMonthlyPayment", 40.0},
                      {"finalMonthlyPayment", 40.0}}}},
                   {"deviceCharacteristics", json::array()}}}}}}}});
        catalogue.push_back({{"groupId", "GRP-QV-BENCH-" + n},
                             {"groupName", "Benchdevice " + std::to_string(i)},
                             {"reviewcount", "0"},
                             {"averagerating", "0"},
                             {"deviceDetails",
                              {{{"deviceId", "QV-BENCH-" + n + "-128"},
                                {"storageUnit", 128},
                                {"storageValue", "GB"},
                                {"skuColorData",
                                 {{{"ensembleId", item},
                                   {"hexcode", "#2B5DA8"},
                                   {"color", "Blue"},
                                   {"skuImagePath", "/content/dam/veltro/devices/" + item}}}}}}}});
    }
    reservable["GROSS_ADD"]["PHONES"]["devices"] = groups;
    std::ofstream(folder / "lumora" / "devices.json") << reservable.dump();
    std::ofstream(folder / "salescontent" / "en" / "devices.json") << catalogue.dump();
    return folder;
}

// The framework over that Sandbox, owner1 signed in, a new line in the
// reservation campaign on the wall of every reservable phone, drawn.
class ReserveDeviceWallBench {
public:
    explicit ReserveDeviceWallBench(int devices)
        : devices_(devices),
          world_([devices] { return fixturesWithReservableDevices(devices); }, "reserve-wall-bench-resources") {
        world_.signIn(kWallWaitSeconds, "owner1", "test-owner1-pass");
        using rizirara::ShoppingEntity;
        ShoppingEntity::setCampaign(ShoppingEntity::Campaign::quorvel);
        ShoppingEntity::shared()->flow = ShoppingEntity::Flow::grossAdd;
        ShoppingEntity::shared()->setDeviceType(ShoppingEntity::DeviceType::phones);

        world_.registerStoryboards();
        screen_ = veltro::ReserveDeviceWallViewController::makeScene();
        // The first load, behind the sales flow's gate (not timed); every
        // answer is in the response cache from now on.
        world_.show(screen_);
        ready_ = waitForWall();
    }
    bool ready() const { return ready_; }
    // One load of the wall to a table of every device's row, then one frame.
    bool loadAndDraw() {
        screen_->tableViewManager()->displayActionListRow({});
        screen_->presenter()->callAPI();
        if (!waitForWall()) return false;
        world_.draw();
        return true;
    }
    std::string state() const {
        auto presenter = screen_->presenter();
        auto table = screen_->tableViewManager()->tableView();
        std::string text = "rows " + std::to_string(table ? table->numberOfRows(0) : 0) + " for " +
                           std::to_string(devices_) + " devices";
        if (presenter->errorEntity) {
            text += ", a load failed: " + presenter->errorEntity->code.value_or("") + " " +
                    presenter->errorEntity->message.value_or("");
        }
        if (!presenter->deviceListEntity) text += ", no device list";
        if (!presenter->deviceDetailsContentEntity) text += ", no device content";
        if (!presenter->aemContentEntity) text += ", no page content";
        return text;
    }
    std::size_t requests() const { return world_.requests(); }

private:
    bool waitForWall() {
        return world_.loop().runUntil(
            [&] {
                auto table = screen_->tableViewManager()->tableView();
                // The spacer, the title and a row per device.
                return table && table->numberOfSections() > 0 && table->numberOfRows(0) == devices_ + 2;
            },
            kWallWaitSeconds);
    }

    int devices_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::ReserveDeviceWallViewController> screen_;
};

void BM_ReserveDeviceWallFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the wall of 10 devices (per-device time)");
    const int devices = static_cast<int>(state.range(0));
    ReserveDeviceWallBench bench(devices);
    if (!bench.ready()) {
        state.SkipWithError(("the first wall was not built in time: " + bench.state()).c_str());
        return;
    }
    const auto before = bench.requests();
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadAndDraw()) {
            state.SkipWithError(("the wall was not built in time: " + bench.state()).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["wall_ns"] = total / n;
    state.counters["per_device_ns"] = total / n / devices;
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}
BENCHMARK(BM_ReserveDeviceWallFromCachedAnswers)->Arg(10)->Arg(100)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("reserve-wall-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
