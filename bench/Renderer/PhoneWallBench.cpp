// The phone wall built and drawn from answers already cached, for a catalogue
// of 20 phones and one of 400, against the Sandbox, offscreen. One iteration
// is a full load of the wall (shop content, devices, their catalogue content
// and the page content, all answered from the response cache) until the
// table holds every device's row, then one frame of the window. Reports the
// time per wall and per device; growth with the devices should be no worse
// than linear (per-device time of 400 about that of 20).

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewBuilder.hpp"
#include "CorvanaApp/Veltro/Presentation/Shop/PhoneWall/PhoneWallViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"
#include "Platform/UI/Window.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Cache/MemoryCache.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "VeltroCommon/Shared/VeltroCommon.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"
#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "tests/support/SandboxEnvironmentList.hpp"

namespace {

using benchsupport::Clock;
using nlohmann::json;
constexpr double kWallWaitSeconds = 30;

json readJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return veltro::JSONParser::parse(text).value_or(json::object());
}

// The Sandbox's fixtures with phones added up to `devices` phones in all: one
// sale item (financed, with a monthly price of its own) and one catalogue
// entry each.
std::filesystem::path fixturesWithPhones(int devices) {
    const auto folder = benchsupport::scratchFolder("phone-wall-fixtures-" + std::to_string(devices));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    auto sale = readJson(folder / "sales" / "items.json");
    auto catalogue = readJson(folder / "salescontent" / "en" / "devices.json");
    std::set<std::string> shippedPhones;
    for (const auto& [id, item] : sale["items"].items()) {
        if (item.value("deviceType", "") == "PHONES") shippedPhones.insert(item.value("groupId", ""));
    }
    for (int i = 0; i < devices - static_cast<int>(shippedPhones.size()); ++i) {
        const std::string id = "ITEM-BENCH-" + std::to_string(1000 + i);
        sale["items"][id] = {{"groupId", "GROUP-BENCH-" + std::to_string(1000 + i)},
                             {"productId", "PRODUCT-BENCH-" + std::to_string(1000 + i)},
                             {"name", "Benchphone " + std::to_string(i)},
                             {"deviceType", "PHONES"},
                             {"fullPrice", 500.0 + i},
                             {"contracts",
                              {{{"contractId", id + "-FIN24"}, {"term", 24}, {"downPayment", 0.0},
                                {"monthly", 20.0 + (i * 7919 % devices) / 10.0}}}}};
        catalogue.push_back({{"groupId", "GRP-BENCH-" + std::to_string(1000 + i)},
                             {"groupName", "Benchphone " + std::to_string(i)},
                             {"reviewcount", "10"},
                             {"averagerating", std::to_string(3 + (i % 20) / 10.0)},
                             {"deviceDetails",
                              {{{"deviceId", "DEV-BENCH-" + std::to_string(1000 + i)},
                                {"skuColorData", {{{"ensembleId", id}, {"skuImagePath", "/content/dam/veltro/devices/" + id}}}}}}}});
    }
    std::ofstream(folder / "sales" / "items.json") << sale.dump();
    std::ofstream(folder / "salescontent" / "en" / "devices.json") << catalogue.dump();
    return folder;
}

// The framework over a Sandbox of that many phones, owner1 signed in, an
// upgrade of the default line on the phone wall of every phone, drawn.
class PhoneWallBench {
public:
    explicit PhoneWallBench(int devices)
        : devices_(devices), world_([devices] { return fixturesWithPhones(devices); }, "phone-wall-bench-resources") {
        world_.signIn(kWallWaitSeconds, "owner1", "test-owner1-pass");

        rizirara::ShoppingEntity::startShopping(rizirara::ShoppingEntity::Flow::upgrade);
        rizirara::ShoppingEntity::shared()->setDeviceType(rizirara::ShoppingEntity::DeviceType::phones);
        rizirara::ShoppingEntity::shared()->filter = "ALL";

        world_.registerStoryboards();
        screen_ = veltro::PhoneWallViewController::makeScene();
        world_.show(screen_);
        // The first load (the flow's gate is not timed: the loads run without it);
        // every answer is in the response cache from now on.
        screen_->presenter()->callAPI();
        ready_ = waitForWall();
    }
    bool ready() const { return ready_; }
    // One load of the wall to a table of every device's row, then one frame.
    bool loadAndDraw() {
        auto presenter = screen_->presenter();
        presenter->viewBuilder()->phoneSpecsViewModel.clear();
        presenter->callAPI();
        if (!waitForWall()) return false;
        world_.draw();
        return true;
    }
    std::string state() const {
        auto presenter = screen_->presenter();
        std::string text = "rows " + std::to_string(presenter->viewBuilder()->phoneSpecsViewModel.size()) + " of " +
                           std::to_string(devices_);
        if (presenter->errorEntity) {
            text += ", a load failed: " + presenter->errorEntity->code.value_or("") + " " +
                    presenter->errorEntity->message.value_or("") + " " +
                    std::to_string(presenter->errorEntity->statusCode);
        }
        if (!presenter->deviceListEntity) text += ", no device list";
        if (!presenter->deviceDetailsContentEntity) text += ", no device content";
        if (!presenter->aemContentEntity) text += ", no page content";
        return text;
    }
    std::size_t requests() const { return world_.requests(); }

private:
    bool waitForWall() {
        auto presenter = screen_->presenter();
        return world_.loop().runUntil(
            [&] {
                auto table = screen_->tableViewManager()->tableView();
                return static_cast<int>(presenter->viewBuilder()->phoneSpecsViewModel.size()) == devices_ &&
                       table && table->numberOfRows(0) == devices_ + 1;
            },
            kWallWaitSeconds);
    }

    int devices_;
    bool ready_ = false;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::PhoneWallViewController> screen_;
};

void BM_PhoneWallFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: the wall of 20 phones (per-device time)");
    const int devices = static_cast<int>(state.range(0));
    PhoneWallBench bench(devices);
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
BENCHMARK(BM_PhoneWallFromCachedAnswers)->Arg(20)->Arg(400)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("phone-wall-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
