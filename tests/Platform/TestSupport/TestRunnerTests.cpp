#include "tests/support/TestRunner.hpp"

#include "tests/EndToEnd/ChildProcess.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <string>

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
        bytes[8] = 1;
        delete[] bytes;
    }
};

TEST(TestRunnerPlanted, DISABLED_OverrunsMemoryInAStaticDestructor) {
    static OverrunAtExit atExit;
    SUCCEED();
}

// Where the work made once before the forks ran, and how often.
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

// A run of this program with forking asked for, with the given filter; the
// caller's VELTRO_TEST_FORK is left as it was.
veltro::testing::ChildRun forkedRunOf(const std::string& filter) {
    const char* forking = std::getenv("VELTRO_TEST_FORK");
    const std::optional<std::string> previous = forking ? std::optional<std::string>(forking) : std::nullopt;
    ::setenv("VELTRO_TEST_FORK", "1", 1);
    auto run = veltro::testing::runChild({"/proc/self/exe", "--gtest_filter=" + filter, "--gtest_also_run_disabled_tests"});
    if (previous) {
        ::setenv("VELTRO_TEST_FORK", previous->c_str(), 1);
    } else {
        ::unsetenv("VELTRO_TEST_FORK");
    }
    return run;
}

TEST(TestRunnerProcess, WorkPreparedBeforeForkingIsDoneOnceInTheRunner) {
    const auto run = forkedRunOf("TestRunnerPrepared.*");
    EXPECT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("2 passed, 0 failed"), std::string::npos) << run.output;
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
