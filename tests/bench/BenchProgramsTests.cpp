// The benchmark programs run as a person runs them, each in a temporary folder
// of the test's own.

#include "tests/PlatformQt/ChildProgram.hpp"

#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace bench_programs_tests {

using namespace std::chrono_literals;

// An empty folder for a program's temporary files; removed with the fixture.
class BenchProgramTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto pattern = (std::filesystem::temp_directory_path() / "veltro-bench-test-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        temp = pattern;
    }
    void TearDown() override {
        std::error_code ignored;
        std::filesystem::remove_all(temp, ignored);
    }

    qttest::ChildRun run(const char* program, std::vector<std::string> arguments,
                         std::map<std::string, std::optional<std::string>> environment = {},
                         std::chrono::seconds deadline = 100s) {
        environment["TMPDIR"] = temp.string();
        return qttest::runProgram(program, environment, deadline, std::move(arguments));
    }

    // The lines of the report naming the benchmark (one per run or repetition).
    static int reportLines(const std::string& out, const std::string& name) {
        int lines = 0;
        for (std::size_t at = out.find(name + " "); at != std::string::npos; at = out.find(name + " ", at + 1)) {
            if (at == 0 || out[at - 1] == '\n') ++lines;
        }
        return lines;
    }

    std::filesystem::path temp;
};

// A request the connection manager refuses to send (the machine has no network
// interface) fails the benchmark instead of being timed as a short exchange,
// and the program with it.
TEST_F(BenchProgramTest, AFailedRequestFailsThePipelineBenchmark) {
    struct Case {
        const char* reachability;
        bool fails;
    };
    for (const Case& c : {Case{"none", true}, Case{"wifi", false}}) {
        SCOPED_TRACE(c.reachability);
        const auto result = run(VELTRO_BENCH, {"--benchmark_filter=BM_ConnectionManagerVersusFakeTransport",
                                               "--benchmark_min_time=0.05"},
                                {{"VELTRO_REACHABILITY", c.reachability}});
        ASSERT_TRUE(result.ended) << result.out << result.err;
        EXPECT_EQ(result.out.find("ERROR OCCURRED") != std::string::npos, c.fails) << result.out;
        EXPECT_EQ(result.out.find("ratio=") != std::string::npos, !c.fails) << result.out;
        // A run that timed nothing ends as a failure, naming the benchmark.
        EXPECT_EQ(result.status, c.fails ? 1 : 0) << result.out << result.err;
        EXPECT_EQ(result.err.find("FAILED BM_ConnectionManagerVersusFakeTransport") != std::string::npos, c.fails)
            << result.err;
    }
}

// A run keeps its files in a folder of its own: the folder an earlier program
// kept under the same name is left alone, and the run leaves nothing behind.
TEST_F(BenchProgramTest, ARunKeepsItsFilesInAFolderOfItsOwn) {
    const auto other = temp / "veltro-bench-cache";
    std::filesystem::create_directories(other);
    std::ofstream(other / "in-use") << "another run's file";

    const auto result = run(VELTRO_BENCH, {"--benchmark_filter=BM_DiskCacheHitVersusPlainRead/2048",
                                           "--benchmark_min_time=0.05"});
    ASSERT_TRUE(result.ended) << result.out << result.err;
    EXPECT_EQ(result.out.find("ERROR OCCURRED"), std::string::npos) << result.out;
    EXPECT_EQ(reportLines(result.out, "BM_DiskCacheHitVersusPlainRead/2048"), 1) << result.out;
    EXPECT_TRUE(std::filesystem::exists(other / "in-use"));
    std::vector<std::string> left;
    for (const auto& entry : std::filesystem::directory_iterator(temp)) left.push_back(entry.path().filename());
    EXPECT_EQ(left, std::vector<std::string>{"veltro-bench-cache"}) << "the run removed its own folder";
}

// The queue of network-problem reports keeps its user defaults in the run's
// own folder, and the benchmark runs there.
TEST_F(BenchProgramTest, TheSubmitQueueBenchmarkRunsInTheRunFolder) {
    const auto result = run(VELTRO_BENCH, {"--benchmark_filter=BM_SubmitQueueQueueAndSendVersusOneAtATime/100$",
                                           "--benchmark_min_time=0.01"});
    ASSERT_TRUE(result.ended) << result.out << result.err;
    EXPECT_EQ(result.status, 0) << result.out << result.err;
    EXPECT_EQ(result.out.find("ERROR OCCURRED"), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("ratio="), std::string::npos) << result.out;
    EXPECT_NE(result.out.find("requests_per_report=1"), std::string::npos) << result.out;
}

// Each repetition of the launch benchmark launches from nothing again.
TEST_F(BenchProgramTest, TheLaunchBenchmarkRepeats) {
    const auto result = run(VELTRO_LAUNCH_BENCH, {"--benchmark_repetitions=2", "--benchmark_filter=/offscreen/"}, {}, 110s);
    ASSERT_TRUE(result.ended) << result.out << result.err;
    EXPECT_EQ(result.out.find("ERROR OCCURRED"), std::string::npos) << result.out;
    EXPECT_EQ(reportLines(result.out, "BM_ColdLaunchToTheTabBarVersusABareWindow/offscreen/iterations:5"), 2)
        << result.out;
    EXPECT_NE(result.out.find("ours_rss_mb="), std::string::npos) << result.out;
}

} // namespace bench_programs_tests
