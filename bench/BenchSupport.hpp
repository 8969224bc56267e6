#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double nanosSince(Clock::time_point start) {
    return std::chrono::duration<double, std::nano>(Clock::now() - start).count();
}

// Time of our way and of the baseline, reported per iteration with their ratio
// (ours / baseline) as counters.
struct PairTimer {
    double ours = 0;
    double baseline = 0;
    void report(benchmark::State& state) const {
        auto n = static_cast<double>(state.iterations());
        state.counters["ours_ns"] = ours / n;
        state.counters["baseline_ns"] = baseline / n;
        state.counters["added_ns"] = (ours - baseline) / n;
        state.counters["ratio"] = baseline > 0 ? ours / baseline : 0;
    }
};

// An empty folder of that name in the temporary folder.
inline std::filesystem::path scratchFolder(const char* name) {
    auto dir = std::filesystem::temp_directory_path() / (std::string("veltro-bench-") + name);
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

} // namespace benchsupport
