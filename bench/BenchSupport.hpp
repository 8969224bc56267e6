#pragma once

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <system_error>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double nanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// The CPU time this thread has used, in nanoseconds: unlike the wall clock, it
// leaves out the time other programs on a busy machine took.
inline double threadCpuNanos() {
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e9 + static_cast<double>(now.tv_nsec);
}

// Time of our way and of the baseline, reported per iteration (or per one of
// the `timesAnIteration` times each is done in an iteration) with their ratio
// (ours / baseline) as counters.
struct PairTimer {
    double ours = 0;
    double baseline = 0;
    void report(benchmark::State& state, double timesAnIteration = 1) const {
        auto n = static_cast<double>(state.iterations()) * timesAnIteration;
        state.counters["ours_ns"] = ours / n;
        state.counters["baseline_ns"] = baseline / n;
        state.counters["added_ns"] = (ours - baseline) / n;
        state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    }
};

// The ratio (ours / baseline) of each round of an interleaved comparison,
// reported as their median and quartiles: a round that the machine's other
// programs slowed moves the median little, where it moves a sum by all its
// extra time.
struct RoundRatios {
    std::vector<double> ratios;
    void add(double ours, double baseline) {
        if (baseline > 0) ratios.push_back(ours / baseline);
    }
    // The value below which `share` (0 to 1) of the ratios lie; 0 when there are none.
    double quantile(double share) const {
        if (ratios.empty()) return 0;
        std::vector<double> sorted = ratios;
        std::sort(sorted.begin(), sorted.end());
        const double place = share * static_cast<double>(sorted.size() - 1);
        const auto below = static_cast<std::size_t>(place);
        const std::size_t above = std::min(below + 1, sorted.size() - 1);
        return sorted[below] + (sorted[above] - sorted[below]) * (place - static_cast<double>(below));
    }
    void report(benchmark::State& state) const {
        state.counters["rounds"] = static_cast<double>(ratios.size());
        state.counters["median_ratio"] = quantile(0.5);
        state.counters["ratio_q1"] = quantile(0.25);
        state.counters["ratio_q3"] = quantile(0.75);
    }
};

// The benchmark's iterations, each a round of `pairs` pairs of our way and the
// baseline (each callable does its work once and returns the nanoseconds it
// took), the one first in one pair going second in the next, so that neither
// always finds the caches as the other left them. The sums go to `timer`, each
// round's ratio to `rounds`.
template <typename Ours, typename Baseline>
void runAlternatingRounds(benchmark::State& state, int pairs, Ours&& timedOurs, Baseline&& timedBaseline,
                          PairTimer& timer, RoundRatios& rounds) {
    for (auto _ : state) {
        double ours = 0;
        double baseline = 0;
        for (int pair = 0; pair < pairs; ++pair) {
            if (pair % 2 == 0) {
                ours += timedOurs();
                baseline += timedBaseline();
            } else {
                baseline += timedBaseline();
                ours += timedOurs();
            }
        }
        timer.ours += ours;
        timer.baseline += baseline;
        rounds.add(ours, baseline);
    }
}

// The report the flags ask for (--benchmark_format), noting each benchmark
// that stopped with an error.
class FailureWatchReporter final : public benchmark::BenchmarkReporter {
public:
    FailureWatchReporter() : shown_(benchmark::CreateDefaultDisplayReporter()) {}

    bool ReportContext(const Context& context) override { return shown_->ReportContext(context); }
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const auto& run : runs) {
            if (run.error_occurred) failures_.push_back(run.benchmark_name() + ": " + run.error_message);
        }
        shown_->ReportRuns(runs);
    }
    void Finalize() override { shown_->Finalize(); }

    const std::vector<std::string>& failures() const { return failures_; }

private:
    std::unique_ptr<benchmark::BenchmarkReporter> shown_;
    std::vector<std::string> failures_;
};

// Runs the program's benchmarks; a benchmark whose own work failed ends the
// program with status 1 after naming it on the error stream, so that a run
// that timed nothing is never read as a result.
inline int runBenchmarks(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    FailureWatchReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    for (const auto& failure : reporter.failures()) std::fprintf(stderr, "FAILED %s\n", failure.c_str());
    return reporter.failures().empty() ? 0 : 1;
}

// A folder of one run of a benchmark program in the temporary folder, made
// anew with a name of its own, so runs at the same time keep apart. The
// process that made it removes it when the folder object goes (processes
// forked from it leave it alone).
class RunFolder {
public:
    RunFolder() {
        auto pattern = (std::filesystem::temp_directory_path() / "veltro-bench-XXXXXX").string();
        if (::mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    ~RunFolder() {
        std::error_code ignored;
        if (::getpid() == owner_ && !path_.empty()) std::filesystem::remove_all(path_, ignored);
    }
    RunFolder(const RunFolder&) = delete;
    RunFolder& operator=(const RunFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }

    // An empty folder of that name inside this run's folder.
    std::filesystem::path scratch(const std::string& name) const {
        auto dir = path_ / name;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        return dir;
    }

private:
    std::filesystem::path path_;
    pid_t owner_ = ::getpid();
};

// This program's run folder.
inline const RunFolder& runFolder() {
    static const RunFolder folder;
    return folder;
}

// An empty folder of that name in this run's folder.
inline std::filesystem::path scratchFolder(const std::string& name) {
    return runFolder().scratch(name);
}

// The bytes the process holds on its heap now (small blocks and mapped large ones).
inline std::size_t liveHeapBytes() {
    const auto info = ::mallinfo2();
    return info.uordblks + info.hblkhd;
}

// The process's resident memory now, in bytes (0 when it cannot be read).
inline std::size_t residentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmRSS:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
    }
    return 0;
}

// The process's peak resident memory since it started or since the last
// resetResidentPeak(), in bytes (0 when it cannot be read).
inline std::size_t residentPeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        if (line.rfind("VmHWM:", 0) == 0) return static_cast<std::size_t>(std::stoull(line.substr(6))) * 1024;
    }
    return 0;
}

// Starts the peak of residentPeakBytes() afresh from the resident memory now;
// false when the kernel does not allow it.
inline bool resetResidentPeak() {
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// What running `work` raised the resident memory to, above what was resident
// before it: its peak, in bytes.
template <typename Work>
std::size_t residentPeakOf(Work&& work) {
    resetResidentPeak();
    const std::size_t before = residentBytes();
    work();
    const std::size_t peak = residentPeakBytes();
    return peak > before ? peak - before : 0;
}

// residentPeakOf(work) in a process of its own, forked from this one once
// the heap has given back what it keeps free, so that memory freed before
// hides none of the work's. For programs without threads of their own (a
// forked child has only the thread that forked). 0 when the child could not
// run it.
template <typename Work>
std::size_t residentPeakInChild(Work&& work) {
    ::malloc_trim(0);
    int pipe[2];
    if (::pipe(pipe) != 0) return 0;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(pipe[0]);
        const std::size_t peak = residentPeakOf(work);
        [[maybe_unused]] auto written = ::write(pipe[1], &peak, sizeof peak);
        ::_exit(0);
    }
    ::close(pipe[1]);
    std::size_t peak = 0;
    if (child < 0 || ::read(pipe[0], &peak, sizeof peak) != static_cast<ssize_t>(sizeof peak)) peak = 0;
    ::close(pipe[0]);
    if (child > 0) ::waitpid(child, nullptr, 0);
    return peak;
}

} // namespace benchsupport
