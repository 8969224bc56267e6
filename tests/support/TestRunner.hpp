#pragma once

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// Runs the selected tests of this program, each in a child process of its own
// (forked, not executed anew: no start-up cost per test), one after another,
// each with a fresh application container (VELTRO_HOME) and a time limit. A
// test therefore never sees what another left behind: run loop, singletons,
// files, environment.
//
// The selection follows GoogleTest's: --gtest_filter, DISABLED_ tests only
// with --gtest_also_run_disabled_tests, and the sharding variables
// GTEST_TOTAL_SHARDS / GTEST_SHARD_INDEX. The program exits non-zero when a
// test failed, crashed or ran out of time; the closing lines name each one.
//
// $VELTRO_TEST_FORK=0 runs every test in this process instead (for a
// debugger); $VELTRO_TEST_TIMEOUT sets the limit per test in seconds (120).
class TestRunner {
public:
    // True when this invocation should fork per test: not a listing, not the
    // child of a death test, and not turned off.
    static bool wanted(int argc, char** argv);

    // Call after InitGoogleMock(); returns the process's exit code.
    static int runIsolated();

    // Runs the tests in this process with one container for all.
    static int runInProcess();

    // Work each test's process of this program would otherwise do again, the
    // same every time and tied to no test's container (a program's toolkit
    // started, the system's fonts read): runIsolated() does it once before its
    // first fork, and every test's process inherits what it made. It must
    // leave no thread running (the forks skip the fork handlers only then)
    // and set nothing a test checks. Register from a static initializer.
    static bool prepareBeforeForking(std::function<void()> work);

    // GoogleTest's filter syntax: "pos1:pos2-neg1:neg2" with * and ?.
    static bool filterMatches(const std::string& filter, const std::string& fullName);
};

} // namespace testsupport
