#pragma once

// The timing of a screen benchmark that loads its page from answers already
// cached: each iteration one load to a new layout (timed: "<page>_ns",
// "per_<item>_ns"), then one frame of the window (timed apart: "frame_ns",
// "frame_per_<item>_ns"); "requests_per_load" counts the requests the loads
// still sent. `Bench` offers ready(), loadAndBuild(), draw(), state() and
// requests().

#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSupport.hpp"

namespace benchsupport {

template <typename Bench>
void timeCachedLoads(benchmark::State& state, Bench& bench, double items, const std::string& page,
                     const std::string& item) {
    if (!bench.ready()) {
        state.SkipWithError(("the first " + page + " was not built in time: " + bench.state()).c_str());
        return;
    }
    const auto before = bench.requests();
    double total = 0;
    double frames = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        if (!bench.loadAndBuild()) {
            state.SkipWithError(("the " + page + " was not built in time: " + bench.state()).c_str());
            return;
        }
        total += nanosSince(start);
        const auto drawn = Clock::now();
        bench.draw();
        frames += nanosSince(drawn);
    }
    const auto n = static_cast<double>(state.iterations());
    state.counters[page + "_ns"] = total / n;
    state.counters["per_" + item + "_ns"] = total / n / items;
    state.counters["frame_ns"] = frames / n;
    state.counters["frame_per_" + item + "_ns"] = frames / n / items;
    state.counters["requests_per_load"] = static_cast<double>(bench.requests() - before) / n;
}

} // namespace benchsupport
