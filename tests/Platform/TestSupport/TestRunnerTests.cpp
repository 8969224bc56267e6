#include "tests/support/TestRunner.hpp"

#include "tests/EndToEnd/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <future>
#include <iterator>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {
namespace test_runner_tests {

// The runner picks the tests itself; a wrong match would drop tests silently.
TEST(TestRunnerFilter, FollowsGoogleTestFilterSyntax) {
    const struct {
        const char* filter;
        const char* name;
        bool selected;
    } cases[] = {
        {"", "Suite.Test", true},
        {"*", "Suite.Test", true},
        {"Suite.Test", "Suite.Test", true},
        {"Suite.Test", "Suite.Test2", false},
        {"Suite.Test", "MySuite.Test", false},
        {"Suite.*", "Suite.Test", true},
        {"Suite.*", "SuiteTwo.Test", false},
        {"Suite*", "SuiteTwo.Test", true},
        {"*.Test", "Suite.Test", true},
        {"*.Test", "Suite.Tests", false},
        {"Su?te.Test", "Suite.Test", true},
        {"Su?te.Test", "Suuite.Test", false},
        {"A.*:B.*", "B.Test", true},
        {"A.*:B.*", "C.Test", false},
        {"-B.*", "A.Test", true},
        {"-B.*", "B.Test", false},
        {"*-B.*:C.*", "C.Test", false},
        {"*-B.*:C.*", "D.Test", true},
        {"A*-A.Slow*", "A.Fast", true},
        {"A*-A.Slow*", "A.SlowOne", false},
        {"Prefix/Suite.Name/0", "Prefix/Suite.Name/0", true},
        {"*a*b*c", "xaybzc", true},
        {"*a*b*c", "xaybzcd", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(TestRunner::filterMatches(c.filter, c.name), c.selected) << c.filter << " / " << c.name;
    }
}

// Run only by the next test, in a second run of this program: each passes by
// itself, and what is wrong shows only as its process ends.
TEST(TestRunnerPlanted, DISABLED_LeaksABlock) {
    int* kept = new int[64];
    kept[0] = 1;
    kept = nullptr;
    EXPECT_EQ(kept, nullptr);
}

struct OverrunAtExit {
    ~OverrunAtExit() {
        volatile char* bytes = new char[8];
        // One past the end, at an index read as the program runs: written as
        // a constant, the compiler warns of the very overrun this plants.
        volatile int past = 8;
        bytes[past] = 1;
        delete[] bytes;
    }
};

TEST(TestRunnerPlanted, DISABLED_OverrunsMemoryInAStaticDestructor) {
    static OverrunAtExit atExit;
    SUCCEED();
}

// Run only by a test below, in a second run of this program: each starts a
// program that would run for minutes (its number goes to the file named by
// VELTRO_PLANTED_CHILDREN), then ends, or outlives the run's time limit.
void startALongChild() {
    const char* list = std::getenv("VELTRO_PLANTED_CHILDREN");
    ASSERT_NE(list, nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    for (int stream : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) {
        posix_spawn_file_actions_addopen(&actions, stream, "/dev/null", O_RDWR, 0);
    }
    // Nothing of the run's own (its output's pipe): only the child's life is watched.
    posix_spawn_file_actions_addclosefrom_np(&actions, 3);
    char program[] = "/bin/sleep";
    char duration[] = "600";
    char* argv[] = {program, duration, nullptr};
    pid_t child = 0;
    const int spawned = ::posix_spawn(&child, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ASSERT_EQ(spawned, 0);
    std::ofstream(list, std::ios::app) << child << "\n";
}
TEST(TestRunnerLeavingChildren, DISABLED_EndsWithItsChildRunning) { startALongChild(); }
TEST(TestRunnerLeavingChildren, DISABLED_RunsOutOfTime) {
    startALongChild();
    std::this_thread::sleep_for(std::chrono::seconds(60));
}

// Where the work made once before the forks ran, and how often.// Where the work made once before the forks ran, and how often.
pid_t preparedIn = 0;
int preparations = 0;
const bool prepared = TestRunner::prepareBeforeForking([] {
    preparedIn = ::getpid();
    ++preparations;
});

// Run only by the next test, in a second run of this program: two tests, each
// in its process, find the work done once, in the runner that forked them.
TEST(TestRunnerPrepared, DISABLED_First) {
    EXPECT_EQ(preparedIn, ::getppid());
    EXPECT_EQ(preparations, 1);
}
TEST(TestRunnerPrepared, DISABLED_Second) {
    EXPECT_EQ(preparedIn, ::getppid());
    EXPECT_EQ(preparations, 1);
}

// A set-up tests share, and set-ups that cannot be shared: where it was made,
// how often, and what it made in the process and in its container.
pid_t sharedSetUpIn = 0;
int sharedSetUps = 0;
std::string sharedState;
int heldFile = -1;

std::filesystem::path home() { return std::getenv("VELTRO_HOME"); }

std::string contentsOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

const bool shares = TestRunner::shareSetUp(
    [](const std::string& name) -> std::string {
        for (const char* key : {"Kept", "Failing", "Ending", "Threaded", "Holding"}) {
            if (name.rfind(std::string("TestRunnerShared") + key + ".", 0) == 0) return key;
        }
        return {};
    },
    [](const std::string& key) {
        sharedSetUpIn = ::getpid();
        ++sharedSetUps;
        sharedState = "as made";
        std::ofstream(home() / "made") << "as made";
        if (key == "Failing") ADD_FAILURE() << "the planted set-up fails";
        if (key == "Ending") ::_exit(3);
        if (key == "Threaded") {
            // Named before the set-up ends, so that the runner's message names it.
            std::promise<void> named;
            auto done = named.get_future();
            std::thread([named = std::move(named)]() mutable {
                ::pthread_setname_np(::pthread_self(), "TestRunnerTests");
                named.set_value();
                ::pause();
            }).detach();
            done.wait();
        }
        if (key == "Holding") heldFile = ::open((home() / "made").c_str(), O_RDONLY);
    });

// Run only by the tests below, in a second run of this program: each finds the
// shared set-up as it was made, in the process it was forked from, then
// changes it in memory and in its container, which the next must not see.
void expectTheSharedSetUpAsMadeAndChangeIt() {
    EXPECT_EQ(sharedSetUpIn, ::getppid());
    EXPECT_EQ(sharedSetUps, 1);
    EXPECT_EQ(sharedState, "as made");
    EXPECT_EQ(contentsOf(home() / "made"), "as made");
    EXPECT_FALSE(std::filesystem::exists(home() / "changed"));
    sharedState = "changed";
    std::ofstream(home() / "changed") << "changed";
    std::ofstream(home() / "made", std::ios::app) << " and changed";
}
TEST(TestRunnerSharedKept, DISABLED_First) { expectTheSharedSetUpAsMadeAndChangeIt(); }
TEST(TestRunnerSharedKept, DISABLED_Second) { expectTheSharedSetUpAsMadeAndChangeIt(); }
TEST(TestRunnerSharedKept, DISABLED_Third) { expectTheSharedSetUpAsMadeAndChangeIt(); }
TEST(TestRunnerSharedFailing, DISABLED_First) { SUCCEED(); }
TEST(TestRunnerSharedFailing, DISABLED_Second) { SUCCEED(); }
TEST(TestRunnerSharedEnding, DISABLED_First) { SUCCEED(); }
TEST(TestRunnerSharedEnding, DISABLED_Second) { SUCCEED(); }
// Forked from the runner, which prepares nothing: run alone.
TEST(TestRunnerSharedThreaded, DISABLED_First) { EXPECT_EQ(sharedSetUps, 0); }
TEST(TestRunnerSharedThreaded, DISABLED_Second) { EXPECT_EQ(sharedSetUps, 0); }
TEST(TestRunnerSharedHolding, DISABLED_First) { EXPECT_EQ(sharedSetUps, 0); }
TEST(TestRunnerSharedHolding, DISABLED_Second) { EXPECT_EQ(sharedSetUps, 0); }

// Sets an environment variable for one scope, then puts back what was there.
class ScopedEnvironment {
public:
    ScopedEnvironment(const char* name, const std::string& value) : name(name) {
        if (const char* was = std::getenv(name)) previous = was;
        ::setenv(name, value.c_str(), 1);
    }
    ~ScopedEnvironment() {
        if (previous) {
            ::setenv(name, previous->c_str(), 1);
        } else {
            ::unsetenv(name);
        }
    }
    ScopedEnvironment(const ScopedEnvironment&) = delete;
    ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

private:
    const char* name;
    std::optional<std::string> previous;
};

// A run of this program with forking asked for, with the given filter; the
// caller's VELTRO_TEST_FORK is left as it was.
veltro::testing::ChildRun forkedRunOf(const std::string& filter) {
    ScopedEnvironment forking("VELTRO_TEST_FORK", "1");
    return veltro::testing::runChild({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_also_run_disabled_tests"});
}

TEST(TestRunnerProcess, TestsOfASharedSetUpStartFromItAsItWasMade) {
    const auto run = forkedRunOf("TestRunnerSharedKept.*");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("3 passed, 0 failed"), std::string::npos) << run.output;
}

// A set-up that fails or ends its process fails each test of it, saying why.
TEST(TestRunnerProcess, ASharedSetUpThatFailsFailsEachOfItsTests) {
    const struct {
        const char* suite;
        const char* why;
    } cases[] = {
        {"TestRunnerSharedFailing", "the shared set-up failed: "},
        {"TestRunnerSharedEnding", "the shared set-up's process ended with exit code 3"},
    };
    for (const auto& c : cases) {
        const auto run = forkedRunOf(std::string(c.suite) + ".*");
        EXPECT_NE(run.status, 0) << c.suite << "\n" << run.output;
        for (const char* test : {"DISABLED_First", "DISABLED_Second"}) {
            const std::string failed = std::string("[  FAILED  ] ") + c.suite + "." + test;
            const auto at = run.output.find(failed);
            ASSERT_NE(at, std::string::npos) << failed << "\n" << run.output;
            EXPECT_NE(run.output.substr(at, run.output.find('\n', at) - at).find(c.why), std::string::npos)
                << failed << " says " << c.why << "\n" << run.output;
        }
        EXPECT_NE(run.output.find("0 passed, 2 failed"), std::string::npos) << c.suite << "\n" << run.output;
    }
    EXPECT_NE(forkedRunOf("TestRunnerSharedFailing.*").output.find("the planted set-up fails"), std::string::npos);
}

// A set-up that leaves a thread (which a fork does not copy) or holds a file
// of the container (whose offset the forks would share) is not shared: each
// of its tests runs alone, forked from the runner, and says why.
TEST(TestRunnerProcess, ASharedSetUpForksCannotShareHasEachOfItsTestsRunAlone) {
    const struct {
        const char* suite;
        const char* why;
    } cases[] = {
        {"TestRunnerSharedThreaded", "the shared set-up left a thread running (TestRunnerTests): each of its 2 tests runs alone"},
        {"TestRunnerSharedHolding", "open: each of its 2 tests runs alone"},
    };
    for (const auto& c : cases) {
        const auto run = forkedRunOf(std::string(c.suite) + ".*");
        EXPECT_EQ(run.status, 0) << c.suite << "\n" << run.output;
        EXPECT_NE(run.output.find(c.why), std::string::npos) << c.suite << "\n" << run.output;
        EXPECT_NE(run.output.find("2 passed, 0 failed"), std::string::npos) << c.suite << "\n" << run.output;
    }
}

// The shards together run each test once, and a shared set-up's tests in one shard.
TEST(TestRunnerProcess, ShardsRunEachTestOnceAndASharedSetUpsTestsTogether) {
    const std::string filter = "TestRunnerPrepared.*:TestRunnerSharedKept.*";
    const std::vector<std::string> names = {"TestRunnerPrepared.DISABLED_First", "TestRunnerPrepared.DISABLED_Second",
                                            "TestRunnerSharedKept.DISABLED_First", "TestRunnerSharedKept.DISABLED_Second",
                                            "TestRunnerSharedKept.DISABLED_Third"};
    constexpr int kShards = 3;
    std::map<std::string, std::vector<int>> ranIn;
    for (int shard = 0; shard < kShards; ++shard) {
        ScopedEnvironment total("GTEST_TOTAL_SHARDS", std::to_string(kShards));
        ScopedEnvironment index("GTEST_SHARD_INDEX", std::to_string(shard));
        const auto run = forkedRunOf(filter);
        EXPECT_EQ(run.status, 0) << "shard " << shard << "\n" << run.output;
        for (const auto& name : names) {
            for (auto at = run.output.find("[       OK ] " + name + " ("); at != std::string::npos;
                 at = run.output.find("[       OK ] " + name + " (", at + 1)) {
                ranIn[name].push_back(shard);
            }
        }
    }
    for (const auto& name : names) EXPECT_EQ(ranIn[name].size(), 1u) << name;
    EXPECT_EQ(ranIn["TestRunnerSharedKept.DISABLED_First"], ranIn["TestRunnerSharedKept.DISABLED_Second"]);
    EXPECT_EQ(ranIn["TestRunnerSharedKept.DISABLED_First"], ranIn["TestRunnerSharedKept.DISABLED_Third"]);
}

TEST(TestRunnerProcess, WorkPreparedBeforeForkingIsDoneOnceInTheRunner) {
    const auto run = forkedRunOf("TestRunnerPrepared.*");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("2 passed, 0 failed"), std::string::npos) << run.output;
}

// Whether the process `pid` still runs (a process ended and not yet collected does not).
bool stillRuns(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return false;
    const auto close = line.rfind(')');
    return close != std::string::npos && close + 2 < line.size() && line[close + 2] != 'Z';
}

// What a test starts ends with it, whether the test ends by itself or is
// ended at its time limit: nothing it left holds the run's output or the
// machine. Before, a child left running outlived its test.
TEST(TestRunnerProcess, WhatATestStartsEndsWithTheTestAlsoAtItsTimeLimit) {
    const auto list = std::filesystem::path(std::getenv("VELTRO_HOME")) / "planted-children";
    ScopedEnvironment named("VELTRO_PLANTED_CHILDREN", list.string());
    ScopedEnvironment limit("VELTRO_TEST_TIMEOUT", "3");
    const auto run = forkedRunOf("TestRunnerLeavingChildren.*");
    EXPECT_NE(run.output.find("[       OK ] TestRunnerLeavingChildren.DISABLED_EndsWithItsChildRunning"),
              std::string::npos) << run.output;
    EXPECT_NE(run.output.find("[ TIMEOUT  ] TestRunnerLeavingChildren.DISABLED_RunsOutOfTime"), std::string::npos)
        << run.output;
    std::ifstream in(list);
    std::vector<pid_t> children;
    for (pid_t pid = 0; in >> pid;) children.push_back(pid);
    ASSERT_EQ(children.size(), 2u) << run.output;
    for (const pid_t child : children) {
        // The kill is sent as the test ends; its delivery may take a moment.
        for (int i = 0; i < 100 && stillRuns(child); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));
        EXPECT_FALSE(stillRuns(child)) << "process " << child << " outlived its test";
        if (stillRuns(child)) ::kill(child, SIGKILL);
    }
}

// A test's process ends early, skipping the sanitizer's own clean-up: the
// leak check and the program's destructors still run in it, and a leak or a
// fault there fails the test that caused it.
TEST(TestRunnerProcess, ALeakOrAFaultAsTheProcessEndsFailsItsTest) {
#if !defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "only a sanitizer build checks for leaks and faults";
#endif
    const auto run = forkedRunOf("TestRunnerPlanted.*");
    EXPECT_NE(run.status, 0) << run.output;
    for (const char* name : {"TestRunnerPlanted.DISABLED_LeaksABlock",
                             "TestRunnerPlanted.DISABLED_OverrunsMemoryInAStaticDestructor"}) {
        EXPECT_NE(run.output.find(std::string("[  FAILED  ] ") + name), std::string::npos) << name << "\n" << run.output;
    }
}

} // namespace test_runner_tests
} // namespace testsupport
