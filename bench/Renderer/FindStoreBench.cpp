// The store locator given a store answer of 30 and of 300 stores around
// Chicago, against the Sandbox, offscreen. The Sandbox's world is the usual
// one with generated stores added to its store list (the world's own stores
// stay, so the favourite and the other fixtures still agree); the locator
// searches at the Lakeview store with the sales and repair filters on. One
// iteration is one search until the answer is filtered, listed and pinned
// (timed: search_ns, per_store_ns), then one frame of the window (timed apart:
// frame_ns, frame_per_store_ns). Growth with the stores should be no worse
// than linear (the per-store time of 300 stores about that of 30, or less).

#include <benchmark/benchmark.h>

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
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Find Store/FindStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Find Store/FindStoreViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace {

using nlohmann::json;
constexpr double kWaitSeconds = 30;
constexpr double kLakeviewLatitude = 41.94;
constexpr double kLakeviewLongitude = -87.654;

std::string flag(bool on) { return on ? "true" : "false"; }

// The world's stores near Lakeview (within the search's 50 miles).
int worldStoresNearLakeview(const json& stores) {
    int near = 0;
    for (const auto& store : stores) {
        const double latitude = std::stod(store.value("latitude", std::string("0")));
        const double longitude = std::stod(store.value("longitude", std::string("0")));
        near += std::abs(latitude - kLakeviewLatitude) < 0.7 && std::abs(longitude - kLakeviewLongitude) < 0.9;
    }
    return near;
}

// The Sandbox's fixtures with generated stores added around Chicago, so that
// a search at Lakeview answers `answered` stores. Three in four offer sales,
// one in two repairs, one in three speaks Spanish, two in three take payments.
std::filesystem::path storeFixtures(int answered) {
    const auto folder = benchsupport::scratchFolder("find-store-fixtures-" + std::to_string(answered));
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "stores" / "stores.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    json document = veltro::JSONParser::parse(text).value_or(json::object());
    json& stores = document["stores"];
    const int generated = answered - worldStoresNearLakeview(stores);
    for (int i = 0; i < generated; ++i) {
        stores.push_back({{"storeId", std::to_string(7000 + i)},
                          {"name", "Veltro Store " + std::to_string(7000 + i)},
                          {"latitude", std::to_string(41.70 + 0.5 * i / answered)},
                          {"longitude", std::to_string(-87.90 + 0.5 * ((i * 7) % answered) / answered)},
                          {"timezone", "America/Chicago"},
                          {"phone", "312555" + std::to_string(2000 + i)},
                          {"salesServiceInd", flag(i % 4 != 3)},
                          {"repairServiceInd", i % 2 == 0},
                          {"spanishInd", flag(i % 3 == 0)},
                          {"paymentsInd", flag(i % 3 != 2)},
                          {"salesHours", "Mon-Sat 9-21"},
                          {"repairHours", "Mon-Fri 10-18"},
                          {"address", {{"address1", std::to_string(100 + i) + " W Grand Ave"},
                                       {"city", "Chicago"},
                                       {"state", "IL"},
                                       {"zip", "606" + std::to_string(10 + i % 50)}}},
                          {"inventory", json::array()},
                          {"appointments", json::array()}});
    }
    std::ofstream(file) << document.dump();
    return folder;
}

class FindStoreBench {
public:
    explicit FindStoreBench(int stores)
        : world_([stores] { return storeFixtures(stores); }, "find-store-bench-resources") {
        if (!world_.signIn(kWaitSeconds, "owner1", "test-owner1-pass")) {
            failure_ = "owner1 was not signed in";
            return;
        }
        world_.registerStoryboards();
        screen_ = std::dynamic_pointer_cast<veltro::FindStoreViewController>(
            platform::Storyboard::named(veltro::FindStoreViewController::kStoryboard)->instantiateInitialViewController());
        if (!screen_) return;
        using Filter = veltro::FindStoreViewController::StoreFilter;
        screen_->setFilters({Filter::sales, Filter::repair});
        world_.show(screen_);
        world_.loop().runUntilIdle();
        ready_ = loadAndBuild();
    }
    bool ready() const { return ready_; }
    bool loadAndBuild() {
        auto presenter = screen_->presenter();
        presenter->callApiWith(kLakeviewLatitude, kLakeviewLongitude, std::nullopt);
        return world_.loop().runUntil([&] { return presenter->storeEntity() && !screen_->annotations().empty(); },
                                      kWaitSeconds);
    }
    void draw() { world_.draw(); }
    std::string state() const {
        if (!failure_.empty()) return failure_;
        const auto entity = screen_ ? screen_->presenter()->storeEntity() : nullptr;
        return entity && entity->stores ? std::to_string(entity->stores->size()) + " stores answered"
                                        : std::string("no answer");
    }
    std::size_t requests() const { return world_.requests(); }
    std::size_t answered() const {
        const auto entity = screen_->presenter()->storeEntity();
        return entity && entity->stores ? entity->stores->size() : 0;
    }
    std::size_t rows() const {
        std::size_t count = 0;
        for (const auto& section : screen_->tableViewManager()->data()) count += section.listRowItems.size();
        return count;
    }
    std::size_t pins() const { return screen_->annotations().size(); }

private:
    bool ready_ = false;
    std::string failure_;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::FindStoreViewController> screen_;
};

void BM_FindStoreSearchListPinsAndFrame(benchmark::State& state) {
    state.SetLabel("baseline: the answer of 30 stores (per-store time)");
    const int stores = static_cast<int>(state.range(0));
    FindStoreBench bench(stores);
    benchsupport::timeCachedLoads(state, bench, stores, "search", "store");
    if (!bench.ready()) return;
    state.counters["answered"] = static_cast<double>(bench.answered());
    state.counters["rows"] = static_cast<double>(bench.rows());
    state.counters["pins"] = static_cast<double>(bench.pins());
}
BENCHMARK(BM_FindStoreSearchListPinsAndFrame)->Arg(30)->Arg(300)->Iterations(20)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("find-store-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
