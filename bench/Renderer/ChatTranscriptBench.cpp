// The chat screen given back a kept transcript of 10, 100, 1,000 and 10,000
// lines, as its return to a live chat does (the lines set and the table
// reloaded), and one line appended to it. The screen answers its row counts
// and cells from its list of text lines, rebuilt when the lines change, not by
// filtering the lines at every request. Reports the time per restore and per
// line, and per append; a restore should grow no worse than linearly (the
// per-line time of the long transcripts no more than that of 10 lines), and an
// append should cost the same at every size (`append_vs_10_lines` about 1: the
// append after 10 lines, timed in the same run, is the baseline).

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "bench/BenchSupport.hpp"
#include "CorvanaApp/Veltro/App/AppStoryboards.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/ChatViewController.hpp"
#include "CorvanaApp/Veltro/Presentation/Support/Chat/MessageViewModel.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "Platform/UI/Storyboard.hpp"
#include "Platform/UI/TableView.hpp"

namespace {

using benchsupport::Clock;
using Lines = std::vector<std::shared_ptr<veltro::MessageViewModel>>;

// A conversation of `count` lines, every tenth one a dynamic form's (no row).
Lines transcriptOf(int count) {
    Lines lines;
    for (int i = 0; i < count; ++i) {
        auto line = veltro::MessageViewModel::make((i % 2 ? "Ann: line " : "line ") + std::to_string(i), i % 2 == 0);
        line->isTextMessage = i % 10 != 9;
        lines.push_back(std::move(line));
    }
    return lines;
}

class ChatTranscriptBench {
public:
    explicit ChatTranscriptBench(int count) : loop_(platform::TestRunLoop::install()), lines_(transcriptOf(count)) {
        veltro::AppStoryboards::registerAll();
        screen_ = std::dynamic_pointer_cast<veltro::ChatViewController>(
            platform::Storyboard::named("Chat")->instantiateInitialViewController());
        if (screen_) screen_->loadViewIfNeeded();
    }
    bool ready() const { return static_cast<bool>(screen_); }
    void restore() {
        screen_->setMessagesArray(lines_);
        screen_->reloadTable();
    }
    void append(int i) { screen_->appendChatWith(veltro::MessageViewModel::make("hi " + std::to_string(i), true)); }
    int rows() const { return screen_->tableView()->numberOfRows(0); }

private:
    std::shared_ptr<platform::TestRunLoop> loop_;
    Lines lines_;
    std::shared_ptr<veltro::ChatViewController> screen_;
};

void BM_ChatTranscriptRestore(benchmark::State& state) {
    state.SetLabel("baseline: the transcript of 10 lines (per-line time)");
    const int count = static_cast<int>(state.range(0));
    ChatTranscriptBench bench(count);
    if (!bench.ready()) {
        state.SkipWithError("the chat screen did not open");
        return;
    }
    double total = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        bench.restore();
        total += benchsupport::nanosSince(start);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters["restore_ns"] = total / n;
    state.counters["per_line_ns"] = total / n / count;
    state.counters["rows"] = bench.rows();
}
BENCHMARK(BM_ChatTranscriptRestore)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);

// The append's time at each size, for the ratio against the smallest.
std::map<int, double>& appendTimes() {
    static std::map<int, double> times;
    return times;
}

void BM_ChatTranscriptAppendOne(benchmark::State& state) {
    state.SetLabel("baseline: the append after 10 lines");
    const int count = static_cast<int>(state.range(0));
    ChatTranscriptBench bench(count);
    if (!bench.ready()) {
        state.SkipWithError("the chat screen did not open");
        return;
    }
    double total = 0;
    int i = 0;
    for (auto _ : state) {
        state.PauseTiming();
        bench.restore();
        state.ResumeTiming();
        const auto start = Clock::now();
        bench.append(i++);
        total += benchsupport::nanosSince(start);
    }
    const double each = total / static_cast<double>(state.iterations());
    if (bench.rows() != static_cast<int>(count - count / 10) + 1) {
        state.SkipWithError("the appended line has no row of its own");
        return;
    }
    appendTimes()[count] = each;
    state.counters["append_ns"] = each;
    if (const auto baseline = appendTimes().find(10); baseline != appendTimes().end() && baseline->second > 0) {
        state.counters["append_vs_10_lines"] = each / baseline->second;
    }
}
BENCHMARK(BM_ChatTranscriptAppendOne)->Arg(10)->Arg(100)->Arg(1000)->Arg(10000)->Iterations(200)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) {
    setenv("VELTRO_HOME", benchsupport::scratchFolder("chat-transcript-home").c_str(), 1);
    return benchsupport::runBenchmarks(argc, argv);
}
