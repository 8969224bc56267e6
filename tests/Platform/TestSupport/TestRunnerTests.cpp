#include "tests/support/TestRunner.hpp"

#include <gtest/gtest.h>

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

} // namespace test_runner_tests
} // namespace testsupport
