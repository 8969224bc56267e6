// The agreements of a line, loaded and laid out from answers already cached,
// for a line of 4 contracts (the usual) and of 40, 400 and 4,000 (half of them
// with a pending installment agreement), against the Sandbox, drawn
// offscreen. One iteration is a full load pass (the contracts from the
// response cache) until the page is laid out anew, each turn that changed
// the page followed by a frame as in the window, then one frame more (also
// timed apart: frame_ns). Reports
// the time per page, per contract and per row of the page against a plain Qt
// list of the same rows' texts built and drawn in the same run (row_ratio:
// ours / the list's, per row), and the longest wait a click would have had
// while the page loaded (answer_ms: probes posted to the main queue every
// 10 ms) with the longest frame drawn in it (longest_load_frame_ms).
// Growth with the contracts should be no worse than linear. Then the page is
// left for the screen it opened over: the resident memory and the
// live heap after it left against before it opened (resident_kept_mb,
// heap_kept_mb; the peak between them, resident_peak_mb).
//
// The same load as in the program's window (BM_ViewAgreementsInTheWindowsLoop):
// the main queue runs inside Qt's event loop (the window's QtRunLoop), the
// renderer's updates are queued work of it and Qt paints in its own turns.
// window_answer_ms is the longest a call posted to Qt's loop every 10 ms
// waited, as a click does; queue_answer_ms the longest a probe posted to the
// main queue waited.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>
#include <algorithm>
#include <chrono>
#include <thread>

#include <nlohmann/json.hpp>

#include "bench/BenchSupport.hpp"
#include "bench/Renderer/LongPageFigures.hpp"
#include "bench/Renderer/QtBenchMain.hpp"
#include "bench/Renderer/SandboxScreenWorld.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsPresenter.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Account/Zuva/ViewAgreements/ZuvaViewAgreementsViewManager.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/Qt/QtRunLoop.hpp"
#include "Platform/System/FreedMemory.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/StackView.hpp"
#include "Platform/UI/UIUpdates.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Rizirara/Domain/Subscribers/SubscribersInteractorImpl.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Shared/Utilities/JSONParser.hpp"

namespace {

using benchsupport::Clock;
constexpr const char* kAgreementsBenchAccount = "100000001";
constexpr const char* kAgreementsBenchLine = "SUB-100000001-01";
constexpr double kAgreementsBenchWaitSeconds = 120;

// The Sandbox's fixtures with line 1's lease repeated up to `contracts`
// leases, every other one with its installment agreement signed (pending).
std::filesystem::path fixturesWithContracts(int contracts) {
    const auto folder = benchsupport::scratchFolder(("view-agreements-fixtures-" + std::to_string(contracts)).c_str());
    std::filesystem::copy(sandbox::SandboxOptions{}.fixturesDir, folder, std::filesystem::copy_options::recursive);
    const auto file = folder / "gateway" / "accounts" / kAgreementsBenchAccount / "contracts.json";
    std::ifstream in(file);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    in.close();
    auto document = veltro::JSONParser::parse(text).value_or(nlohmann::json::object());
    auto& line = document["lines"][kAgreementsBenchLine];
    const auto lease = line["contracts"][0];
    line["contracts"] = nlohmann::json::array();
    document["loans"] = nlohmann::json::object();
    for (int i = 0; i < contracts; ++i) {
        auto contract = lease;
        const int sequence = 100 + i;
        contract["leaseSequenceNumber"] = sequence;
        contract["contractId"] = "CT-BENCH-" + std::to_string(sequence);
        line["contracts"].push_back(contract);
        if (i % 2 == 0) {
            document["loans"][std::string(kAgreementsBenchLine) + "|" + std::to_string(sequence)] = {
                {"loanNumber", "LN-BENCH-" + std::to_string(sequence)}, {"salesTax", 39.64}, {"status", "SIGNED"}};
        }
    }
    std::ofstream(file) << document.dump(2);
    return folder;
}

class ViewAgreementsBench {
public:
    explicit ViewAgreementsBench(int contracts)
        : world_([contracts] { return fixturesWithContracts(contracts); }, "view-agreements-bench-resources") {
        // Workers decode on threads of their own, as in the application, so
        // the probes see only what the main thread does.
        world_.loop().setGlobalWorkOnThreads(true);
        world_.signIn(kAgreementsBenchWaitSeconds);
        rizirara::SubscribersInteractorImpl().setCurrentSubscriberInfo(kAgreementsBenchLine, "5555550100",
                                                                       "ITEM-100000001-01");
        world_.registerStoryboards();
        // The page opens over a screen of its own and goes back to it when it leaves.
        world_.show(root_);
        world_.loop().runUntilIdle();
        world_.draw();
        ::malloc_trim(0);
        residentBefore_ = benchsupport::residentBytes();
        heapBefore_ = benchsupport::liveHeapBytes();
        benchsupport::resetResidentPeak();
        screen_ = veltro::ZuvaViewAgreementsViewController::makeScene();
        root_->navigationController()->pushViewController(screen_, false);
        world_.draw();
        drawEachChange();
        // The first load: every answer is in the response cache from now on.
        waitForPage();
    }
    ~ViewAgreementsBench() { platform::UIUpdates::setObserver(nullptr); }
    ViewAgreementsBench(const ViewAgreementsBench&) = delete;
    ViewAgreementsBench& operator=(const ViewAgreementsBench&) = delete;
    // Back to the screen below: the page and its rows go. False when it did not.
    bool leave() {
        if (!screen_) return false;
        std::weak_ptr<veltro::ZuvaViewAgreementsViewController> gone = screen_;
        root_->navigationController()->popViewController(false);
        screen_.reset();
        earlier_.reset();
        // A few turns: what the page let go of is deleted in the turns after it left.
        for (int turn = 0; turn < 5; ++turn) {
            world_.loop().runUntilIdle();
            world_.draw();
        }
        // A moment later, as a person would wait on the screen below.
        world_.loop().advance(2 * platform::FreedMemory::kDelaySeconds);
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        world_.loop().runUntilIdle();
        return gone.expired();
    }
    // The resident memory and the live heap before the page opened and now, in bytes.
    std::size_t residentBefore() const { return residentBefore_; }
    std::size_t heapBefore() const { return heapBefore_; }
    // One load pass until the page is laid out anew, then one frame (its
    // time in `frameNanos`).
    bool loadAndDraw(double& frameNanos) {
        earlier_ = firstRow();
        screen_->presenter()->presentScene();
        if (!waitForPage()) return false;
        // The frame is a turn of its own, as the window's update is.
        world_.loop().runUntilIdle();
        const auto drawn = Clock::now();
        world_.draw();
        frameNanos += benchsupport::nanosSince(drawn);
        return true;
    }
    // The same load pass as the window runs it: the main queue inside Qt's
    // event loop, each change of the page an update of the renderer queued
    // there, Qt's painting in its own turns. Then back to the benchmark's loop.
    bool loadInTheWindowsLoop() {
        earlier_ = firstRow();
        auto windowLoop = std::make_shared<platform::QtRunLoop>();
        platform::RunLoop::setMain(windowLoop);
        platform::UIUpdates::setObserver([renderer = &world_.renderer()] { renderer->update(); });
        // The program's clock goes on as the window's does: delayed work comes due.
        const auto clock = world_.loop().clock();
        const double clockStart = clock->monotonicSeconds();
        const auto start = Clock::now();
        const auto keepTime = [&] { clock->advanceTo(clockStart + benchsupport::nanosSince(start) / 1e9); };
        screen_->presenter()->presentScene();
        bool laidOut = false;
        while (!(laidOut = pageLaidOut()) && benchsupport::nanosSince(start) < kAgreementsBenchWaitSeconds * 1e9) {
            QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 10);
            keepTime();
        }
        // Its last frame, then what is still queued on it.
        QCoreApplication::processEvents();
        while (windowLoop->drain() > 0) QCoreApplication::processEvents();
        keepTime();
        platform::RunLoop::setMain(world_.loopShared());
        drawEachChange();
        world_.draw();
        return laidOut;
    }
    // Lets the probes still queued on Qt's loop run.
    static void settleQt(const benchsupport::LoopGaps& gaps) {
        const auto start = Clock::now();
        while (!gaps.settled() && benchsupport::nanosSince(start) < 1e9) QCoreApplication::processEvents();
    }
    // The longest of the frames drawn since the last call, in nanoseconds.
    double takeLongestFrame() { return std::exchange(*longestFrame_, 0.0); }
    // Lets the probes still queued run.
    void settle(const benchsupport::LoopGaps& gaps) {
        world_.loop().runUntil([&] { return gaps.settled(); }, 1.0);
    }
    std::size_t requests() const { return world_.requests(); }
    std::size_t rows() const { return screen_->stackView()->arrangedSubviews().size(); }
    std::vector<std::string> rowTexts() const {
        std::vector<std::string> texts;
        for (const auto& row : screen_->stackView()->arrangedSubviews()) texts.push_back(benchsupport::rowText(*row));
        return texts;
    }

private:
    std::shared_ptr<platform::View> firstRow() const {
        const auto& shown = screen_->stackView()->arrangedSubviews();
        return shown.empty() ? nullptr : shown.front();
    }
    // Whether the page is laid out anew, every contract of it.
    bool pageLaidOut() const {
        const auto manager = screen_->presenter()->zuvaViewAgreementsViewManager();
        return firstRow() && firstRow() != earlier_ && manager && !manager->isLayingOut();
    }
    bool waitForPage() {
        return world_.loop().runUntil([&] { return pageLaidOut(); }, kAgreementsBenchWaitSeconds);
    }
    // As in the window, every change of the page is drawn in a turn of its
    // own: each slice of the load is followed by a frame.
    void drawEachChange() {
        platform::UIUpdates::setObserver([world = &world_, longest = longestFrame_] {
            const auto start = Clock::now();
            world->draw();
            *longest = std::max(*longest, benchsupport::nanosSince(start));
        });
    }

    benchsupport::SandboxScreenWorld world_;
    std::shared_ptr<platform::ViewController> root_ = std::make_shared<platform::ViewController>();
    std::shared_ptr<veltro::ZuvaViewAgreementsViewController> screen_;
    std::shared_ptr<double> longestFrame_ = std::make_shared<double>(0.0);
    std::size_t residentBefore_ = 0;
    std::size_t heapBefore_ = 0;
    std::shared_ptr<platform::View> earlier_;
};

void BM_ViewAgreementsFromCachedAnswers(benchmark::State& state) {
    state.SetLabel("baseline: a QListView of word-wrapped rows with the rows' texts (per row)");
    const int contracts = static_cast<int>(state.range(0));
    ViewAgreementsBench bench(contracts);
    const auto before = bench.requests();
    const auto texts = bench.rowTexts();
    double total = 0;
    double frames = 0;
    double baseline = 0;
    double answer = 0;
    double longestFrame = 0;
    bench.takeLongestFrame();
    for (auto _ : state) {
        benchsupport::MainLoopGaps gaps;
        const auto start = Clock::now();
        if (!bench.loadAndDraw(frames)) {
            state.SkipWithError(("the page was not laid out in time, rows " + std::to_string(bench.rows())).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
        longestFrame = std::max(longestFrame, bench.takeLongestFrame());
        gaps.stop();
        bench.settle(gaps);
        answer = std::max(answer, gaps.longestNanos());
        baseline += benchsupport::plainQtListNanos(texts);
    }
    const auto n = static_cast<double>(state.iterations());
    const auto rows = static_cast<double>(std::max<std::size_t>(1, bench.rows()));
    const auto requests = static_cast<double>(bench.requests() - before) / n;
    const double peak = static_cast<double>(benchsupport::residentPeakBytes());
    if (!bench.leave()) {
        state.SkipWithError("the page was still held after it left");
        return;
    }
    constexpr double kMB = 1024.0 * 1024.0;
    const double residentAfter = static_cast<double>(benchsupport::residentBytes());
    const double heapAfter = static_cast<double>(benchsupport::liveHeapBytes());
    state.counters["resident_before_mb"] = static_cast<double>(bench.residentBefore()) / kMB;
    state.counters["resident_peak_mb"] = peak / kMB;
    state.counters["resident_after_leaving_mb"] = residentAfter / kMB;
    state.counters["resident_kept_mb"] = (residentAfter - static_cast<double>(bench.residentBefore())) / kMB;
    state.counters["heap_before_mb"] = static_cast<double>(bench.heapBefore()) / kMB;
    state.counters["heap_after_leaving_mb"] = heapAfter / kMB;
    state.counters["heap_kept_mb"] = (heapAfter - static_cast<double>(bench.heapBefore())) / kMB;
    state.counters["page_ns"] = total / n;
    state.counters["per_contract_ns"] = total / n / contracts;
    state.counters["frame_ns"] = frames / n;
    state.counters["rows"] = rows;
    state.counters["per_row_ns"] = total / n / rows;
    state.counters["baseline_per_row_ns"] = baseline / n / rows;
    state.counters["row_ratio"] = baseline > 0 ? total / baseline : 0;
    state.counters["answer_ms"] = answer / 1e6;
    state.counters["longest_load_frame_ms"] = longestFrame / 1e6;
    state.counters["requests_per_load"] = requests;
}
BENCHMARK(BM_ViewAgreementsFromCachedAnswers)->Arg(4)->Arg(40)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAgreementsFromCachedAnswers)->Arg(400)->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAgreementsFromCachedAnswers)->Arg(4000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_ViewAgreementsInTheWindowsLoop(benchmark::State& state) {
    state.SetLabel("the load as in the window: the main queue inside Qt's event loop; window_answer_ms: the longest "
                   "a call posted to Qt's loop every 10 ms waited, as a click");
    const int contracts = static_cast<int>(state.range(0));
    ViewAgreementsBench bench(contracts);
    double total = 0;
    double window = 0;
    double queue = 0;
    for (auto _ : state) {
        benchsupport::QtEventGaps clicks;
        benchsupport::MainLoopGaps queued;
        const auto start = Clock::now();
        if (!bench.loadInTheWindowsLoop()) {
            state.SkipWithError(("the page was not laid out in time, rows " + std::to_string(bench.rows())).c_str());
            return;
        }
        total += benchsupport::nanosSince(start);
        clicks.stop();
        queued.stop();
        ViewAgreementsBench::settleQt(clicks);
        bench.settle(queued);
        window = std::max(window, clicks.longestNanos());
        queue = std::max(queue, queued.longestNanos());
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["page_ns"] = total / n;
    state.counters["per_contract_ns"] = total / n / contracts;
    state.counters["rows"] = static_cast<double>(bench.rows());
    state.counters["window_answer_ms"] = window / 1e6;
    state.counters["queue_answer_ms"] = queue / 1e6;
}
BENCHMARK(BM_ViewAgreementsInTheWindowsLoop)->Arg(4)->Iterations(10)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ViewAgreementsInTheWindowsLoop)->Arg(4000)->Iterations(2)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    // The application's folder is the benchmark's own, emptied for each size.
    setenv("VELTRO_HOME", benchsupport::scratchFolder("view-agreements-home").c_str(), 1);
    return benchsupport::runQtBenchmarks(argc, argv);
}
