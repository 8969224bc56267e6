// The bill's PDF preview in the window (the Qt adapter, offscreen) showing
// hostile documents – one page 14,400 points tall, ten thousand pages, and
// the largest the preview takes (500 pages of 1,111 x 3,600 points, each at
// the area bound) – against an ordinary one-page bill, in the same run. One
// iteration shows the document in a 390 x 700 window, turns the event loop
// until the preview has settled (its worker process answered: the document
// refused, or the pages in sight drawn and nothing more asked for), then
// resizes the window three times (wider, wide, back), settling after each; a
// preview that does not settle within a minute fails the run. Reports the
// longest single turn of the window's thread (goal: under 100 ms; showing the
// screen counts as a turn, and so does each resize), the time to settle, the
// peak resident memory the preview added to the window's process and the
// worker's own peak, and their ratios against the ordinary bill; also the
// time the PDF library takes to open the file alone (in this process), and
// whether the preview refused it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "bench/Renderer/QtBenchMain.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/Qt/QtRenderer.hpp"
#include "Platform/UI/DocumentPreviewController.hpp"
#include "Platform/UI/DocumentPreviewView.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "bench/BenchSupport.hpp"
#include "tests/PlatformQt/PdfDocuments.hpp"

namespace {

using benchsupport::Clock;
using benchsupport::nanosSince;

struct Document {
    const char* name;
    int pages;
    double width;
    double height;
};
const Document kOrdinary{"ordinary", 1, 612, 792};
const Document kHostile[] = {
    {"tall", 1, 612, 14400},
    {"ten-thousand-pages", 10000, 612, 792},
    {"largest-taken", 500, 1111, 3600},
};

// The longest wait for the preview to settle after a step.
constexpr auto kSettleLimit = std::chrono::seconds(60);

struct Showing {
    double longestTurnNanos = 0;
    double settleNanos = 0;          // the steps' waits for the worker, together
    std::size_t peakBytes = 0;
    std::size_t workerPeakBytes = 0;
    bool refused = false;
    int pagesDrawn = 0;
    std::string failure;             // why the preview never settled
};

int pagesDrawnIn(QWidget* root) {
    int drawn = 0;
    for (auto* label : root->findChildren<QLabel*>()) drawn += label->objectName().startsWith("page-");
    return drawn;
}

const platform::QtDocumentPagesWorker* workerIn(QWidget* root) {
    for (auto* object : root->findChildren<QObject*>()) {
        if (auto* worker = dynamic_cast<const platform::QtDocumentPagesWorker*>(object)) return worker;
    }
    return nullptr;
}

// The peak resident memory of the worker processes this process started and
// that still run (with the one that reads, in its PID namespace), in bytes.
std::size_t workerPeakBytes() {
    std::size_t peak = 0;
    for (const int worker : qttest::documentWorkerProcesses()) {
        for (const int pid : qttest::processTree(worker)) {
            std::ifstream status("/proc/" + std::to_string(pid) + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.rfind("VmHWM:", 0) == 0) {
                    peak = std::max(peak, static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024);
                }
            }
        }
    }
    return peak;
}

Showing show(const std::filesystem::path& file) {
    Showing showing;
    showing.peakBytes = benchsupport::residentPeakOf([&] {
        auto loop = platform::TestRunLoop::install();
        double longest = 0;
        const auto timed = [&](auto&& step) {
            const auto start = Clock::now();
            step();
            loop->runUntilIdle();
            longest = std::max(longest, nanosSince(start));
        };
        auto preview = std::make_shared<platform::DocumentPreviewController>(file, "Bill", nullptr);
        auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 700});
        std::unique_ptr<platform::QtRenderer> renderer;
        // Settled: the document refused, or a page drawn and the worker asked
        // for no other over a whole turn (the next page is asked for on the
        // turn after one is drawn). The longest turn is of the turns alone, not
        // of the pauses between them in which the worker reads and draws; the
        // time to settle counts both.
        const auto settle = [&](const char* step) {
            const auto start = Clock::now();
            int quietTurns = 0;
            while (quietTurns < 2) {
                if (Clock::now() - start > kSettleLimit) {
                    showing.failure = std::string("the preview did not settle after ") + step + " (" +
                                      std::to_string(pagesDrawnIn(renderer->widget())) + " pages drawn)";
                    return false;
                }
                timed([] { QCoreApplication::processEvents(); });
                if (preview->documentView()->refusal()) break;
                const auto* worker = workerIn(renderer->widget());
                const bool quiet = worker && worker->running() && !worker->drawing() &&
                                   pagesDrawnIn(renderer->widget()) > 0;
                quietTurns = quiet ? quietTurns + 1 : 0;
                if (!quiet) std::this_thread::sleep_for(std::chrono::microseconds(200));
            }
            showing.workerPeakBytes = std::max(showing.workerPeakBytes, workerPeakBytes());
            showing.settleNanos += nanosSince(start);
            return true;
        };
        timed([&] {
            window->setRootViewController(platform::NavigationController::make(preview));
            window->makeKeyAndVisible();
            loop->runUntilIdle();
            renderer = std::make_unique<platform::QtRenderer>(window);
            renderer->widget()->show();
        });
        bool settled = settle("showing it");
        for (const auto& [width, height] : {std::pair{520, 700}, std::pair{1024, 900}, std::pair{390, 700}}) {
            if (!settled) break;
            timed([&, width = width, height = height] { renderer->widget()->resize(width, height); });
            settled = settle("a resize");
        }
        showing.longestTurnNanos = longest;
        showing.refused = preview->documentView()->refusal().has_value();
        showing.pagesDrawn = pagesDrawnIn(renderer->widget());
        renderer.reset();
        window.reset();
        preview.reset();
        loop->runUntilIdle();
        platform::RunLoop::setMain(nullptr);
    });
    return showing;
}

// The PDF library opening the file and reading its number of pages, alone.
double openNanos(const std::filesystem::path& file) {
    QPdfDocument document;
    const auto start = Clock::now();
    document.load(QString::fromStdString(file.string()));
    benchmark::DoNotOptimize(document.pageCount());
    return nanosSince(start);
}

void BM_PreviewOfHostileBillVsOrdinary(benchmark::State& state) {
    const Document& hostile = kHostile[state.range(0)];
    state.SetLabel(std::string(hostile.name) + "; baseline: an ordinary one-page bill");
    const auto folder = benchsupport::scratchFolder(std::string("preview-") + hostile.name);
    const auto ordinaryFile =
        qttest::writePdf(folder / "ordinary.pdf", qttest::pdfDocument(kOrdinary.pages, kOrdinary.width, kOrdinary.height));
    const auto hostileFile =
        qttest::writePdf(folder / "hostile.pdf", qttest::pdfDocument(hostile.pages, hostile.width, hostile.height));

    // Qt's first window of the process (fonts, styles) is no part of either.
    static const Showing warmUp = show(ordinaryFile);
    if (!warmUp.failure.empty() || warmUp.pagesDrawn != 1) {
        state.SkipWithError(warmUp.failure.empty() ? "the ordinary bill did not show" : warmUp.failure.c_str());
        return;
    }
    double oursLongest = 0;
    double baselineLongest = 0;
    double oursSettle = 0;
    double baselineSettle = 0;
    std::size_t oursPeak = 0;
    std::size_t baselinePeak = 0;
    std::size_t oursWorkerPeak = 0;
    std::size_t baselineWorkerPeak = 0;
    Showing last;
    for (auto _ : state) {
        const Showing baseline = show(ordinaryFile);
        if (!baseline.failure.empty() || baseline.refused || baseline.pagesDrawn != 1) {
            state.SkipWithError(baseline.failure.empty() ? "the ordinary bill did not show" : baseline.failure.c_str());
            return;
        }
        last = show(hostileFile);
        if (!last.failure.empty()) {
            state.SkipWithError(last.failure.c_str());
            return;
        }
        oursSettle += last.settleNanos;
        baselineSettle += baseline.settleNanos;
        oursWorkerPeak = std::max(oursWorkerPeak, last.workerPeakBytes);
        baselineWorkerPeak = std::max(baselineWorkerPeak, baseline.workerPeakBytes);
        oursLongest = std::max(oursLongest, last.longestTurnNanos);
        baselineLongest = std::max(baselineLongest, baseline.longestTurnNanos);
        oursPeak = std::max(oursPeak, last.peakBytes);
        baselinePeak = std::max(baselinePeak, baseline.peakBytes);
    }
    state.counters["ours_longest_turn_ms"] = oursLongest / 1e6;
    state.counters["baseline_longest_turn_ms"] = baselineLongest / 1e6;
    state.counters["turn_ratio"] = baselineLongest > 0 ? oursLongest / baselineLongest : 0;
    const double n = static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
    // The waits for the worker's answers after showing and after each resize.
    state.counters["ours_settle_ms"] = oursSettle / n / 1e6;
    state.counters["baseline_settle_ms"] = baselineSettle / n / 1e6;
    state.counters["ours_peak_bytes"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_bytes"] = static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] =
        baselinePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(baselinePeak) : 0;
    // The worker process's own peak (0 when it had ended: a refused document).
    state.counters["ours_worker_peak_bytes"] = static_cast<double>(oursWorkerPeak);
    state.counters["baseline_worker_peak_bytes"] = static_cast<double>(baselineWorkerPeak);
    state.counters["refused"] = last.refused ? 1 : 0;
    state.counters["pages_drawn_at_end"] = last.pagesDrawn;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(hostileFile));
    state.counters["open_ms"] = openNanos(hostileFile) / 1e6;
    state.counters["baseline_open_ms"] = openNanos(ordinaryFile) / 1e6;
}
BENCHMARK(BM_PreviewOfHostileBillVsOrdinary)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return benchsupport::runQtBenchmarks(argc, argv); }
