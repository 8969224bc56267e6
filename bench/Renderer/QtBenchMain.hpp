#pragma once

#include <cstdlib>

#include <QApplication>
#include <benchmark/benchmark.h>

namespace benchsupport {

// Runs the program's benchmarks inside a Qt application on the offscreen
// platform (unless another one is named), as each renderer benchmark's main.
inline int runQtBenchmarks(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace benchsupport
