#include "PdfDocuments.hpp"
#include "QtRenderTestSupport.hpp"

#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/System/AppContainer.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/socket.h>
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

std::string linkOf(const std::filesystem::path& path) {
    std::error_code error;
    return std::filesystem::read_symlink(path, error).string();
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

// The worker holds nothing of the window's process: no environment, no file
// but its stream to the window (standard error goes nowhere; a file the
// window left open to children is not there), not its working folder; it
// gained no privileges, runs under its system-call filter, and within tight
// limits of files and file size.
TEST_F(QtDocumentPagesWorkerTest, TheWorkerHoldsNothingOfTheWindowAndIsConfined) {
    // A file a careless part of the window left open to child processes, low and high.
    const auto left = qttest::writePdf(AppContainer::root() / "keychain.txt", "secret");
    const int leftOpen = ::open(left.c_str(), O_RDONLY);
    ASSERT_GE(leftOpen, 0);
    const int leftOpenHigh = ::fcntl(leftOpen, F_DUPFD, 1500);
    QtDocumentPagesWorker worker;
    const pid_t pid = startReading(worker);
    ASSERT_GT(pid, 0);

    EXPECT_EQ(procFile(pid, "environ"), "");
    // Its stream, nowhere for its errors, and only what it opened itself: the
    // document and its own event loop's.
    std::map<int, std::string> files;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd")) {
        files[std::stoi(entry.path().filename().string())] = linkOf(entry.path());
    }
    EXPECT_EQ(files[0].rfind("socket:", 0), 0u) << files[0];
    EXPECT_EQ(files[1], files[0]);
    EXPECT_EQ(files[2], "/dev/null");
    for (const auto& [fd, target] : files) {
        if (fd <= 2) continue;
        EXPECT_TRUE(target == std::filesystem::canonical(file).string() || target.rfind("anon_inode:", 0) == 0)
            << fd << " " << target;
    }
    EXPECT_EQ(linkOf("/proc/" + std::to_string(pid) + "/cwd"), "/");

    const auto status = procFile(pid, "status");
    EXPECT_EQ(field(status, "NoNewPrivs:\t"), "1");
    EXPECT_EQ(field(status, "Seccomp:\t"), "2");
    // Soft and hard limit, as the kernel writes them ("unlimited" or a number).
    const auto limits = procFile(pid, "limits");
    const auto limitOf = [&](const std::string& name) {
        std::istringstream values(field(limits, name));
        std::string soft, hard;
        values >> soft >> hard;
        return std::make_pair(soft, hard);
    };
    const auto openFiles = limitOf("Max open files");
    ASSERT_NE(openFiles.second, "unlimited") << limits;
    EXPECT_LE(std::stoul(openFiles.second), 64u) << limits;
    EXPECT_EQ(limitOf("Max file size"), std::make_pair(std::string("0"), std::string("0"))) << limits;
    EXPECT_EQ(limitOf("Max core file size"), std::make_pair(std::string("0"), std::string("0"))) << limits;

    worker.stop();
    ::close(leftOpen);
    if (leftOpenHigh >= 0) ::close(leftOpenHigh);
}

// The worker ends with the window's process, also when that one is killed
// while the worker's stream stays open (here its other end is held by this
// test, so only the window's death can end it).
TEST_F(QtDocumentPagesWorkerTest, TheWorkerDiesWithAKilledWindow) {
    std::string program;
    {
        QtDocumentPagesWorker worker;
        const pid_t pid = startReading(worker);
        ASSERT_GT(pid, 0);
        program = linkOf("/proc/" + std::to_string(pid) + "/exe");
        worker.stop();
    }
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
    ::close(stream[0]);
}

} // namespace qt_document_pages_worker_tests
