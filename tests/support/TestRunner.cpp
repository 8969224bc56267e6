#include "tests/support/TestRunner.hpp"

#include "Platform/System/UserDefaults.hpp"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

namespace testsupport {
namespace {

namespace fs = std::filesystem;

// Exit code of a child whose test was skipped.
constexpr int kSkippedExit = 77;

bool globMatches(std::string_view pattern, std::string_view name) {
    std::size_t p = 0, n = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || pattern[p] == name[n])) {
            ++p;
            ++n;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*') ++p;
    return p == pattern.size();
}

bool anyMatches(std::string_view patterns, std::string_view name) {
    while (true) {
        const auto colon = patterns.find(':');
        if (globMatches(patterns.substr(0, colon), name)) return true;
        if (colon == std::string_view::npos) return false;
        patterns.remove_prefix(colon + 1);
    }
}

int environmentNumber(const char* name, int fallback) {
    const char* value = std::getenv(name);
    if (value == nullptr || *value == '\0') return fallback;
    char* end = nullptr;
    const long number = std::strtol(value, &end, 10);
    return *end == '\0' && number >= 0 ? static_cast<int>(number) : fallback;
}

// The full names of the tests this invocation runs, in GoogleTest's order.
std::vector<std::string> selectedTests() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const int shards = std::max(1, environmentNumber("GTEST_TOTAL_SHARDS", 1));
    const int shard = environmentNumber("GTEST_SHARD_INDEX", 0);
    std::vector<std::string> names;
    int runnable = 0;
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            const std::string suiteName = info->test_suite_name();
            const std::string testName = info->name();
            const std::string full = suiteName + "." + testName;
            const bool disabled = suiteName.rfind("DISABLED_", 0) == 0 || testName.rfind("DISABLED_", 0) == 0;
            if (!TestRunner::filterMatches(filter, full) || (disabled && !alsoDisabled)) continue;
            if (runnable++ % shards == shard) names.push_back(full);
        }
    }
    return names;
}

fs::path makeContainer() {
    std::string pattern = (fs::temp_directory_path() / "veltro-test-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) return {};
    return pattern;
}

void removeContainer(const fs::path& dir) {
    if (dir.empty()) return;
    std::error_code ec;
    fs::remove_all(dir, ec);
}

// In the child: failures as GoogleTest prints them, nothing for passing checks;
// the parent prints one status line per test.
class FailurePrinter : public ::testing::EmptyTestEventListener {
public:
    bool skipped = false;

    void OnTestPartResult(const ::testing::TestPartResult& result) override {
        if (result.skipped()) {
            skipped = true;
            if (result.message() != nullptr && *result.message() != '\0') {
                std::printf("Skipped: %s\n", result.message());
            }
            return;
        }
        if (result.passed()) return;
        std::printf("%s:%d: Failure\n%s\n", result.file_name() ? result.file_name() : "unknown file",
                    result.line_number(), result.message());
        std::fflush(stdout);
    }
};

std::vector<std::function<void()>>& preparations() {
    static std::vector<std::function<void()>> work;
    return work;
}

// The exit status of this process once it ran its one test; -1 in the runner.
int finishedTestStatus = -1;

// The last step of a test's process, once exit() has run the program's own
// destructors and exit handlers: the leak check, then the end. What exit()
// would still do after this point (the address sanitizer unregistering each of
// the program's globals, writing to its shadow of tens of megabytes of static
// data, and the libraries' finalisers) checks nothing and costs every test
// several milliseconds. Runs before the sanitizer's own destructors (priority
// 101 runs before its 99).
__attribute__((destructor(101))) void endFinishedTest() {
    if (finishedTestStatus < 0) return;
#if defined(__SANITIZE_ADDRESS__)
    // Exits with the sanitizer's exit code when something leaked.
    __lsan_do_leak_check();
#endif
    std::fflush(nullptr);
    ::_exit(finishedTestStatus);
}

// Whether this process runs no other thread than the calling one.
bool singleThreaded() {
    DIR* tasks = ::opendir("/proc/self/task");
    if (tasks == nullptr) return false;
    int count = 0;
    while (const dirent* entry = ::readdir(tasks)) {
        if (entry->d_name[0] != '.') ++count;
    }
    ::closedir(tasks);
    return count == 1;
}

// A child for the next test. With no other thread in the runner nothing can
// hold a lock at the fork, so the fork handlers are skipped (_Fork): the
// address sanitizer's handler locks and unlocks each bucket of its stack
// depot, which copies megabytes of pages in both processes on every fork.
pid_t forkForTest() {
    return singleThreaded() ? ::_Fork() : ::fork();
}

[[noreturn]] void runChild(const std::string& name, const fs::path& container) {
    ::setenv("VELTRO_HOME", container.c_str(), 1);
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
    GTEST_FLAG_SET(filter, name);
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    auto* printer = new FailurePrinter;
    listeners.Append(printer);
    const int rc = RUN_ALL_TESTS();
    const bool skipped = printer->skipped;
    std::fflush(stdout);
    std::fflush(stderr);
    finishedTestStatus = rc == 0 && skipped ? kSkippedExit : rc;
    std::exit(finishedTestStatus);
}

enum class Outcome { passed, skipped, failed, crashed, timedOut };

struct Finished {
    Outcome outcome = Outcome::failed;
    int detail = 0;  // exit code or signal
};

// Waits for `pid` until `limit` has passed (SIGCHLD is blocked by the caller).
Finished await(pid_t pid, std::chrono::seconds limit) {
    sigset_t childSignals;
    sigemptyset(&childSignals);
    sigaddset(&childSignals, SIGCHLD);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        const pid_t done = ::waitpid(pid, &status, WNOHANG);
        if (done == pid) break;
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            ::kill(pid, SIGKILL);
            ::waitpid(pid, &status, 0);
            return {Outcome::timedOut, static_cast<int>(limit.count())};
        }
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(left);
        const auto nanos = std::chrono::duration_cast<std::chrono::nanoseconds>(left - seconds);
        timespec wait{static_cast<time_t>(seconds.count()), static_cast<long>(nanos.count())};
        ::sigtimedwait(&childSignals, nullptr, &wait);
    }
    if (WIFSIGNALED(status)) return {Outcome::crashed, WTERMSIG(status)};
    const int code = WEXITSTATUS(status);
    if (code == 0) return {Outcome::passed, 0};
    if (code == kSkippedExit) return {Outcome::skipped, 0};
    return {Outcome::failed, code};
}

std::string describe(const Finished& finished) {
    switch (finished.outcome) {
        case Outcome::passed: return "[       OK ]";
        case Outcome::skipped: return "[  SKIPPED ]";
        case Outcome::failed: return "[  FAILED  ]";
        case Outcome::crashed: return "[  CRASHED ]";
        case Outcome::timedOut: return "[ TIMEOUT  ]";
    }
    return "";
}

std::string reason(const Finished& finished) {
    switch (finished.outcome) {
        case Outcome::failed: return "exit code " + std::to_string(finished.detail);
        case Outcome::crashed: return std::string("signal ") + ::strsignal(finished.detail);
        case Outcome::timedOut: return "no result after " + std::to_string(finished.detail) + " s";
        default: return "";
    }
}

} // namespace

bool TestRunner::wanted(int argc, char** argv) {
    const char* fork = std::getenv("VELTRO_TEST_FORK");
    if (fork != nullptr && std::string_view(fork) == "0") return false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg.rfind("--gtest_list_tests", 0) == 0 || arg.rfind("--gtest_internal_run_death_test", 0) == 0 ||
            arg.rfind("--help", 0) == 0 || arg.rfind("--gtest_help", 0) == 0) {
            return false;
        }
    }
    return true;
}

bool TestRunner::prepareBeforeForking(std::function<void()> work) {
    preparations().push_back(std::move(work));
    return true;
}

bool TestRunner::filterMatches(const std::string& filter, const std::string& fullName) {
    const auto dash = filter.find('-');
    std::string_view positive = std::string_view(filter).substr(0, dash);
    const std::string_view negative =
        dash == std::string::npos ? std::string_view() : std::string_view(filter).substr(dash + 1);
    if (positive.empty()) positive = "*";
    return anyMatches(positive, fullName) && (negative.empty() || !anyMatches(negative, fullName));
}

int TestRunner::runInProcess() {
    const fs::path container = makeContainer();
    if (!container.empty()) ::setenv("VELTRO_HOME", container.c_str(), 1);
    const int rc = RUN_ALL_TESTS();
    // Write pending user defaults now, so that the write at exit does not
    // bring the folder back after it is removed.
    platform::UserDefaults::synchronizeAll();
    removeContainer(container);
    return rc;
}

int TestRunner::runIsolated() {
    const auto tests = selectedTests();
    const auto limit = std::chrono::seconds(std::max(1, environmentNumber("VELTRO_TEST_TIMEOUT", 120)));
    if (!tests.empty()) {
        for (const auto& work : preparations()) work();
    }

    // SIGCHLD stays blocked so that await() can wait for it with a deadline.
    sigset_t childSignals, previous;
    sigemptyset(&childSignals);
    sigaddset(&childSignals, SIGCHLD);
    ::sigprocmask(SIG_BLOCK, &childSignals, &previous);

    int passed = 0, skipped = 0;
    std::vector<std::string> failures;
    const auto started = std::chrono::steady_clock::now();
    for (const auto& name : tests) {
        const fs::path container = makeContainer();
        std::fflush(stdout);
        std::fflush(stderr);
        const auto testStarted = std::chrono::steady_clock::now();
        const pid_t pid = forkForTest();
        if (pid == 0) {
            ::sigprocmask(SIG_SETMASK, &previous, nullptr);
            runChild(name, container);
        }
        Finished finished;
        if (pid < 0) {
            finished = {Outcome::failed, errno};
        } else {
            finished = await(pid, limit);
        }
        removeContainer(container);
        const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                              testStarted);
        std::printf("%s %s (%lld ms)%s%s\n", describe(finished).c_str(), name.c_str(),
                    static_cast<long long>(ms.count()), finished.outcome == Outcome::passed ||
                                                                finished.outcome == Outcome::skipped
                                                            ? ""
                                                            : ": ",
                    reason(finished).c_str());
        switch (finished.outcome) {
            case Outcome::passed: ++passed; break;
            case Outcome::skipped: ++skipped; break;
            default: failures.push_back(name + " (" + reason(finished) + ")"); break;
        }
    }
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);

    const auto seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("[==========] %zu tests, each in its own process (%.1f s)\n", tests.size(), seconds);
    for (const auto& failure : failures) std::printf("[  FAILED  ] %s\n", failure.c_str());
    std::printf("%d passed, %zu failed, %d skipped\n", passed, failures.size(), skipped);
    std::fflush(stdout);
    return failures.empty() ? 0 : 1;
}

} // namespace testsupport
