#include "tests/support/TestRunner.hpp"

#include "Platform/System/UserDefaults.hpp"

#include <gtest/gtest.h>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string_view>
#include <thread>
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

// A set-up several tests share, and how a test names it.
struct Sharing {
    std::function<std::string(const std::string&)> keyOf;
    std::function<void(const std::string&)> prepare;
};

std::vector<Sharing>& sharings() {
    static std::vector<Sharing> registered;
    return registered;
}

// A test this invocation runs and the set-up it shares (`sharing` -1: none).
struct Selected {
    std::string name;
    int sharing = -1;
    std::string key;
};

Selected withSharedSetUp(std::string fullName) {
    Selected selected{std::move(fullName), -1, {}};
    for (std::size_t i = 0; i < sharings().size(); ++i) {
        std::string key = sharings()[i].keyOf(selected.name);
        if (key.empty()) continue;
        selected.sharing = static_cast<int>(i);
        selected.key = std::move(key);
        break;
    }
    return selected;
}

// The tests this invocation runs, in GoogleTest's order. A shard takes every
// n-th unit, a unit being a test or all tests of one shared set-up, so that
// the shards together run each test once and a set-up's tests in one shard.
std::vector<Selected> selectedTests() {
    const auto* unit = ::testing::UnitTest::GetInstance();
    const std::string filter = GTEST_FLAG_GET(filter);
    const bool alsoDisabled = GTEST_FLAG_GET(also_run_disabled_tests);
    const int shards = std::max(1, environmentNumber("GTEST_TOTAL_SHARDS", 1));
    const int shard = environmentNumber("GTEST_SHARD_INDEX", 0);
    std::vector<Selected> tests;
    std::map<std::pair<int, std::string>, int> unitOfSetUp;
    int units = 0;
    for (int s = 0; s < unit->total_test_suite_count(); ++s) {
        const auto* suite = unit->GetTestSuite(s);
        for (int t = 0; t < suite->total_test_count(); ++t) {
            const auto* info = suite->GetTestInfo(t);
            const std::string suiteName = info->test_suite_name();
            const std::string testName = info->name();
            const std::string full = suiteName + "." + testName;
            const bool disabled = suiteName.rfind("DISABLED_", 0) == 0 || testName.rfind("DISABLED_", 0) == 0;
            if (!TestRunner::filterMatches(filter, full) || (disabled && !alsoDisabled)) continue;
            Selected selected = withSharedSetUp(full);
            int index = units;
            if (selected.sharing < 0) {
                ++units;
            } else {
                const auto [known, fresh] = unitOfSetUp.try_emplace({selected.sharing, selected.key}, units);
                if (fresh) ++units;
                index = known->second;
            }
            if (index % shards == shard) tests.push_back(std::move(selected));
        }
    }
    return tests;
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

// The names of this process's threads but the calling one, for a message.
std::string otherThreadNames() {
    std::string names;
    std::error_code ec;
    const std::string self = std::to_string(::gettid());
    for (const auto& task : fs::directory_iterator("/proc/self/task", ec)) {
        if (task.path().filename() == self) continue;
        std::ifstream comm(task.path() / "comm");
        std::string name;
        std::getline(comm, name);
        names += (names.empty() ? "" : ", ") + name;
    }
    return names;
}

// A child for the next test. With no other thread in the runner nothing can
// hold a lock at the fork, so the fork handlers are skipped (_Fork): the
// address sanitizer's handler locks and unlocks each bucket of its stack
// depot, which copies megabytes of pages in both processes on every fork.
pid_t forkForTest() {
    return singleThreaded() ? ::_Fork() : ::fork();
}

[[noreturn]] void runChild(const std::string& name, const fs::path& container) {
    // The test's process leads a process group of its own: what it starts
    // stays in the group (unless it asks for another), and the group is ended
    // with the test, whichever way the test ends (await).
    ::setpgid(0, 0);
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
    Finished() = default;
    Finished(Outcome outcome, int detail, std::string note = {})
        : outcome(outcome), detail(detail), note(std::move(note)) {}

    Outcome outcome = Outcome::failed;
    int detail = 0;    // exit code or signal
    std::string note;  // why, when the test's shared set-up failed it
};

// Ends the test's process `pid` and whatever it left in its process group,
// then collects its status. The process has ended or is made to end, and is
// not collected yet: its number still names its group, which no other
// process can have taken.
int endWithItsGroup(pid_t pid) {
    ::kill(-pid, SIGKILL);
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    return status;
}

// Waits for `pid` until `limit` has passed (SIGCHLD is blocked by the caller);
// then, however the test ended, what it started ends too.
Finished await(pid_t pid, std::chrono::seconds limit) {
    sigset_t childSignals;
    sigemptyset(&childSignals);
    sigaddset(&childSignals, SIGCHLD);
    const auto deadline = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (true) {
        siginfo_t ended{};
        if (::waitid(P_PID, static_cast<id_t>(pid), &ended, WEXITED | WNOHANG | WNOWAIT) == 0 && ended.si_pid == pid) {
            status = endWithItsGroup(pid);
            break;
        }
        const auto left = deadline - std::chrono::steady_clock::now();
        if (left <= std::chrono::steady_clock::duration::zero()) {
            endWithItsGroup(pid);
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
    if (!finished.note.empty()) return finished.note;
    switch (finished.outcome) {
        case Outcome::failed: return "exit code " + std::to_string(finished.detail);
        case Outcome::crashed: return std::string("signal ") + ::strsignal(finished.detail);
        case Outcome::timedOut: return "no result after " + std::to_string(finished.detail) + " s";
        default: return "";
    }
}


// The first failure GoogleTest recorded outside any test (a shared set-up's), or "".
std::string failureOutsideTests() {
    const auto& recorded = ::testing::UnitTest::GetInstance()->ad_hoc_test_result();
    for (int i = 0; i < recorded.total_part_count(); ++i) {
        const auto& result = recorded.GetTestPartResult(i);
        if (!result.failed()) continue;
        std::string message = result.message() != nullptr ? result.message() : "";
        return std::string(result.file_name() ? result.file_name() : "unknown file") + ":" +
               std::to_string(result.line_number()) + ": " + message.substr(0, message.find('\n'));
    }
    return {};
}

// A file under `container` this process holds open or mapped, or "".
std::string heldFileIn(const fs::path& container) {
    std::error_code ec;
    const std::string inside = fs::weakly_canonical(container, ec).string() + "/";
    for (const auto& entry : fs::directory_iterator("/proc/self/fd", ec)) {
        const auto target = fs::read_symlink(entry.path(), ec);
        if (!ec && target.string().rfind(inside, 0) == 0) return target.string();
    }
    std::ifstream maps("/proc/self/maps");
    for (std::string line; std::getline(maps, line);) {
        const auto at = line.find(inside);
        if (at != std::string::npos) return line.substr(at);
    }
    return {};
}

// Makes `to` hold exactly what `from` holds.
bool copyContents(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(to, ec)) fs::remove_all(entry.path(), ec);
    if (ec) return false;
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::copy_symlinks, ec);
    return !ec;
}

void writeAll(int fd, const std::string& text) {
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return;
        written += static_cast<std::size_t>(n);
    }
}

long long millisecondsSince(std::chrono::steady_clock::time_point started) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - started).count();
}

// The process of a shared set-up: prepares once, then forks each test from
// that state, one after another, with the container restored to what the
// set-up left before each. Tells the runner through `report` one line per
// test ("<index> <outcome> <detail> <ms> <why>") after a line "+" once it
// is prepared; or one line "!<why>" when the set-up failed, or "~<why>" when
// what it made cannot be shared by forks (a thread, which a fork does not
// copy; a file of the container held open, whose offset the forks would
// share): the runner then runs each test alone.
[[noreturn]] void runSharedSetUp(const std::vector<std::string>& names, const Sharing& sharing, const std::string& key,
                                 const fs::path& container, const fs::path& prepared, std::chrono::seconds limit,
                                 const sigset_t& previous, int report) {
    ::setenv("VELTRO_HOME", container.c_str(), 1);
    ::unsetenv("GTEST_TOTAL_SHARDS");
    ::unsetenv("GTEST_SHARD_INDEX");
    auto& listeners = ::testing::UnitTest::GetInstance()->listeners();
    delete listeners.Release(listeners.default_result_printer());
    auto* printer = new FailurePrinter;
    listeners.Append(printer);
    std::string refusal;
    try {
        sharing.prepare(key);
    } catch (const std::exception& error) {
        refusal = std::string("the shared set-up threw: ") + error.what();
    }
    std::fflush(stdout);
    delete listeners.Release(printer);
    if (refusal.empty()) {
        if (auto failure = failureOutsideTests(); !failure.empty()) refusal = "the shared set-up failed: " + failure;
    }
    if (!refusal.empty()) {
        writeAll(report, "!" + refusal + "\n");
        std::fflush(nullptr);
        ::_exit(1);
    }
    // A state forks cannot share: the tests make it each for itself.
    std::string unshareable;
    if (!singleThreaded()) unshareable = "the shared set-up left a thread running (" + otherThreadNames() + ")";
    if (unshareable.empty()) {
        if (auto held = heldFileIn(container); !held.empty()) unshareable = "the shared set-up holds " + held + " open";
    }
    if (unshareable.empty() && !copyContents(container, prepared)) unshareable = "the shared set-up's container could not be kept";
    if (!unshareable.empty()) {
        writeAll(report, "~" + unshareable + "\n");
        std::fflush(nullptr);
        ::_exit(0);
    }
    writeAll(report, "+\n");
    for (std::size_t i = 0; i < names.size(); ++i) {
        const auto started = std::chrono::steady_clock::now();
        Finished finished;
        if (i > 0 && !copyContents(prepared, container)) {
            finished = {Outcome::failed, 0, "its container could not be brought back to the shared set-up's"};
        } else {
            std::fflush(stdout);
            std::fflush(stderr);
            const pid_t pid = forkForTest();
            if (pid == 0) {
                ::close(report);
                // Ends with this process should the runner end it.
                ::prctl(PR_SET_PDEATHSIG, SIGKILL);
                ::sigprocmask(SIG_SETMASK, &previous, nullptr);
                runChild(names[i], container);
            }
            finished = pid < 0 ? Finished{Outcome::failed, errno} : await(pid, limit);
        }
        const auto ms = millisecondsSince(started);
        writeAll(report, std::to_string(i) + " " + std::to_string(static_cast<int>(finished.outcome)) + " " +
                             std::to_string(finished.detail) + " " + std::to_string(ms) + " " + finished.note + "\n");
    }
    std::fflush(nullptr);
    ::_exit(0);
}

using Record = std::function<void(const std::string& name, const Finished& finished, long long ms)>;

Finished runAlone(const std::string& name, std::chrono::seconds limit, const sigset_t& previous) {
    const fs::path container = makeContainer();
    std::fflush(stdout);
    std::fflush(stderr);
    const pid_t pid = forkForTest();
    if (pid == 0) {
        // Ends with the runner should the runner be ended: the test's process leaves its group.
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        ::sigprocmask(SIG_SETMASK, &previous, nullptr);
        runChild(name, container);
    }
    const Finished finished = pid < 0 ? Finished{Outcome::failed, errno} : await(pid, limit);
    removeContainer(container);
    return finished;
}

// Runs the test alone and records it with its time.
void recordAlone(const std::string& name, std::chrono::seconds limit, const sigset_t& previous, const Record& record) {
    const auto started = std::chrono::steady_clock::now();
    const Finished finished = runAlone(name, limit, previous);
    record(name, finished, millisecondsSince(started));
}

// Runs tests of one shared set-up in a process forked for them and records
// each as its process ends; those the set-up's process never ran fail with its reason.
void runShared(const std::vector<std::string>& names, const Sharing& sharing, const std::string& key,
               std::chrono::seconds limit, const sigset_t& previous, const Record& record) {
    const fs::path container = makeContainer();
    const fs::path prepared = makeContainer();
    std::vector<bool> reported(names.size(), false);
    auto started = std::chrono::steady_clock::now();
    int pipeEnds[2] = {-1, -1};
    pid_t pid = -1;
    if (::pipe2(pipeEnds, O_CLOEXEC) == 0) {
        std::fflush(stdout);
        std::fflush(stderr);
        pid = forkForTest();
        if (pid == 0) {
            ::close(pipeEnds[0]);
            runSharedSetUp(names, sharing, key, container, prepared, limit, previous, pipeEnds[1]);
        }
        ::close(pipeEnds[1]);
    }
    Finished end{Outcome::failed, errno, std::string("the shared set-up's process could not start: ") + ::strerror(errno)};
    std::string unshared;
    if (pid > 0) {
        std::string refusal, unshareable, pending;
        bool timedOut = false;
        // The set-up has a test's time; each test after it has the limit the
        // set-up's process holds it to, and twice that here as a backstop.
        auto deadline = started + limit;
        while (true) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
            if (left.count() <= 0) {
                timedOut = true;
                break;
            }
            pollfd wait{pipeEnds[0], POLLIN, 0};
            const int ready = ::poll(&wait, 1, static_cast<int>(left.count()));
            if (ready < 0 && errno == EINTR) continue;
            if (ready <= 0) continue;
            char buffer[512];
            const ssize_t n = ::read(pipeEnds[0], buffer, sizeof buffer);
            if (n < 0 && errno == EINTR) continue;
            if (n <= 0) break;
            pending.append(buffer, static_cast<std::size_t>(n));
            for (auto eol = pending.find('\n'); eol != std::string::npos; eol = pending.find('\n')) {
                const std::string line = pending.substr(0, eol);
                pending.erase(0, eol + 1);
                if (!line.empty() && line[0] == '!') {
                    refusal = line.substr(1);
                    continue;
                }
                if (!line.empty() && line[0] == '~') {
                    unshareable = line.substr(1);
                    continue;
                }
                if (line == "+") {
                    deadline = std::chrono::steady_clock::now() + 2 * limit;
                    continue;
                }
                std::size_t index = 0;
                int outcome = 0, detail = 0, read = 0;
                long long ms = 0;
                if (std::sscanf(line.c_str(), "%zu %d %d %lld %n", &index, &outcome, &detail, &ms, &read) < 4 ||
                    index >= names.size()) {
                    continue;
                }
                reported[index] = true;
                record(names[index], {static_cast<Outcome>(outcome), detail, line.substr(static_cast<std::size_t>(read))}, ms);
                started = std::chrono::steady_clock::now();
                deadline = started + 2 * limit;
            }
        }
        int status = 0;
        if (timedOut) ::kill(pid, SIGKILL);
        ::waitpid(pid, &status, 0);
        unshared = unshareable;
        if (!refusal.empty()) {
            end = {Outcome::failed, 0, refusal};
        } else if (timedOut) {
            end = {Outcome::timedOut, 0,
                   "the shared set-up's process gave no result after " +
                       std::to_string(std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now() - started).count()) +
                       " s"};
        } else if (WIFSIGNALED(status)) {
            end = {Outcome::crashed, WTERMSIG(status),
                   std::string("the shared set-up's process ended on signal ") + ::strsignal(WTERMSIG(status))};
        } else {
            end = {Outcome::failed, WEXITSTATUS(status),
                   "the shared set-up's process ended with exit code " + std::to_string(WEXITSTATUS(status))};
        }
    }
    if (pipeEnds[0] >= 0) ::close(pipeEnds[0]);
    if (!unshared.empty()) {
        std::printf("%s: each of its %zu tests runs alone\n", unshared.c_str(), names.size());
        for (const auto& name : names) recordAlone(name, limit, previous, record);
    } else {
        const auto ms = millisecondsSince(started);
        for (std::size_t i = 0; i < names.size(); ++i) {
            if (!reported[i]) record(names[i], end, ms);
        }
    }
    removeContainer(container);
    removeContainer(prepared);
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

bool TestRunner::shareSetUp(std::function<std::string(const std::string& fullName)> keyOf,
                            std::function<void(const std::string& key)> prepare) {
    sharings().push_back({std::move(keyOf), std::move(prepare)});
    return true;
}

bool TestRunner::awaitSingleThreaded(std::chrono::milliseconds limit) {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!singleThreaded()) {
        if (std::chrono::steady_clock::now() >= deadline) return false;
        // A short nap rather than a spin: on a busy machine the threads
        // leaving need the processor this would take.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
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
    const Record record = [&](const std::string& name, const Finished& finished, long long ms) {
        std::printf("%s %s (%lld ms)%s%s\n", describe(finished).c_str(), name.c_str(), ms,
                    finished.outcome == Outcome::passed || finished.outcome == Outcome::skipped ? "" : ": ",
                    reason(finished).c_str());
        std::fflush(stdout);
        switch (finished.outcome) {
            case Outcome::passed: ++passed; break;
            case Outcome::skipped: ++skipped; break;
            default: failures.push_back(name + " (" + reason(finished) + ")"); break;
        }
    };
    // The tests of each shared set-up, run together where the first of them comes.
    std::map<std::pair<int, std::string>, std::vector<std::string>> sharers;
    for (const auto& test : tests) {
        if (test.sharing >= 0) sharers[{test.sharing, test.key}].push_back(test.name);
    }
    const auto started = std::chrono::steady_clock::now();
    for (const auto& test : tests) {
        if (test.sharing >= 0) {
            auto& group = sharers[{test.sharing, test.key}];
            if (group.empty()) continue;  // run with the first of them
            if (group.size() > 1) {
                runShared(group, sharings()[static_cast<std::size_t>(test.sharing)], test.key, limit, previous, record);
                group.clear();
                continue;
            }
            group.clear();
        }
        recordAlone(test.name, limit, previous, record);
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
