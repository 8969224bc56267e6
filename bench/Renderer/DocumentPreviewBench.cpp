// The bill's PDF preview in the window (the Qt adapter, offscreen) showing
// hostile documents – one page 14,400 points tall, ten thousand pages, and
// the largest the preview takes (500 pages of 1,111 x 3,600 points, each at
// the area bound) – against an ordinary one-page bill, in the same run. One
// iteration shows the document in a 390 x 700 window, turns the event loop
// until the preview has settled, then resizes the window three times (wider,
// wide, back), turning the loop after each. Reports the longest single turn
// of the window's thread (goal: under 100 ms; showing the screen counts as a
// turn, and so does each resize), the peak resident memory the preview added,
// and their ratios against the ordinary bill; also the time the PDF library
// takes to open the file alone, and whether the preview refused it.

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QPdfDocument>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <string>

#include "bench/Renderer/QtBenchMain.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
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

// The turns after a change, until the preview has drawn what it draws: the
// longest one.
constexpr int kTurnsAfterEachStep = 40;

struct Showing {
    double longestTurnNanos = 0;
    std::size_t peakBytes = 0;
    bool refused = false;
    int pagesDrawn = 0;
};

int pagesDrawnIn(QWidget* root) {
    int drawn = 0;
    for (auto* label : root->findChildren<QLabel*>()) drawn += label->objectName().startsWith("page-");
    return drawn;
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
        const auto turns = [&] {
            for (int turn = 0; turn < kTurnsAfterEachStep; ++turn) timed([] { QCoreApplication::processEvents(); });
        };
        auto preview = std::make_shared<platform::DocumentPreviewController>(file, "Bill", nullptr);
        auto window = std::make_shared<platform::Window>(platform::Rect{0, 0, 390, 700});
        std::unique_ptr<platform::QtRenderer> renderer;
        timed([&] {
            window->setRootViewController(platform::NavigationController::make(preview));
            window->makeKeyAndVisible();
            loop->runUntilIdle();
            renderer = std::make_unique<platform::QtRenderer>(window);
            renderer->widget()->show();
        });
        turns();
        for (const auto& [width, height] : {std::pair{520, 700}, std::pair{1024, 900}, std::pair{390, 700}}) {
            timed([&, width = width, height = height] { renderer->widget()->resize(width, height); });
            turns();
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
    static const bool warmedUp = show(ordinaryFile).pagesDrawn == 1;
    if (!warmedUp) {
        state.SkipWithError("the ordinary bill did not show");
        return;
    }
    double oursLongest = 0;
    double baselineLongest = 0;
    std::size_t oursPeak = 0;
    std::size_t baselinePeak = 0;
    Showing last;
    for (auto _ : state) {
        const Showing baseline = show(ordinaryFile);
        if (baseline.refused || baseline.pagesDrawn != 1) {
            state.SkipWithError("the ordinary bill did not show");
            return;
        }
        last = show(hostileFile);
        oursLongest = std::max(oursLongest, last.longestTurnNanos);
        baselineLongest = std::max(baselineLongest, baseline.longestTurnNanos);
        oursPeak = std::max(oursPeak, last.peakBytes);
        baselinePeak = std::max(baselinePeak, baseline.peakBytes);
    }
    state.counters["ours_longest_turn_ms"] = oursLongest / 1e6;
    state.counters["baseline_longest_turn_ms"] = baselineLongest / 1e6;
    state.counters["turn_ratio"] = baselineLongest > 0 ? oursLongest / baselineLongest : 0;
    state.counters["ours_peak_bytes"] = static_cast<double>(oursPeak);
    state.counters["baseline_peak_bytes"] = static_cast<double>(baselinePeak);
    state.counters["peak_ratio"] =
        baselinePeak > 0 ? static_cast<double>(oursPeak) / static_cast<double>(baselinePeak) : 0;
    state.counters["refused"] = last.refused ? 1 : 0;
    state.counters["pages_drawn_at_end"] = last.pagesDrawn;
    state.counters["file_bytes"] = static_cast<double>(std::filesystem::file_size(hostileFile));
    state.counters["open_ms"] = openNanos(hostileFile) / 1e6;
    state.counters["baseline_open_ms"] = openNanos(ordinaryFile) / 1e6;
}
BENCHMARK(BM_PreviewOfHostileBillVsOrdinary)->DenseRange(0, 2)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

int main(int argc, char** argv) { return benchsupport::runQtBenchmarks(argc, argv); }
