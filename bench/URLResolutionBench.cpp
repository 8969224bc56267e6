// Resolving a relative reference (a redirect's "Location") must stay linear in
// the length of its path: the time per byte of a path sixteen times longer is
// reported next to that of the short one, with their ratio (about 1 when
// linear, about 16 when each segment costs the length of the rest).

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "VeltroCommon/Data/Connection/HttpURL.hpp"

namespace {

using Clock = std::chrono::steady_clock;

std::string dottedPath(std::size_t segments) {
    std::string path;
    for (std::size_t i = 0; i < segments; ++i) {
        path += "seg/./x/../";
    }
    return path + "end";
}

void BM_ResolveLongRelativePath(benchmark::State& state) {
    state.SetLabel("baseline: the same resolution of a path 16 times shorter");
    const auto base = veltro::HttpURL::parse("https://gateway.example/a/b/c");
    const std::size_t segments = static_cast<std::size_t>(state.range(0));
    const std::string shortPath = dottedPath(segments);
    const std::string longPath = dottedPath(16 * segments);
    double shortNanos = 0;
    double longNanos = 0;
    for (auto _ : state) {
        auto start = Clock::now();
        benchmark::DoNotOptimize(base->resolving(shortPath));
        shortNanos += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
        start = Clock::now();
        benchmark::DoNotOptimize(base->resolving(longPath));
        longNanos += std::chrono::duration<double, std::nano>(Clock::now() - start).count();
    }
    const double runs = static_cast<double>(state.iterations());
    const double shortPerByte = shortNanos / runs / static_cast<double>(shortPath.size());
    const double longPerByte = longNanos / runs / static_cast<double>(longPath.size());
    state.counters["short_ns_per_byte"] = shortPerByte;
    state.counters["long_ns_per_byte"] = longPerByte;
    state.counters["ratio"] = longPerByte / shortPerByte;
}
BENCHMARK(BM_ResolveLongRelativePath)->Arg(1024);

} // namespace
