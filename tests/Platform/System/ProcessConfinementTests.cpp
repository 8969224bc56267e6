/*
 * Confines or hides real child processes and checks what the kernel then lets them, or others, do.
 * For confinement, a forked child calls confine(), runs a table of probes in order and sends one
 * errno per probe through a pipe; the parent compares them and then looks at the files itself. The
 * work is done in children because the restrictions would otherwise stay on the test process. For
 * hiding, one process hides and another stays open, and the same reach is tried on both, so that a
 * refusal can be put down to the hiding.
 */
#include "Platform/System/ProcessConfinement.hpp"
#include "tests/support/OtherProcess.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/capability.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/ptrace.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

namespace process_confinement_tests {

using platform::ProcessConfinement;

// One thing a confined process tries: 0 when it worked, else its errno.
struct Probe {
    const char* what;
    std::function<int()> attempt;
    // Probes that judge a condition themselves return EINVAL when it does not hold, so 0 always
    // means the probe got what it asked for.
    int expected;
};

// Call it directly on the result of the system call: errno is read here, and another call in
// between could change it. It takes a long so that the results of raw syscall() fit as well.
int failedWith(long result) { return result < 0 ? errno : 0; }

// Opens, then closes what was opened.
int opened(long fd) {
    // A refused open leaves nothing to close, and its errno is the outcome.
    if (fd < 0) return errno;
    ::close(static_cast<int>(fd));
    return 0;
}

// Each probe's outcome in a child process that confined itself first (the
// first entry: the confinement's own, 0 when it took); empty when the child
// did not report.
std::vector<int> inConfinedChild(const std::vector<Probe>& probes,
                                 const ProcessConfinement::Allowance& allowance = {}) {
    // One pipe carries all outcomes as plain ints, which works because both ends are the same
    // program.
    int report[2];
    if (::pipe(report) != 0) return {};
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(report[0]);
        // errno is picked up at once when confine() reports failure. The probes run even then, and
        // the caller sees the failure in the first entry.
        int outcome = ProcessConfinement::confine(allowance) ? 0 : errno;
        // The pipe was opened before the confinement, so this also relies on writes to descriptors
        // already held staying allowed.
        [[maybe_unused]] auto sent = ::write(report[1], &outcome, sizeof outcome);
        for (const auto& probe : probes) {
            // All probes share this one child, so whatever one of them changes in the process is
            // still in effect for those after it.
            outcome = probe.attempt();
            sent = ::write(report[1], &outcome, sizeof outcome);
        }
        ::_exit(0);
    }
    ::close(report[1]);
    std::vector<int> outcomes;
    // The parent has closed its own write end, so the loop gets end of file once the child exits,
    // however many outcomes it sent. A child killed halfway therefore gives a short list instead
    // of a hang.
    for (int outcome = 0; ::read(report[0], &outcome, sizeof outcome) == sizeof outcome;) outcomes.push_back(outcome);
    ::close(report[0]);
    // The exit status is not looked at; waiting keeps the child from staying behind as a zombie.
    int status = 0;
    ::waitpid(child, &status, 0);
    return outcomes;
}

// Gives the value of one line of the calling process's status, or an empty string when there is no
// such line. Inside a probe "self" is the confined child, so the values are the child's own.
std::string statusField(const std::string& name) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The colon is part of the match, so a longer name with the same beginning is not taken by
        // mistake. The value starts after the tab: for "Seccomp:\t2" the search begins at position
        // 8 and returns "2".
        if (line.rfind(name + ":", 0) == 0) return line.substr(line.find_first_not_of(" \t", name.size() + 1));
    }
    return {};
}

// A confined process keeps reading files, its streams and its threads, and
// cannot write or remove a file, make a socket, run a program, start a
// process or win its limits back. Nothing it was refused happened.
TEST(ProcessConfinement, AConfinedProcessReadsButCannotWriteReachOutOrRunAnything) {
    // The process id in the name keeps test processes running at the same time out of each other's
    // files.
    const auto folder = std::filesystem::temp_directory_path() / ("confinement-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string existing = (folder / "bill.pdf").string();
    const std::string fresh = (folder / "new.txt").string();
    // The temporary stream is closed at the end of this statement, so the content is on file
    // before the child is forked.
    std::ofstream(existing) << "%PDF-1.4";
    // CAP_SETPCAP (a process of root's has it): the bounding set can be emptied.
    const bool couldEmptyBounds = (std::stoull(statusField("CapEff"), nullptr, 16) & (1ull << 8)) != 0;

    // EPERM is expected even where the arguments alone would make the call fail in another way,
    // such as truncating a terminal or passing a null event description. That shows the refusal
    // came before the arguments were looked at. The probes that expect 0 guard the other side: a
    // confinement that refused everything would fail them.
    const std::vector<Probe> probes = {
        {"read a file", [&] { return opened(::open(existing.c_str(), O_RDONLY | O_CLOEXEC)); }, 0},
        {"write to its own stream", [] { return failedWith(::write(STDOUT_FILENO, "", 0)); }, 0},
        {"start a thread",
         [] {
             bool ran = false;
             // join() comes before the flag is read, so the value is settled and the thread no
             // longer uses the local variable.
             std::thread([&] { ran = true; }).join();
             return ran ? 0 : EINVAL;
         },
         0},
        {"gained no privileges and is filtered",
         [] { return statusField("NoNewPrivs") == "1" && statusField("Seccomp") == "2" ? 0 : EINVAL; }, 0},
        {"create a file", [&] { return opened(::open(fresh.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC, 0600)); }, EPERM},
        {"open a file for reading and writing", [&] { return opened(::open(existing.c_str(), O_RDWR)); }, EPERM},
        {"open a file to append", [&] { return opened(::open(existing.c_str(), O_WRONLY | O_APPEND)); }, EPERM},
        {"empty a file", [&] { return opened(::open(existing.c_str(), O_RDONLY | O_TRUNC)); }, EPERM},
#ifdef SYS_open
        {"open for writing by the older call", [&] { return opened(::syscall(SYS_open, existing.c_str(), O_WRONLY)); },
         EPERM},
#endif
        {"open for writing through the C library",
         [&] {
             // "w" would empty the file if it were let through, which the content check at the end
             // of the test would also notice.
             FILE* file = std::fopen(existing.c_str(), "w");
             if (file == nullptr) return errno;
             std::fclose(file);
             return 0;
         },
         EPERM},
        {"remove a file", [&] { return failedWith(::unlink(existing.c_str())); }, EPERM},
        {"rename a file", [&] { return failedWith(::rename(existing.c_str(), fresh.c_str())); }, EPERM},
        {"make a network socket", [] { return opened(::socket(AF_INET, SOCK_STREAM, 0)); }, EPERM},
        {"make a local socket", [] { return opened(::socket(AF_UNIX, SOCK_DGRAM, 0)); }, EPERM},
        {"make a socket pair",
         [] {
             int pair[2];
             if (::socketpair(AF_UNIX, SOCK_STREAM, 0, pair) != 0) return errno;
             ::close(pair[0]);
             ::close(pair[1]);
             return 0;
         },
         EPERM},
        {"run a program",
         [] {
             char program[] = "/bin/true";
             char* arguments[] = {program, nullptr};
             char* environment[] = {nullptr};
             ::execve(program, arguments, environment);
             // execve() returns only when it fails, so reaching this line already means that the
             // program did not start.
             return errno;
         },
         EPERM},
        {"start a process",
         [] {
             const pid_t started = ::fork();
             // Should the fork be let through, the new process must leave at once, or it would go
             // on to run the remaining probes and write to the pipe too.
             if (started == 0) ::_exit(0);
             if (started < 0) return errno;
             ::waitpid(started, nullptr, 0);
             return 0;
         },
         EPERM},
        {"change a file's mode", [&] {
             // Opening for reading is allowed, so the descriptor is good and the outcome below is
             // about changing the mode alone.
             const int fd = ::open(existing.c_str(), O_RDONLY | O_CLOEXEC);
             // The result is stored before close(), which could otherwise overwrite errno.
             const int changed = failedWith(::fchmod(fd, 0666));
             ::close(fd);
             return changed;
         }, EPERM},
        {"empty a file it holds", [] { return failedWith(::ftruncate(STDERR_FILENO, 0)); }, EPERM},
        {"set a file's times", [&] { return failedWith(::utimensat(AT_FDCWD, existing.c_str(), nullptr, 0)); }, EPERM},
        {"start a ring of calls", [] {
             char parameters[120] = {};
             return opened(::syscall(__NR_io_uring_setup, 4, parameters));
         }, EPERM},
        {"signal its parent", [] { return failedWith(::kill(::getppid(), 0)); }, EPERM},
        {"signal itself", [] { return failedWith(::kill(::getpid(), 0)); }, 0},
        {"take its parent's descriptor", [] { return opened(::syscall(SYS_pidfd_open, ::getppid(), 0)); }, EPERM},
        {"trace its parent", [] { return failedWith(::ptrace(PTRACE_SEIZE, ::getppid(), nullptr, nullptr)); }, EPERM},
        {"namespaces of its own", [] { return failedWith(::unshare(CLONE_NEWNS | CLONE_NEWNET)); }, EPERM},
        {"load a module", [] { return failedWith(::syscall(SYS_finit_module, -1, "", 0)); }, EPERM},
        {"count the processor's events", [] { return opened(::syscall(SYS_perf_event_open, nullptr, 0, -1, -1, 0)); }, EPERM},
        {"hold no capability, and none to come where it could give them up",
         [=] {
             // Each set is printed as 16 hexadecimal digits, so a single capability left in any of
             // these four makes the text differ.
             for (const char* set : {"CapInh", "CapPrm", "CapEff", "CapAmb"}) {
                 if (statusField(set) != "0000000000000000") return EINVAL;
             }
             // The condition reads as (not able to empty it, or it is empty) ? 0 : EINVAL. A
             // process without CAP_SETPCAP cannot shrink its bounding set, so there the set is not
             // held against it.
             return !couldEmptyBounds || statusField("CapBnd") == "0000000000000000" ? 0 : EINVAL;
         },
         0},
        {"win its limit of files back",
         [] {
             // Both the soft and the hard limit are asked for, since it is the hard one that a
             // process may not normally raise again.
             const rlimit more{1024, 1024};
             return failedWith(::setrlimit(RLIMIT_NOFILE, &more));
         },
         EPERM},
        {"hold few files",
         [] {
             rlimit files{};
             ::getrlimit(RLIMIT_NOFILE, &files);
             // The hard limit is compared because a process may raise its soft limit up to it at
             // will.
             return files.rlim_max <= ProcessConfinement::kMostOpenFiles ? 0 : EINVAL;
         },
         0},
    };
    const auto outcomes = inConfinedChild(probes);
    // The additional entry is confine()'s own outcome, which is why probe i is found at i + 1
    // below. Without the full count those accesses would run past the end.
    ASSERT_EQ(outcomes.size(), probes.size() + 1) << "the child did not report";
    EXPECT_EQ(outcomes[0], 0) << "confine(): " << std::strerror(outcomes[0]);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(outcomes[i + 1], probes[i].expected)
            << probes[i].what << ": " << (outcomes[i + 1] == 0 ? "it worked" : std::strerror(outcomes[i + 1]));
    }
    // Creating and renaming both aim at this path, so its absence shows that neither took effect,
    // whatever errno was reported.
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // Read by the unconfined parent: the same bytes mean that none of the attempts to write,
    // empty, rename or remove the file got through.
    std::ifstream kept(existing);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "%PDF-1.4");
    std::filesystem::remove_all(folder);
}

// Given the files it may read, a confined process reads them (and what lies
// beneath a folder given) and no other file, where the kernel bounds files;
// where it does not, it says so and the rest holds.
TEST(ProcessConfinement, AProcessGivenItsFilesReadsNoOther) {
    const auto folder = std::filesystem::temp_directory_path() / ("bounds-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder / "given");
    const std::string given = (folder / "bill.pdf").string(), beneath = (folder / "given" / "page.txt").string(),
                      other = (folder / "keychain.txt").string();
    for (const auto& file : {given, beneath, other}) std::ofstream(file) << "x";
    // With no attributes and a size of zero this call makes no ruleset; it asks which Landlock
    // version the kernel supports. The result is negative where Landlock is missing or switched
    // off, and the probes below then expect the reads to work.
    const bool bounded = ::syscall(__NR_landlock_create_ruleset, nullptr, 0, 1U) >= 1;

    // The inner lambda copies the path because it runs long after the parameter it was made from
    // is gone.
    const auto readable = [](const std::string& path) { return [path] { return opened(::open(path.c_str(), O_RDONLY)); }; };
    // Landlock refuses with EACCES, unlike the EPERM expected in the test above, so the errno also
    // tells which of the two mechanisms stepped in.
    const std::vector<Probe> probes = {
        {"read the file given", readable(given), 0},
        {"read a file in the folder given", readable(beneath), 0},
        {"read another file", readable(other), bounded ? EACCES : 0},
        {"read the system's accounts", readable("/etc/passwd"), bounded ? EACCES : 0},
    };
    ProcessConfinement::Allowance allowance;
    // The last path does not exist on purpose: it must neither make confine() fail nor cost the
    // process the other two.
    allowance.readable = {given, (folder / "given").string(), (folder / "not-there").string()};
    const auto outcomes = inConfinedChild(probes, allowance);
    ASSERT_EQ(outcomes.size(), probes.size() + 1) << "the child did not report";
    EXPECT_EQ(outcomes[0], 0) << "confine(): " << std::strerror(outcomes[0]);
    for (std::size_t i = 0; i < probes.size(); ++i) {
        EXPECT_EQ(outcomes[i + 1], probes[i].expected)
            << probes[i].what << ": " << (outcomes[i + 1] == 0 ? "it worked" : std::strerror(outcomes[i + 1]));
    }
    std::filesystem::remove_all(folder);
}

// A process hidden from other processes keeps another process of its user
// (one without any capability, as a person's other programs run) out of its
// memory, its environment and its descriptors; the same reaches an open one.
TEST(ProcessConfinement, AHiddenProcessKeepsItsMemoryAndDescriptorsFromTheUsersOtherProcesses) {
    // fork() copies the address space, so the hidden child holds these bytes at the same address
    // as the test and the pointer is meaningful for both.
    static const char kSecret[] = "session-token";
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t hidden = ::fork();
    // The child asks to be killed when its parent ends, so it does not pause forever if the test
    // process goes away early.
    if (hidden == 0) {
        ::prctl(PR_SET_PDEATHSIG, SIGKILL);
        // The capabilities go first, since the process is meant to stand for an ordinary program
        // of the user. Each step runs only if the one before it worked, and a single byte reports
        // whether all three did.
        const char outcome = testsupport::dropCapabilities() && ProcessConfinement::hideFromOtherProcesses() &&
                                     ProcessConfinement::hiddenFromOtherProcesses()
                                 ? 1
                                 : 0;
        [[maybe_unused]] auto sent = ::write(ready[1], &outcome, 1);
        // It has to stay alive, and stay hidden, while the other process tries to reach it; the
        // test kills it afterwards.
        for (;;) ::pause();
    }
    ::close(ready[1]);
    char hid = 0;
    // This read also sets the order: it returns only after the child has finished hiding. If the
    // child died first, the closed pipe would give 0 here instead of blocking.
    ASSERT_EQ(::read(ready[0], &hid, 1), 1);
    ::close(ready[0]);
    EXPECT_EQ(hid, 1) << "the process could not hide";
    const pid_t open = testsupport::startOpenProcess();
    ASSERT_GT(open, 0);

    // Both reaches are made while their targets are still running, and the results are kept so
    // that the processes can be cleaned up before anything is judged.
    const auto reachedHidden = testsupport::reachFromAnotherProcess(hidden, kSecret);
    const auto reachedOpen = testsupport::reachFromAnotherProcess(open, kSecret);
    ::kill(hidden, SIGKILL);
    ::kill(open, SIGKILL);
    ::waitpid(hidden, nullptr, 0);
    ::waitpid(open, nullptr, 0);

    // Only the environment has a fixed errno; for the other three any failure counts.
    EXPECT_EQ(reachedHidden.environment, EACCES);
    EXPECT_NE(reachedHidden.memory, 0);
    EXPECT_NE(reachedHidden.descriptor, 0);
    EXPECT_NE(reachedHidden.vmRead, 0);
    EXPECT_FALSE(ProcessConfinement::hiddenFromOtherProcesses()) << "only the process that hid is hidden";
    // This is the control case: the same attempt works on an open process, so the refusal above is
    // due to the hiding.
    EXPECT_EQ(reachedOpen.environment, 0) << std::strerror(reachedOpen.environment);
    // Some systems forbid one process to trace another that is not its descendant. Memory,
    // descriptors and vmRead would then fail for the open process too, so they are checked only
    // where tracing is allowed; the environment is not subject to that rule.
    if (testsupport::tracingBetweenProcessesAllowed()) {
        EXPECT_EQ(reachedOpen.memory, 0) << std::strerror(reachedOpen.memory);
        EXPECT_EQ(reachedOpen.descriptor, 0) << std::strerror(reachedOpen.descriptor);
        EXPECT_EQ(reachedOpen.vmRead, 0) << std::strerror(reachedOpen.vmRead);
    }
}

} // namespace process_confinement_tests
