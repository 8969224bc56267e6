#pragma once

#include <cstdlib>

#include <QApplication>
#include <benchmark/benchmark.h>

#include "bench/BenchSupport.hpp"

namespace benchsupport {

// Runs the program's benchmarks inside a Qt application on the offscreen
// platform (unless another one is named), as each renderer benchmark's main;
// 1 when a benchmark failed (runBenchmarks).
inline int runQtBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    return runBenchmarks(argc, argv);
}

} // namespace benchsupport
