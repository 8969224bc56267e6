#pragma once

#include <chrono>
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

    // Tests that start from the same state, made once for them: `keyOf` names
    // the set-up a test (by its full name) shares, empty for none. Selected
    // tests of one key run in one process forked for them, which calls
    // `prepare(key)` once and then forks each test's process from that state,
    // one after another: each test still starts from the same fresh state, its
    // container as the set-up left it, and what it changes reaches no other.
    // A failure the set-up reports (a GoogleTest failure) fails each test of
    // the key with its message. What forks cannot share (a thread the set-up
    // leaves running, a file of the container it holds open) has each test of
    // the key run alone instead. The tests of a key share a shard. A test run
    // alone, or in this process, finds nothing prepared and makes its state
    // itself (its fixture calls the same preparation). The tests' processes
    // inherit the prepared state: its teardown is theirs.
    // Register from a static initializer.
    static bool shareSetUp(std::function<std::string(const std::string& fullName)> keyOf,
                           std::function<void(const std::string& key)> prepare);

    // Waits until no thread but the calling one runs, at most `limit`; whether
    // none does. For a shared set-up that let its threads go (a pool told to
    // stop its idle ones): a thread that said it is done still takes a moment
    // to leave the process, and the runner forks from the set-up only once it has.
    static bool awaitSingleThreaded(std::chrono::milliseconds limit);

    // GoogleTest's filter syntax: "pos1:pos2-neg1:neg2" with * and ?.
    static bool filterMatches(const std::string& filter, const std::string& fullName);
};

} // namespace testsupport
