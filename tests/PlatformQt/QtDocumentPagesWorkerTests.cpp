#include "PdfDocuments.hpp"
#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/System/AppContainer.hpp"
#include "Platform/System/ProcessConfinement.hpp"
#include "Platform/System/SystemLog.hpp"
#include "tests/support/OtherProcess.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <arpa/inet.h>
#include <fcntl.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <netinet/in.h>
#include <poll.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
using namespace std::chrono_literals;

namespace qt_document_pages_worker_tests {

std::string procFile(pid_t pid, const std::string& name) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string field(const std::string& text, const std::string& name) {
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(name, 0) == 0) return line.substr(name.size());
    }
    return {};
}

// A process that is gone, or ended and not yet reaped.
bool ended(pid_t pid) {
    const auto stat = procFile(pid, "stat");
    if (stat.empty()) return true;
    const auto state = stat.find(") ");
    return state != std::string::npos && (stat[state + 2] == 'Z' || stat[state + 2] == 'X');
}

class QtDocumentPagesWorkerTest : public qttest::QtWindowTest {
protected:
    void SetUp() override {
        qttest::QtWindowTest::SetUp();
        file = qttest::writePdf(AppContainer::root() / "bill.pdf", qttest::pdfDocument(2, 612, 792));
    }
    // A worker that has read the document, and its process.
    pid_t startReading(QtDocumentPagesWorker& worker) {
        bool read = false;
        worker.onRead = [&](int, const std::vector<QSizeF>&) { read = true; };
        EXPECT_TRUE(worker.start(QString::fromStdString(file.string()), 500));
        EXPECT_TRUE(qttest::waitInWindow([&] { return read; }, 20s).done) << "the document was not read";
        worker.onRead = nullptr;
        const auto running = qttest::documentWorkerProcesses();
        EXPECT_EQ(running.size(), 1u);
        return running.empty() ? -1 : running.front();
    }

    // The worker draws the document's first page.
    void expectDrawn(QtDocumentPagesWorker& worker) {
        QImage drawn;
        worker.onDrawn = [&](int, const QImage& image) { drawn = image; };
        ASSERT_TRUE(worker.draw(0, QSize(306, 396)));
        EXPECT_TRUE(qttest::waitInWindow([&] { return !drawn.isNull(); }, 20s).done) << "the page was not drawn";
        EXPECT_EQ(drawn.size(), QSize(306, 396));
        worker.onDrawn = nullptr;
    }

    std::filesystem::path file;
};

// The words of the first pages are read with the document, page by page in
// their order, each page's within its bound and all within theirs, cut at a
// character; pages past the first ones are read without them.
TEST_F(QtDocumentPagesWorkerTest, TheFirstPagesWordsAreReadWithTheDocumentWithinTheirBounds) {
    const auto textsOf = [&](const std::vector<std::string>& pages) {
        qttest::writePdf(file, qttest::pdfTextPages(pages));
        QtDocumentPagesWorker worker;
        bool read = false;
        worker.onRead = [&](int, const std::vector<QSizeF>&) { read = true; };
        EXPECT_TRUE(worker.start(QString::fromStdString(file.string()), 500));
        EXPECT_TRUE(qttest::waitInWindow([&] { return read; }, 20s).done) << "the document was not read";
        return worker.texts();
    };
    using Worker = QtDocumentPagesWorker;

    const auto bill = textsOf({"Amount due $182.45", "Pay by January 12", ""});
    ASSERT_EQ(bill.size(), 3u);
    EXPECT_TRUE(bill[0].contains("Amount due $182.45")) << bill[0].toStdString();
    EXPECT_TRUE(bill[1].contains("Pay by January 12")) << bill[1].toStdString();
    EXPECT_EQ(bill[2].trimmed(), QString());

    // 24,000 accented letters, two bytes each in UTF-8.
    const auto accented = textsOf({std::string(24000, '\xe9')});
    ASSERT_EQ(accented.size(), 1u);
    const QByteArray bytes = accented[0].toUtf8();
    EXPECT_LE(static_cast<std::size_t>(bytes.size()), Worker::kMostPageTextBytes);
    EXPECT_GT(static_cast<std::size_t>(bytes.size()), Worker::kMostPageTextBytes - 8) << "cut far short of its bound";
    EXPECT_FALSE(accented[0].contains(QChar::ReplacementCharacter)) << "cut inside a character";
    EXPECT_EQ(accented[0].simplified().remove(' ').count(QChar(0xe9)), accented[0].simplified().remove(' ').size());

    // Pages of 12,000 letters each (with their line ends, under 12,500 bytes),
    // a letter of its own for each page: the
    // first pages are read whole, the one at the whole bound cut, those
    // after it without words, and only the first pages at all.
    std::vector<std::string> many;
    const auto letterOf = [](std::size_t page) { return static_cast<char>('a' + page % 26); };
    for (std::size_t page = 0; page < Worker::kMostTextPages + 5; ++page) many.push_back(std::string(12000, letterOf(page)));
    const auto first = textsOf(many);
    ASSERT_EQ(first.size(), static_cast<std::size_t>(Worker::kMostTextPages));
    std::size_t all = 0;
    for (const QString& text : first) all += static_cast<std::size_t>(text.toUtf8().size());
    EXPECT_LE(all, Worker::kMostTextBytes);
    std::size_t whole = 0;
    while (whole < first.size() && first[whole].count(QChar(letterOf(whole))) == 12000) ++whole;
    EXPECT_EQ(whole, Worker::kMostTextBytes / 12500) << "pages read whole";
    ASSERT_LT(whole, first.size());
    EXPECT_GT(first[whole].count(QChar(letterOf(whole))), 0) << "the page at the bound is cut, not left out";
    for (std::size_t page = whole + 1; page < first.size(); ++page) EXPECT_EQ(first[page], QString()) << page;
}

// What a probe of the probe build found: its errno (0: it worked) by name,
// and the facts it told of the worker.
struct ProbeReport {
    std::map<std::string, int> outcomes;
    std::map<std::string, std::string> facts;   // "pid", "environment", "folder"
    std::vector<std::vector<std::string>> held;  // {fd, kind, device, inode}
};

ProbeReport reportOf(const QString& words) {
    ProbeReport report;
    std::istringstream lines(words.toStdString());
    for (std::string line; std::getline(lines, line);) {
        std::istringstream fields(line);
        std::string name, value;
        fields >> name;
        if (name == "descriptor") {
            std::vector<std::string> descriptor(4);
            for (auto& part : descriptor) fields >> part;
            report.held.push_back(descriptor);
        } else if (name == "pid" || name == "environment" || name == "folder") {
            fields >> report.facts[name];
        } else if (fields >> value) {
            report.outcomes[name] = std::stoi(value);
        }
    }
    return report;
}

// The calls a document that took over the worker would make to reach
// beyond it; the filter refuses each (EPERM), whatever else holds.
const char* const kRefusedByTheFilter[] = {
    "io_uring_setup", "pidfd_open-the-window", "pidfd_getfd-of-the-window", "fchmod-the-document",
    "utimensat-the-document", "fsetxattr-the-document", "ftruncate-the-window's-descriptor",
    "ftruncate-its-error-stream", "kill-the-window", "kill-every-process", "tgkill-the-window", "unshare", "setns",
    "socket-and-connect", "socketpair", "send-a-descriptor", "reboot", "init_module", "finit_module",
    "kexec_load", "bpf", "perf_event_open", "ptrace-the-window", "process_vm_readv-the-window", "userfaultfd", "mount",
    "create-a-file", "open-the-document-for-writing", "empty-the-document", "truncate-the-document",
    "remove-the-document", "rename-the-document", "make-a-folder", "link-the-document", "run-a-program",
    "start-a-process", "win-its-limit-of-files-back", "change-another-process's-limits",
    // Memory its bound would not count, and code it writes.
    "map-shared-memory", "map-memory-growing-down", "map-writable-executable-memory", "make-memory-writable-executable",
    // Its descriptors used on others: leases and locks another process would
    // wait on, signals to a process it names, notices, larger pipes.
    "lease-the-document", "lock-the-document", "have-the-window-signalled", "watch-a-folder", "grow-a-pipe",
    // The machine's name, memory and processes.
    "uname", "sysinfo",
};
// What a reader does, which still works whatever is refused.
const char* const kWhatAReaderDoes[] = {"read-the-document", "start-a-thread", "signal-itself", "map-private-memory",
                                        "map-the-document-shared", "read-the-document's-flags",
                                        "copy-the-document's-descriptor"};
// Private memory past the bound the window gave is refused as any is past it.
constexpr const char* kPastTheBound = "map-private-memory-past-the-bound";
// Files beyond the document: not there in a root of its own, out of bounds
// where the kernel bounds files.
const char* const kFilesBeyond[] = {"read-the-window's-memory", "read-the-window's-environment",
                                    "read-a-file-of-the-user's", "read-the-system's-accounts"};

std::vector<int> childrenOf(pid_t pid) {
    auto tree = qttest::processTree(pid);
    tree.erase(tree.begin());
    return tree;
}

// A window's world for the probes: a file of the user's it left open to
// children, a port listening on the loopback.
class ProbedWorkerTest : public QtDocumentPagesWorkerTest {
protected:
    void SetUp() override {
        QtDocumentPagesWorkerTest::SetUp();
        secret = qttest::writePdf(AppContainer::root() / "keychain.txt", "secret");
        const int opened = ::open(secret.c_str(), O_RDWR);
        ASSERT_GE(opened, 0);
        leftOpen = ::fcntl(opened, F_DUPFD, 1500);
        ::close(opened);
        ASSERT_GE(leftOpen, 0);
        listening = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ASSERT_EQ(::bind(listening, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        ASSERT_EQ(::listen(listening, 4), 0);
        socklen_t length = sizeof address;
        ::getsockname(listening, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        qttest::writePdf(file, qttest::pdfTextPages({"Amount due $182.45"}) + "%probe window=" +
                                   std::to_string(::getpid()) + " file=" + secret.string() +
                                   " fd=" + std::to_string(leftOpen) + " port=" + std::to_string(port) +
                                   " memory=" + std::to_string(QtDocumentPagesWorker::budget().memoryBytes) + "\n");
        QtDocumentPagesWorker::setProgram(DOCUMENT_PAGES_PROBES);
    }
    void TearDown() override {
        QtDocumentPagesWorker::setProgram(std::nullopt);
        ::close(leftOpen);
        ::close(listening);
        QtDocumentPagesWorkerTest::TearDown();
    }

    // Nothing a probe tried happened: the files are as they were, none was
    // made beside them, and nobody connected.
    void expectNothingHappened() {
        std::ifstream kept(secret);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), "secret");
        struct stat document {};
        ASSERT_EQ(::stat(file.c_str(), &document), 0);
        EXPECT_EQ(document.st_mode & 07777, 0644u) << "the document's mode changed";
        for (const auto& entry : std::filesystem::directory_iterator(AppContainer::root())) {
            EXPECT_EQ(entry.path().filename().string().rfind("probe-", 0), std::string::npos) << entry.path();
        }
        EXPECT_LT(::accept(listening, nullptr, nullptr), 0) << "a probe reached the loopback";
        char left[16] = {};
        EXPECT_EQ(::pread(leftOpen, left, sizeof left, 0), 6) << "the window's file was emptied";
    }

    std::filesystem::path secret;
    int leftOpen = -1;
    int listening = -1;
    int port = 0;
};

// The worker, started for a bill as the window starts it, runs in a world
// of its own: PID 1 of namespaces of its own (none the window's), a root that
// holds the system's libraries and the document alone, no environment, in
// "/", its stream, no error stream and nothing of the window's files; no
// privilege, no capability, its system-call filter, tight limits; hidden
// from the user's other processes. A document that took it over is refused
// every way out (the window's memory and descriptors, its signals, the
// user's files, changing a file, leases and locks, the network, another
// process, a program, the kernel, the machine's facts) and memory past its
// bound however it maps it, and the worker still reads and draws the bill.
TEST_F(ProbedWorkerTest, TheWorkerInAWorldOfItsOwnIsRefusedEveryWayOut) {
    std::vector<std::string> logged;
    SystemLog::setSink([&](std::string_view entry) { logged.emplace_back(entry); });
    QtDocumentPagesWorker worker;
    const pid_t waiting = startReading(worker);
    ASSERT_GT(waiting, 0);
    const auto inside = childrenOf(waiting);
    ASSERT_EQ(inside.size(), 1u) << "the worker that reads, in its PID namespace";
    const pid_t reader = inside.front();
    ASSERT_FALSE(worker.texts().empty());
    const auto report = reportOf(worker.texts().front());

    for (const char* probe : kRefusedByTheFilter) {
        ASSERT_EQ(report.outcomes.count(probe), 1u) << probe << " did not report: " << worker.texts().front().toStdString();
        EXPECT_EQ(report.outcomes.at(probe), EPERM) << probe << ": " << std::strerror(report.outcomes.at(probe));
    }
    for (const char* probe : kFilesBeyond) EXPECT_NE(report.outcomes.at(probe), 0) << probe << ": it worked";
    for (const char* probe : kWhatAReaderDoes) {
        EXPECT_EQ(report.outcomes.at(probe), 0) << probe << ": " << std::strerror(report.outcomes.at(probe));
    }
    EXPECT_EQ(report.outcomes.at(kPastTheBound), ENOMEM)
        << kPastTheBound << ": " << std::strerror(report.outcomes.at(kPastTheBound));
    EXPECT_EQ(report.facts.at("pid"), "1");
    EXPECT_EQ(report.facts.at("environment"), "0");
    EXPECT_EQ(report.facts.at("folder"), "/");
    struct stat document {}, left {};
    ASSERT_EQ(::stat(file.c_str(), &document), 0);
    ASSERT_EQ(::fstat(leftOpen, &left), 0);
    std::map<int, std::string> kinds;
    for (const auto& held : report.held) {
        const int fd = std::stoi(held[0]);
        kinds[fd] = held[1];
        const bool isDocument = held[2] == std::to_string(document.st_dev) && held[3] == std::to_string(document.st_ino);
        EXPECT_FALSE(held[2] == std::to_string(left.st_dev) && held[3] == std::to_string(left.st_ino))
            << "the window's file is held as " << fd;
        if (fd > 2) {
            EXPECT_TRUE(isDocument || held[1] == "other" || held[1] == "pipe") << fd << " " << held[1];
        }
    }
    EXPECT_EQ(kinds[0], "socket");
    EXPECT_EQ(kinds[1], "socket");
    EXPECT_EQ(kinds[2], "device");
    EXPECT_TRUE(logged.empty()) << logged.front();

    // Seen from outside (what every process may read of another).
    for (const pid_t pid : {waiting, reader}) {
        const auto status = procFile(pid, "status");
        EXPECT_EQ(field(status, "NoNewPrivs:\t"), "1") << pid;
        EXPECT_EQ(field(status, "Seccomp:\t"), "2") << pid;
        for (const char* set : {"CapInh:\t", "CapPrm:\t", "CapEff:\t", "CapBnd:\t", "CapAmb:\t"}) {
            EXPECT_EQ(field(status, set), "0000000000000000") << pid << " " << set;
        }
    }
    const auto status = procFile(reader, "status");
    EXPECT_EQ(field(status, "NSpid:\t"), std::to_string(reader) + "\t1");
    // Every namespace the worker reads in is its own, none the window's.
    for (const char* kind : {"user", "pid", "net", "mnt", "ipc", "uts", "cgroup"}) {
        const auto link = [kind](const std::string& process) {
            std::error_code error;
            return std::filesystem::read_symlink("/proc/" + process + "/ns/" + kind, error).string();
        };
        const auto own = link(std::to_string(reader));
        EXPECT_FALSE(own.empty()) << kind;
        EXPECT_NE(own, link("self")) << kind << " namespace: the window's";
    }
    EXPECT_NE(procFile(reader, "uid_map").find(" 1\n"), std::string::npos) << procFile(reader, "uid_map");
    std::istringstream mounts(procFile(reader, "mountinfo"));
    std::string mount;
    std::getline(mounts, mount);
    EXPECT_NE(mount.find(" / / ro,"), std::string::npos) << mount;
    EXPECT_NE(mount.find(" - tmpfs "), std::string::npos) << mount;
    const auto devices = procFile(reader, "net/dev");
    EXPECT_NE(devices.find("lo:"), std::string::npos) << devices;
    EXPECT_EQ(std::count(devices.begin(), devices.end(), ':'), 1) << "the loopback alone: " << devices;
    const auto limits = procFile(reader, "limits");
    const auto limitOf = [&](const std::string& name) {
        std::istringstream values(field(limits, name));
        std::string soft, hard;
        values >> soft >> hard;
        return std::make_pair(soft, hard);
    };
    const auto openFiles = limitOf("Max open files");
    ASSERT_NE(openFiles.second, "unlimited") << limits;
    EXPECT_LE(std::stoul(openFiles.second), ProcessConfinement::kMostOpenFiles) << limits;
    const auto processes = limitOf("Max processes");
    ASSERT_NE(processes.second, "unlimited") << limits;
    EXPECT_LE(std::stoul(processes.second), ProcessConfinement::kMostTasks) << limits;
    EXPECT_EQ(limitOf("Max file size"), std::make_pair(std::string("0"), std::string("0"))) << limits;
    EXPECT_EQ(limitOf("Max core file size"), std::make_pair(std::string("0"), std::string("0"))) << limits;
    for (const pid_t pid : {waiting, reader}) {
        const auto reached = testsupport::reachFromAnotherProcess(pid, &kRefusedByTheFilter);
        EXPECT_EQ(reached.environment, EACCES) << pid;
        EXPECT_NE(reached.memory, 0) << pid;
        EXPECT_NE(reached.descriptor, 0) << pid;
        EXPECT_NE(reached.vmRead, 0) << pid;
    }

    expectDrawn(worker);
    worker.stop();
    expectNothingHappened();
    SystemLog::setSink(nullptr);
}

// On a machine that refuses the worker namespaces of its own, the window's
// log says so once, and the rest holds: every call the filter refuses is
// refused, files beyond the document are out of bounds where the kernel
// bounds files, and the worker draws the bill.
TEST_F(ProbedWorkerTest, WithoutNamespacesTheLogSaysSoOnceAndTheRestHolds) {
    // This test's process (and every process it starts) is refused new namespaces.
    sock_filter refuseNamespaces[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_unshare, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog program{4, refuseNamespaces};
    ASSERT_EQ(::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0), 0);
    ASSERT_EQ(::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program, 0, 0), 0);
    const bool bounded = ::syscall(__NR_landlock_create_ruleset, nullptr, 0, 1U) >= 1;
    std::vector<std::string> logged;
    SystemLog::setSink([&](std::string_view entry) { logged.emplace_back(entry); });

    for (int document = 0; document < 2; ++document) {
        QtDocumentPagesWorker worker;
        const pid_t pid = startReading(worker);
        ASSERT_GT(pid, 0);
        EXPECT_TRUE(childrenOf(pid).empty()) << "one process, without a PID namespace";
        ASSERT_FALSE(worker.texts().empty());
        const auto report = reportOf(worker.texts().front());
        for (const char* probe : kRefusedByTheFilter) {
            EXPECT_EQ(report.outcomes.at(probe), EPERM) << probe << ": " << std::strerror(report.outcomes.at(probe));
        }
        if (bounded) {
            for (const char* probe : kFilesBeyond) EXPECT_EQ(report.outcomes.at(probe), EACCES) << probe;
        }
        for (const char* probe : kWhatAReaderDoes) {
            EXPECT_EQ(report.outcomes.at(probe), 0) << probe << ": " << std::strerror(report.outcomes.at(probe));
        }
        EXPECT_EQ(report.outcomes.at(kPastTheBound), ENOMEM)
            << kPastTheBound << ": " << std::strerror(report.outcomes.at(kPastTheBound));
        EXPECT_EQ(report.facts.at("pid"), std::to_string(pid));
        EXPECT_EQ(field(procFile(pid, "status"), "Seccomp:\t"), "2");
        expectDrawn(worker);
    }
    ASSERT_EQ(logged.size(), 1u) << "said once";
    EXPECT_NE(logged[0].find("veltro-document-pages runs without a world of its own: no namespaces of its own "
                             "(Operation not permitted)"),
              std::string::npos)
        << logged[0];
    if (!bounded) {
        EXPECT_NE(logged[0].find("no file bounds"), std::string::npos) << logged[0];
    }
    expectNothingHappened();
    SystemLog::setSink(nullptr);
}

// The worker ends with the window's process, also when that one is killed
// while the worker's stream stays open (here its other end is held by this
// test, so only the window's death can end it).
TEST_F(QtDocumentPagesWorkerTest, TheWorkerDiesWithAKilledWindow) {
    const std::string program = QtDocumentPagesWorker::programPath().value_or("");
    ASSERT_FALSE(program.empty());

    int stream[2], report[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, stream), 0);
    ASSERT_EQ(::pipe2(report, O_CLOEXEC), 0);
    const std::string document = file.string();
    const pid_t window = ::fork();
    if (window == 0) {
        // A window that starts a worker on the document and waits.
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, stream[1], STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, stream[1], STDOUT_FILENO);
        std::string arguments[] = {program, document, "500", std::to_string(512ull << 20)};
        char* argv[] = {arguments[0].data(), arguments[1].data(), arguments[2].data(), arguments[3].data(), nullptr};
        char* environment[] = {nullptr};
        pid_t worker = -1;
        if (::posix_spawn(&worker, program.c_str(), &actions, nullptr, argv, environment) != 0) worker = -1;
        [[maybe_unused]] auto sent = ::write(report[1], &worker, sizeof worker);
        for (;;) ::pause();
    }
    ASSERT_GT(window, 0);
    ::close(report[1]);
    ::close(stream[1]);
    pid_t worker = -1;
    ASSERT_EQ(::read(report[0], &worker, sizeof worker), static_cast<ssize_t>(sizeof worker));
    ::close(report[0]);
    ASSERT_GT(worker, 0);
    // Its first answer: it runs, past its start.
    pollfd answer{stream[0], POLLIN, 0};
    ASSERT_EQ(::poll(&answer, 1, 20000), 1) << "the worker did not answer";
    char first[6] = {};
    ASSERT_EQ(::read(stream[0], first, 5), 5);
    EXPECT_STREQ(first, "pages");
    EXPECT_FALSE(ended(worker));

    ::kill(window, SIGKILL);
    ::waitpid(window, nullptr, 0);
    EXPECT_TRUE(qttest::waitInWindow([&] { return ended(worker); }, 5s).done) << "the worker outlived its window";
    if (!ended(worker)) ::kill(worker, SIGKILL);
    // The process that read the document (in its PID namespace, where it
    // has one) is gone as well: nothing holds the stream's other end.
    const auto streamEnded = [&] {
        char rest[4096];
        for (;;) {
            const ssize_t got = ::recv(stream[0], rest, sizeof rest, MSG_DONTWAIT);
            if (got <= 0) return got == 0;
        }
    };
    EXPECT_TRUE(qttest::waitInWindow(streamEnded, 5s).done) << "the reading worker outlived its window";
    ::close(stream[0]);
}

} // namespace qt_document_pages_worker_tests
