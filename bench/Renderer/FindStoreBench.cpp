// The store locator given a store answer of 50, 500 and 5,000 stores around
// Chicago, against the Sandbox, offscreen. The Sandbox's world is the usual
// one with generated stores added to its store list (the world's own stores
// stay, so the favourite and the other fixtures still agree); the locator
// searches at the Lakeview store with the sales and repair filters on. One
// iteration is one search until the answer is filtered, listed and pinned
// (timed: search_ns, per_store_ns), then one frame of the window (timed apart:
// frame_ns, frame_per_store_ns). Growth with the stores should be no worse
// than linear (the per-store time of 5,000 stores about that of 50, or less).
//
// The baseline, timed in the same iteration: a plain Qt list of the same
// rows, made from the same answer's bytes (parsed, the stores the filters
// keep listed by name, address, city and phone in a QListView, one frame):
// `per_store_vs_plain_list` is our time per store over the list's.
// `longest_gap_ms`: the longest the main loop went without looking at a
// timer ticking every 10 ms while a search loaded. The work of the global
// queues runs on the thread pool meanwhile, as in the application, so the
// answer's decoding (`decode_ms`, the same stores' bytes decoded as the
// search decodes them, timed apart) is done by a worker while the loop
// serves the timer.
//
// Memory: `held_kb`, the heap the answer still holds once listed, pinned and
// drawn, above the screen's after a search that found no store (the last
// search's answer replaced by the next's, so the figure is one answer's;
// `entity_kb` the decoded stores' share of it); `peak_kb`, the
// resident memory's peak during one search above what was resident before
// it. The plain list's, in the same run: `plain_held_kb` and `plain_peak_kb`.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include <sys/timerfd.h>
#include <unistd.h>

#include <QApplication>
#include <QListView>
#include <QStandardItemModel>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/CachedLoadTiming.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Domain/Support/FindStore/FindStoreEntity.hpp"
#include "VeltroCommon/Domain/Entities/EntityCoding.hpp"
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

// The stores of the last fixtures made, as an answer's bytes: what the
// plain list's baseline reads.
std::string& answerBytes() {
    static std::string bytes;
    return bytes;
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
    json near = json::array();
    for (const auto& store : stores) {
        if (worldStoresNearLakeview(json::array({store})) == 1) near.push_back(store);
    }
    answerBytes() = json{{"storesInfo", near}}.dump();
    return folder;
}

// A plain Qt list of the answer's stores the sales and repair filters keep:
// the bytes parsed, one row of text per store, the list shown and drawn once.
class PlainStoreList {
public:
    PlainStoreList() {
        view_.resize(390, 760);
        view_.setModel(&model_);
        view_.show();
    }
    std::size_t show(const std::string& bytes) {
        const json answer = json::parse(bytes);
        model_.clear();
        for (const auto& store : answer["storesInfo"]) {
            if (store.value("salesServiceInd", std::string()) != "true" || !store.value("repairServiceInd", false)) continue;
            const auto& address = store["address"];
            const std::string text = store.value("name", std::string()) + "\n" + address.value("address1", std::string()) +
                                     "\n" + address.value("city", std::string()) + ", " +
                                     address.value("state", std::string()) + " " + address.value("zip", std::string()) +
                                     "\n" + store.value("phone", std::string());
            model_.appendRow(new QStandardItem(QString::fromStdString(text)));
        }
        view_.repaint();
        QCoreApplication::processEvents();
        return static_cast<std::size_t>(model_.rowCount());
    }

private:
    QStandardItemModel model_;
    QListView view_;
};

// The longest the loop went without serving a timer that ticks every 10 ms.
class LoopGapProbe {
public:
    explicit LoopGapProbe(platform::TestRunLoop& loop) : loop_(loop) {
        fd_ = ::timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
        const itimerspec every{{0, 10'000'000}, {0, 10'000'000}};
        ::timerfd_settime(fd_, 0, &every, nullptr);
        token_ = loop_.watchReadable(fd_, [fd = fd_, weak = std::weak_ptr<Gaps>(gaps_)] {
            std::uint64_t ticks = 0;
            [[maybe_unused]] auto got = ::read(fd, &ticks, sizeof ticks);
            if (auto gaps = weak.lock()) gaps->seen();
        });
    }
    ~LoopGapProbe() {
        loop_.unwatch(token_);
        ::close(fd_);
    }
    void start() {
        gaps_->longest = 0;
        gaps_->last = benchsupport::Clock::now();
    }
    // The longest gap since start(), the stretch up to now included.
    double longestMillis() {
        gaps_->seen();
        return gaps_->longest / 1e6;
    }

private:
    struct Gaps {
        double longest = 0;
        benchsupport::Clock::time_point last = benchsupport::Clock::now();
        void seen() {
            longest = std::max(longest, benchsupport::nanosSince(last));
            last = benchsupport::Clock::now();
        }
    };
    platform::TestRunLoop& loop_;
    std::shared_ptr<Gaps> gaps_ = std::make_shared<Gaps>();
    int fd_ = -1;
    std::uint64_t token_ = 0;
};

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
        // A search far from every store first, so that what the Sandbox (in
        // this process) reads on its first search is not counted as held.
        auto presenter = screen_->presenter();
        presenter->callApiWith(0.0, 0.0, std::nullopt);
        world_.loop().runUntil([&] { return presenter->storeEntity() != nullptr; }, kWaitSeconds);
        world_.draw();
        heapBefore_ = benchsupport::liveHeapBytes();
        ready_ = loadAndBuild();
    }
    bool ready() const { return ready_; }
    bool loadAndBuild() {
        auto presenter = screen_->presenter();
        if (probe_) probe_->start();
        const double cpu = benchsupport::threadCpuNanos();
        presenter->callApiWith(kLakeviewLatitude, kLakeviewLongitude, std::nullopt);
        const bool built = world_.loop().runUntil(
            [&] { return presenter->storeEntity() && !screen_->annotations().empty(); }, kWaitSeconds);
        mainCpu_ += benchsupport::threadCpuNanos() - cpu;
        ++loads_;
        if (probe_) longestGap_ = std::max(longestGap_, probe_->longestMillis());
        return built;
    }
    // The heap held now above the screen's after the search that found nothing.
    double heldBytes() const {
        return static_cast<double>(benchsupport::liveHeapBytes()) - static_cast<double>(heapBefore_);
    }
    // From now on each load's longest gap of the loop is watched, with the
    // global queues' work on threads as in the application.
    void watchGaps() {
        world_.loop().setGlobalWorkOnThreads(true);
        probe_ = std::make_unique<LoopGapProbe>(world_.loop());
        longestGap_ = 0;
        mainCpu_ = 0;
        loads_ = 0;
    }
    double longestGapMillis() const { return longestGap_; }
    // The main thread's processor time per load since watchGaps().
    double mainCpuPerLoad() const { return loads_ > 0 ? mainCpu_ / loads_ : 0; }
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
    std::size_t heapBefore_ = 0;
    std::string failure_;
    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<veltro::FindStoreViewController> screen_;
    std::unique_ptr<LoopGapProbe> probe_;
    double longestGap_ = 0;
    double mainCpu_ = 0;
    int loads_ = 0;
};

void BM_FindStoreSearchListPinsAndFrame(benchmark::State& state) {
    state.SetLabel("baseline: a plain Qt list of the same stores from the same bytes; the answer of 50 stores");
    const int stores = static_cast<int>(state.range(0));
    FindStoreBench bench(stores);
    bench.watchGaps();
    benchsupport::timeCachedLoads(state, bench, stores, "search", "store");
    if (!bench.ready()) return;
    state.counters["answered"] = static_cast<double>(bench.answered());
    state.counters["rows"] = static_cast<double>(bench.rows());
    state.counters["pins"] = static_cast<double>(bench.pins());
    state.counters["longest_gap_ms"] = bench.longestGapMillis();
    // One more search and frame for the memory: its peak, then what it holds.
    const double peak = static_cast<double>(benchsupport::residentPeakOf([&] {
        bench.loadAndBuild();
        bench.draw();
    }));
    state.counters["held_kb"] = bench.heldBytes() / 1024;
    state.counters["peak_kb"] = peak / 1024;

    // The baseline, as many times as the search ran.
    PlainStoreList plain;
    const auto plainHeapBefore = benchsupport::liveHeapBytes();
    const double plainPeak = static_cast<double>(benchsupport::residentPeakOf([&] { plain.show(answerBytes()); }));
    state.counters["plain_held_kb"] =
        (static_cast<double>(benchsupport::liveHeapBytes()) - static_cast<double>(plainHeapBefore)) / 1024;
    state.counters["plain_peak_kb"] = plainPeak / 1024;
    double baseline = 0;
    double baselineCpu = 0;
    std::size_t listed = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = benchsupport::Clock::now();
        const double cpu = benchsupport::threadCpuNanos();
        listed = plain.show(answerBytes());
        baselineCpu += benchsupport::threadCpuNanos() - cpu;
        baseline += benchsupport::nanosSince(start);
    }
    // The search lists each store it keeps as a row and a divider, and the favourite above.
    if (listed == 0 || std::abs(static_cast<double>(bench.rows()) / 2 - static_cast<double>(listed)) > 2) {
        state.SkipWithError("the plain list holds other stores than the search listed");
        return;
    }
    const auto n = static_cast<double>(state.iterations());
    const auto heapBeforeDecoding = benchsupport::liveHeapBytes();
    const auto decoding = benchsupport::Clock::now();
    const auto decoded = veltro::BaseEntity::parse<rizirara::FindStoreEntity>(answerBytes());
    state.counters["decode_ms"] = benchsupport::nanosSince(decoding) / 1e6;
    // Of the answer held, the decoded stores' own share.
    state.counters["entity_kb"] =
        (static_cast<double>(benchsupport::liveHeapBytes()) - static_cast<double>(heapBeforeDecoding)) / 1024;
    if (!decoded || !decoded->stores || decoded->stores->empty()) {
        state.SkipWithError("the stores' bytes did not decode");
        return;
    }
    const double perStorePlain = baseline / n / stores;
    state.counters["plain_per_store_ns"] = perStorePlain;
    state.counters["per_store_vs_plain_list"] = state.counters["per_store_ns"] / perStorePlain;
    // The main thread's own work (the Sandbox answers on threads of its own).
    state.counters["main_cpu_per_store_ns"] = bench.mainCpuPerLoad() / stores;
    state.counters["main_cpu_vs_plain_list"] = bench.mainCpuPerLoad() / (baselineCpu / n);
}
BENCHMARK(BM_FindStoreSearchListPinsAndFrame)->Arg(50)->Arg(500)->Arg(5000)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("find-store-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
