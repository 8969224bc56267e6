// The pickup-store choice's list and map pins rebuilt from a store answer
// already held (nothing is loaded), for 5, 50, 500 and 5,000 stores with
// stock. One
// iteration is one display as the presenter runs it after a search: the
// builder makes the chosen store's section and one row and divider per store
// with stock, the embedded locator's table takes the sections, and its map
// drops every pin and gets one per favourite and per store with stock. The
// page is not drawn. Reports the time per display and per store; growth
// should be no worse than linear (the per-store time of 5,000 stores no more
// than that of 5). The baseline, timed in the same run: a plain Qt list
// model of every row the list shows, set on a QListView, not drawn either:
// each section's header and each row's texts as its cell shows them (the
// chosen store, then every store with stock: name, address, city, phone,
// distance, stock; `plain_rows`) (`per_store_vs_plain_list` by wall time,
// `cpu_vs_plain_list` by the thread's processor time, which other programs
// on a loaded machine disturb less). The older baseline, the stores' texts
// read from the answer (name, address, city, distance; the chosen store and
// the headers left out), is still reported (`store_texts_per_store_ns`,
// `vs_store_texts_list`). The smaller lists run more iterations.
//
// The answer: the same stores' bytes decoded on a worker thread, as the
// application's store search decodes them (the shared off-main-queue
// decoding), and the list and pins displayed when the decoded answer comes
// back on the main queue; `answer_ms` is the longest a probe posted to the
// main queue every 10 ms from a thread of its own waited meanwhile, what a
// click would have waited at worst.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>

#include <QListView>
#include <QStandardItemModel>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/LongPageFigures.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Carrier/Presentation/Base/ListRowTableViewManager.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStorePresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Sales/Upgrade/Cart/ChangePickupStore/ChangeStoreViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/FindStore/FindStoreViewController.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/MapView.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Rizirara/Data/Common/EntityDecoding.hpp"
#include "VeltroCommon/Domain/Entities/Decoder.hpp"

namespace {

using benchsupport::Clock;

// `count` stores around Chicago, each holding the cart's device for pickup
// (`first`: the first store's number, so that two answers share no store).
nlohmann::json storesOf(int count, int first = 0) {
    nlohmann::json stores = nlohmann::json::array();
    for (int j = 0; j < count; ++j) {
        const int i = first + j;
        stores.push_back({{"storeId", std::to_string(5000 + i)},
                          {"name", "Veltro Store " + std::to_string(i)},
                          {"latitude", std::to_string(41.80 + 0.001 * i)},
                          {"longitude", std::to_string(-87.70 + 0.001 * i)},
                          {"distance", std::to_string(i % 40) + ".5"},
                          {"timezone", "America/Chicago"},
                          {"phone", "312555" + std::to_string(1000 + i)},
                          {"address", {{"address1", std::to_string(100 + i) + " N State St"},
                                       {"city", "Chicago"},
                                       {"state", "IL"},
                                       {"zip", "60603"}}},
                          {"inventory", {{{"deviceId", "ITEM-TP13-128-MID"}, {"availableQuantity", 2},
                                          {"isStoreEligibleForPIS", true}}}}});
    }
    return {{"storesInfo", stores}, {"favoriteStoreInfo", nlohmann::json::array({stores.front()})}};
}

class ChangeStoreBench {
public:
    explicit ChangeStoreBench(int stores) : loop_(platform::TestRunLoop::install()) {
        veltro::AppStoryboards::registerAll();
        screen_ = std::dynamic_pointer_cast<veltro::ChangeStoreViewController>(
            platform::Storyboard::named(veltro::ChangeStoreViewController::kStoryboard)->instantiateInitialViewController());
        veltro::ChangeStoreViewController::Content content;
        content.bopuisFavoriteStoreHeader = "Your store";
        content.bopuisOtherStoresHeader = "Stores with your device";
        content.bopuisInstockLabel = "In stock";
        screen_->setAemContent(content);
        json_ = storesOf(stores);
        auto entity = std::make_shared<rizirara::FindStoreEntity>(veltro::Decoder(json_));
        screen_->setSelectedStore(entity->stores->front());
        screen_->loadViewIfNeeded();
        presenter_ = screen_->presenter();
        presenter_->setStoreEntity(entity);
        answers_[0] = entity;
        otherJson_ = storesOf(stores, stores);
        answers_[1] = std::make_shared<rizirara::FindStoreEntity>(veltro::Decoder(otherJson_));
    }

    bool ready() const { return presenter_ && screen_->findStoreVC(); }
    void display() { presenter_->displayStores(); }
    // One of two answers that share no store: a display after the other one
    // shows new stores in every row.
    void holdAnswer(int which) { presenter_->setStoreEntity(answers_[which % 2]); }
    // The answer's bytes decoded on a worker, then displayed on the main
    // queue; false when it did not decode or come back in time.
    bool answer(const std::string& bytes) {
        loop_->setGlobalWorkOnThreads(true);
        bool shown = false;
        bool decoded = false;
        std::weak_ptr<veltro::ChangeStorePresenter> weak = presenter_;
        rizirara::decodeOffMainQueue<rizirara::FindStoreEntity>(
            bytes, [weak, &shown, &decoded](std::optional<std::shared_ptr<rizirara::FindStoreEntity>> entity) {
                shown = true;
                auto presenter = weak.lock();
                if (!presenter || !entity || !*entity) return;
                decoded = true;
                presenter->setStoreEntity(*entity);
                presenter->displayStores();
            });
        const bool back = loop_->runUntil([&] { return shown; }, 30);
        loop_->setGlobalWorkOnThreads(false);
        return back && decoded;
    }
    platform::TestRunLoop& loop() { return *loop_; }
    std::size_t rows() const {
        std::size_t count = 0;
        for (const auto& section : screen_->findStoreVC()->tableViewManager()->data()) count += section.listRowItems.size();
        return count;
    }
    std::size_t pins() const { return screen_->findStoreVC()->annotations().size(); }
    // Every row the list shows, as its cell shows it, with the sections'
    // headers: what a plain list of the same rows holds.
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        auto table = screen_->findStoreVC()->tableView();
        auto source = table ? table->dataSource() : nullptr;
        if (!source) return texts;
        const auto& sections = screen_->findStoreVC()->tableViewManager()->data();
        for (int s = 0; s < static_cast<int>(sections.size()); ++s) {
            if (!sections[s].sectionName.empty()) texts.push_back(sections[s].sectionName);
            for (int r = 0; r < source->numberOfRowsInSection(*table, s); ++r) {
                auto cell = source->cellForRowAt(*table, platform::IndexPath{s, r});
                if (!cell) continue;
                if (auto text = benchsupport::rowText(*cell); !text.empty()) texts.push_back(std::move(text));
            }
        }
        return texts;
    }
    const nlohmann::json& answer() const { return json_; }

private:
    std::shared_ptr<platform::TestRunLoop> loop_;
    std::shared_ptr<veltro::ChangeStoreViewController> screen_;
    std::shared_ptr<veltro::ChangeStorePresenter> presenter_;
    nlohmann::json json_;
    nlohmann::json otherJson_;
    std::shared_ptr<rizirara::FindStoreEntity> answers_[2];
};

void BM_ChangeStoreListAndPins(benchmark::State& state) {
    state.SetLabel("baseline: a plain Qt list model of every row the list shows (its headers, the chosen store, "
                   "every store with stock, as their cells show them)");
    const int stores = static_cast<int>(state.range(0));
    ChangeStoreBench bench(stores);
    if (!bench.ready()) {
        state.SkipWithError("the pickup-store choice has no presenter or no embedded locator");
        return;
    }
    bench.display();
    double total = 0;
    double cpu = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        const double cpuStart = benchsupport::threadCpuNanos();
        bench.display();
        cpu += benchsupport::threadCpuNanos() - cpuStart;
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    // The same, each display showing the other answer's stores.
    double otherStores = 0;
    double otherStoresCpu = 0;
    for (std::int64_t i = 1; i <= state.iterations(); ++i) {
        bench.holdAnswer(static_cast<int>(i));
        const auto start = Clock::now();
        const double cpuStart = benchsupport::threadCpuNanos();
        bench.display();
        otherStoresCpu += benchsupport::threadCpuNanos() - cpuStart;
        otherStores += benchsupport::nanosSince(start);
    }
    bench.holdAnswer(0);
    bench.display();
    state.counters["display_ns"] = total / n;
    state.counters["other_stores_display_ns"] = otherStores / n;
    state.counters["per_store_ns"] = total / n / stores;
    state.counters["rows"] = static_cast<double>(bench.rows());
    state.counters["pins"] = static_cast<double>(bench.pins());

    // The baseline: every row the list shows, in a plain Qt list.
    const auto rows = bench.rowTexts();
    QStandardItemModel model;
    QListView list;
    list.resize(390, 760);
    double baseline = 0;
    double baselineCpu = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = Clock::now();
        const double cpuStart = benchsupport::threadCpuNanos();
        model.clear();
        for (const auto& text : rows) model.appendRow(new QStandardItem(QString::fromStdString(text)));
        list.setModel(&model);
        baselineCpu += benchsupport::threadCpuNanos() - cpuStart;
        baseline += benchsupport::nanosSince(start);
    }
    // The older baseline: the stores' texts read from the answer.
    double storeTexts = 0;
    for (std::int64_t i = 0; i < state.iterations(); ++i) {
        const auto start = Clock::now();
        model.clear();
        for (const auto& store : bench.answer()["storesInfo"]) {
            const auto& address = store["address"];
            const std::string text = store["name"].get<std::string>() + "\n" +
                                     address["address1"].get<std::string>() + "\n" +
                                     address["city"].get<std::string>() + ", " + address["state"].get<std::string>() +
                                     " " + address["zip"].get<std::string>() + "\n" +
                                     store["distance"].get<std::string>() + " mi";
            model.appendRow(new QStandardItem(QString::fromStdString(text)));
        }
        list.setModel(&model);
        storeTexts += benchsupport::nanosSince(start);
    }
    const double perStorePlain = baseline / n / stores;
    state.counters["plain_rows"] = static_cast<double>(rows.size());
    state.counters["plain_per_store_ns"] = perStorePlain;
    state.counters["per_store_vs_plain_list"] = total / n / stores / perStorePlain;
    state.counters["cpu_vs_plain_list"] = cpu / baselineCpu;
    state.counters["other_stores_vs_plain_list"] = otherStores / baseline;
    state.counters["other_stores_cpu_vs_plain_list"] = otherStoresCpu / baselineCpu;
    state.counters["store_texts_per_store_ns"] = storeTexts / n / stores;
    state.counters["vs_store_texts_list"] = total / storeTexts;
}
BENCHMARK(BM_ChangeStoreListAndPins)->Arg(5)->Iterations(2000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeStoreListAndPins)->Arg(50)->Iterations(1000)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeStoreListAndPins)->Arg(500)->Arg(5000)->Iterations(100)->Unit(benchmark::kMicrosecond);

void BM_ChangeStoreAnswer(benchmark::State& state) {
    state.SetLabel("a probe on the main queue every 10 ms while a decoded answer is displayed");
    const int stores = static_cast<int>(state.range(0));
    ChangeStoreBench bench(stores);
    if (!bench.ready()) {
        state.SkipWithError("the pickup-store choice has no presenter or no embedded locator");
        return;
    }
    const std::string bytes = bench.answer().dump();
    double longest = 0;
    double total = 0;
    for (auto _ : state) {
        benchsupport::MainLoopGaps gaps;
        const auto start = Clock::now();
        if (!bench.answer(bytes)) {
            state.SkipWithError("the answer was not decoded and displayed in time");
            return;
        }
        total += benchsupport::nanosSince(start);
        gaps.stop();
        bench.loop().runUntil([&] { return gaps.settled(); }, 30);
        longest = std::max(longest, gaps.longestNanos());
    }
    if (bench.rows() != 2 * static_cast<std::size_t>(stores) + 2 || bench.pins() != static_cast<std::size_t>(stores) + 1) {
        state.SkipWithError("the answer did not list and pin every store");
        return;
    }
    state.counters["answer_to_list_ms"] = total / static_cast<double>(state.iterations()) / 1e6;
    state.counters["answer_ms"] = longest / 1e6;
}
BENCHMARK(BM_ChangeStoreAnswer)->Arg(5)->Arg(50)->Arg(500)->Arg(5000)->Iterations(10)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    setenv("VELTRO_HOME", benchsupport::scratchFolder("change-store-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
