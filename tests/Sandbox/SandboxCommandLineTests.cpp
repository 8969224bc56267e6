/*
 * Checks how a list of command line arguments becomes a port, server options and a list of faults,
 * and which arguments are refused. Good lines go through a local helper that also holds the parser
 * to its contract on errors, while bad ones call the parser directly. No server is started, so the
 * results depend on the arguments and the parser's defaults.
 */
#include <gtest/gtest.h>

#include "Sandbox/SandboxCommandLine.hpp"

namespace sandbox_command_line_tests {

using sandbox::Fault;
using sandbox::SandboxCommandLine;

std::optional<SandboxCommandLine> parse(std::vector<std::string> arguments) {
    std::string error;
    auto parsed = SandboxCommandLine::parse(arguments, error);
    // Result and error exclude each other: a parsed line leaves the error empty, and a refusal
    // fills it, which is also printed if the two disagree.
    EXPECT_EQ(parsed.has_value(), error.empty()) << error;
    return parsed;
}

TEST(SandboxCommandLine, ReadsEveryFlag) {
    // "-30:-1" starts with a dash yet must be read as the value of --campaign-days, not as another
    // flag.
    auto line = parse({"--port", "8480", "--fixtures", "/tmp/f", "--mag-ttl", "30", "--login-ttl", "0.5", "--maintenance",
                       "--version-num", "9.9.9", "--campaign-days", "-30:-1", "--fail", "GET:/api/digital/accounts/{accountId}=500", "--slow",
                       "POST:/api/digital/auth/authentication=2500", "--malformed", "GET:/content/a.json"});
    ASSERT_TRUE(line);
    EXPECT_EQ(line->port, 8480);
    EXPECT_EQ(line->options.fixturesDir, "/tmp/f");
    EXPECT_EQ(line->options.magTtlSeconds, 30);
    EXPECT_EQ(line->options.loginTtlSeconds, 0.5);
    EXPECT_TRUE(line->options.maintenance);
    EXPECT_EQ(line->options.versionNum, "9.9.9");
    EXPECT_EQ(line->options.campaignFirstDay, -30);
    EXPECT_EQ(line->options.campaignLastDay, -1);
    // Faults of the three flags share one list in command line order: 0 is --fail, 1 is --slow, 2
    // is --malformed.
    ASSERT_EQ(line->options.faults.size(), 3u);
    EXPECT_EQ(line->options.faults[0].path, "/api/digital/accounts/{accountId}");
    EXPECT_EQ(line->options.faults[0].status, 500);
    EXPECT_EQ(line->options.faults[1].method, "POST");
    EXPECT_EQ(line->options.faults[1].delayMs, 2500);
    // A --slow fault sets a delay and leaves the status unset.
    EXPECT_FALSE(line->options.faults[1].status);
    EXPECT_TRUE(line->options.faults[2].malformed);

    auto defaults = parse({});
    ASSERT_TRUE(defaults);
    EXPECT_EQ(defaults->port, 8480);
    EXPECT_TRUE(defaults->options.faults.empty());
    EXPECT_FALSE(defaults->options.fixturesDir.empty());
    EXPECT_LT(defaults->options.campaignFirstDay, 0) << "the campaign runs on the day the Sandbox starts";
    EXPECT_GT(defaults->options.campaignLastDay, 0);
}

TEST(SandboxCommandLine, RefusesBadFlags) {
    // Each row breaks one rule. Among them: a flag without its value, a port above 65535, letters
    // after a number, 42 as a status, an empty method, a path without its leading slash, and a
    // campaign whose first day, 5, comes after its last, 1.
    const std::vector<std::vector<std::string>> bad = {
        {"--port"},
        {"--port", "70000"},
        {"--port", "-1"},
        {"--port", "80x"},
        {"--mag-ttl", "0"},
        {"--login-ttl", "soon"},
        {"--fail", "GET:/x"},
        {"--fail", "GET:/x=abc"},
        {"--fail", "GET:/x=42"},
        {"--fail", ":/x=500"},
        {"--slow", "GET:x=100"},
        {"--slow", "GET:/x=-5"},
        {"--malformed", "/x"},
        {"--campaign-days", "5:1"},
        {"--campaign-days", "3"},
        {"--campaign-days", ":4"},
        {"--campaign-days", "-3:x"},
        {"--campaign-days", "1:2:3"},
        {"--verbose"},
        {"stray"},
    };
    for (const auto& arguments : bad) {
        std::string error;
        EXPECT_FALSE(SandboxCommandLine::parse(arguments, error)) << arguments.front();
        EXPECT_FALSE(error.empty());
    }
}

TEST(SandboxCommandLine, FaultFlagKeepsEqualsSignsOfThePath) {
    // The value follows the last "=".
    auto fault = Fault::failureFromFlag("GET:/a=b=404");
    // Cut at the last "=", the flag gives "GET:/a=b" and "404"; cut at the first, the value would
    // be "b=404", which is no number.
    ASSERT_TRUE(fault);
    EXPECT_EQ(fault->path, "/a=b");
    EXPECT_EQ(fault->status, 404);
}

} // namespace sandbox_command_line_tests
