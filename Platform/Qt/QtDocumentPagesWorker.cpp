/*
 * Runs a helper process that reads a document and draws its pages, talking to it over one socket
 * pair. start() spawns it and arms the deadline; readAvailable() collects bytes when the notifier
 * fires, and takeAnswers() turns them into sizes, words and images. The state goes from reading to
 * ready, then between ready and drawing with each draw(). Trouble after a start goes through
 * fail(), which stops the process before telling onFailed. The answers follow a fixed order, so a
 * line that does not fit the state counts as a failure.
 */
#include "Platform/Qt/QtDocumentPagesWorker.hpp"

#include "Platform/System/SystemLog.hpp"

#include <QFileInfo>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#ifndef VELTRO_DOCUMENT_PAGES_PROGRAM
#define VELTRO_DOCUMENT_PAGES_PROGRAM "veltro-document-pages"
#endif

namespace platform {

namespace {

constexpr const char* kProgramName = "veltro-document-pages";
// An answer's line is short; more without its end is no answer.
constexpr qsizetype kMostLineBytes = 4096;
// The worker's word, before its answers, of what the machine refused it.
constexpr const char* kShared = "shared ";
// At most this much is taken from the process in one turn of the window's loop.
constexpr std::size_t kMostBytesPerTurn = 4 * 1024 * 1024;

QtDocumentPagesWorker::Budget& currentBudget() {
    static QtDocumentPagesWorker::Budget budget;
    return budget;
}

std::optional<std::string>& programGiven() {
    static std::optional<std::string> given;
    return given;
}

// The program given, else the one beside the running one, or where the build put it.
std::optional<std::string> program() {
    // A given path is returned unchecked, so a bad one shows only when start() tries to spawn it.
    if (programGiven()) return programGiven();
    std::vector<std::string> paths;
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    if (!error) paths.push_back((self.parent_path() / kProgramName).string());
    paths.emplace_back(VELTRO_DOCUMENT_PAGES_PROGRAM);
    for (const auto& path : paths) {
        if (::access(path.c_str(), X_OK) == 0) return path;
    }
    return std::nullopt;
}

} // namespace

QtDocumentPagesWorker::Budget QtDocumentPagesWorker::budget() { return currentBudget(); }

void QtDocumentPagesWorker::setBudget(const Budget& budget) { currentBudget() = budget; }

void QtDocumentPagesWorker::setProgram(std::optional<std::string> path) { programGiven() = std::move(path); }

std::optional<std::string> QtDocumentPagesWorker::programPath() { return program(); }

QtDocumentPagesWorker::QtDocumentPagesWorker(QObject* parent) : QObject(parent), deadline_(new QTimer(this)) {
    deadline_->setSingleShot(true);
    // The timer and the notifier are the worker's children, and the worker is
    // the connections' context: Qt drops them with it, so nothing runs on a freed worker.
    connect(deadline_, &QTimer::timeout, this, [this] { expired(); });
}

QtDocumentPagesWorker::~QtDocumentPagesWorker() { stop(); }

bool QtDocumentPagesWorker::start(const QString& file, int mostPages) {
    stop();
    const auto path = program();
    if (!path) {
        SystemLog::write(std::string("document preview: no ") + kProgramName + " beside the program");
        return false;
    }
    int ends[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return false;
    // Copied for this document: a later setBudget() leaves the deadlines of a running worker
    // alone.
    budget_ = currentBudget();
    mostPages_ = mostPages;

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The same end serves as the process's input and output: "draw" lines go in and answers come
    // out. These copies must precede the closefrom below, which closes the original descriptor.
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    // Nothing of the window's process but the stream to it: no other file
    // (standard error goes nowhere), no environment, not its working folder.
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclosefrom_np(&actions, STDERR_FILENO + 1);
    posix_spawn_file_actions_addchdir_np(&actions, "/");
    char* noEnvironment[] = {nullptr};
    // The path must be absolute because the process starts in "/", where a relative one would name
    // another file.
    std::string fileArgument = QFileInfo(file).absoluteFilePath().toLocal8Bit().toStdString();
    std::string pagesArgument = std::to_string(mostPages);
    std::string memoryArgument = std::to_string(budget_.memoryBytes);
    std::string programArgument = *path;
    char* arguments[] = {programArgument.data(), fileArgument.data(), pagesArgument.data(), memoryArgument.data(),
                         nullptr};
    pid_t pid = -1;
    const int spawned = ::posix_spawn(&pid, path->c_str(), &actions, nullptr, arguments, noEnvironment);
    // Once the child's end is closed on this side too, the end of the process shows here as end of
    // stream; an open copy would keep read() from ever reporting it.
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
    if (spawned != 0) {
        ::close(ends[0]);
        // posix_spawn returns its error number, so the message is made from that and not from
        // errno.
        SystemLog::write(std::string("document preview: ") + kProgramName + " did not start: " +
                         std::strerror(spawned));
        return false;
    }
    pid_ = pid;
    socket_ = ends[0];
    ::fcntl(socket_, F_SETFL, ::fcntl(socket_, F_GETFL) | O_NONBLOCK);
    notifier_ = new QSocketNotifier(socket_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    state_ = State::reading;
    deadline_->start(budget_.reading);
    return true;
}

bool QtDocumentPagesWorker::draw(int page, QSize pixels) {
    // One page at a time: a second request while drawing is refused and leaves the first one
    // running. Page numbers start at 0, so a document of 3 pages takes 0 to 2.
    if (state_ != State::ready || !pages_ || page < 0 || page >= *pages_ || pixels.isEmpty()) return false;
    const std::string line = "draw " + std::to_string(page) + " " + std::to_string(pixels.width()) + " " +
                             std::to_string(pixels.height()) + "\n";
    // MSG_NOSIGNAL turns a write to an ended process into an error instead of a SIGPIPE that would
    // end the window's program. A partly sent line cannot be taken back, so it fails the worker as
    // well, and onFailed is then called before draw() returns false.
    const ssize_t sent = ::send(socket_, line.data(), line.size(), MSG_NOSIGNAL);
    if (sent != static_cast<ssize_t>(line.size())) {
        fail(Failure::overBudget);
        return false;
    }
    state_ = State::drawing;
    drawingPage_ = page;
    drawingSize_ = pixels;
    imageStarted_ = false;
    deadline_->start(budget_.page);
    return true;
}

void QtDocumentPagesWorker::stop() {
    deadline_->stop();
    // The notifier goes before its descriptor is closed, as the number may soon belong to another
    // file.
    if (notifier_) {
        notifier_->setEnabled(false);
        delete notifier_;
        notifier_ = nullptr;
    }
    if (socket_ >= 0) {
        ::close(socket_);
        socket_ = -1;
    }
    if (pid_ > 0) {
        const pid_t pid = pid_;
        ::kill(pid, SIGKILL);
        // A process of much memory takes a moment to end: it is waited for
        // away from the window's thread.
        if (::waitpid(pid, nullptr, WNOHANG) == 0) {
            // The thread holds only the process number, so the worker may be freed while it waits.
            // Without this wait the ended process would stay as a zombie.
            std::thread([pid] {
                while (::waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {
                }
            }).detach();
        }
        pid_ = -1;
    }
    state_ = State::none;
    pending_.clear();
    pages_.reset();
    sizes_.clear();
    texts_.clear();
    textBytes_ = 0;
    textAwaited_.reset();
    image_ = QImage();
    imageStarted_ = false;
    drawingPage_ = -1;
}

void QtDocumentPagesWorker::readAvailable() {
    // The callbacks run inside takeAnswers() and may delete the worker or stop it, so both are
    // checked before members are touched again.
    QPointer<QtDocumentPagesWorker> alive(this);
    std::size_t taken = 0;
    char chunk[65536];
    while (alive && socket_ >= 0 && taken < kMostBytesPerTurn) {
        char* into = chunk;
        std::size_t room = sizeof chunk;
        // Pixels are read straight into the image. The room is never zero here, because
        // takeAnswers() hands over a full image before it returns.
        if (imageStarted_) {
            into = reinterpret_cast<char*>(image_.bits()) + imageFilled_;
            room = static_cast<std::size_t>(image_.sizeInBytes()) - imageFilled_;
        }
        const ssize_t got = ::read(socket_, into, room);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return;
        if (got <= 0) {
            // The process ended (or its stream broke) before answering.
            fail(Failure::overBudget);
            return;
        }
        taken += static_cast<std::size_t>(got);
        if (imageStarted_) {
            imageFilled_ += static_cast<std::size_t>(got);
        } else {
            pending_.append(chunk, got);
        }
        if (!takeAnswers()) return;
    }
}

// Takes what has come so far; false when the worker has stopped or failed.
bool QtDocumentPagesWorker::takeAnswers() {
    QPointer<QtDocumentPagesWorker> alive(this);
    for (;;) {
        if (!alive || state_ == State::none) return false;
        if (imageStarted_) {
            if (imageFilled_ < static_cast<std::size_t>(image_.sizeInBytes())) return true;
            // Everything is put back to ready and the image moved out before the callback, so
            // onDrawn can ask for the next page at once.
            deadline_->stop();
            imageStarted_ = false;
            state_ = State::ready;
            const int page = drawingPage_;
            drawingPage_ = -1;
            QImage image = std::move(image_);
            image_ = QImage();
            if (onDrawn) onDrawn(page, image);
            continue;
        }
        // Words are taken by their byte count and before any search for a line end, since they may
        // hold newlines themselves. A count of 0 adds an empty text, which keeps texts_ in step
        // with the pages.
        if (textAwaited_) {
            const auto size = static_cast<qsizetype>(*textAwaited_);
            if (pending_.size() < size) return true;
            texts_.push_back(QString::fromUtf8(pending_.constData(), size));
            textBytes_ += *textAwaited_;
            pending_.remove(0, size);
            textAwaited_.reset();
            readingEnds();
            continue;
        }
        const qsizetype end = pending_.indexOf('\n');
        if (end < 0) {
            if (pending_.size() > kMostLineBytes) {
                fail(Failure::overBudget);
                return false;
            }
            return true;
        }
        const std::string line = pending_.left(end).toStdString();
        pending_.remove(0, end + 1);

        if (state_ == State::reading) {
            int pages = 0;
            double width = 0, height = 0;
            unsigned long textBytes = 0;
            if (!pages_ && line.rfind(kShared, 0) == 0) {
                // Said once: every worker of this machine runs so.
                static std::once_flag said;
                std::call_once(said, [&] {
                    SystemLog::write(std::string("document preview: ") + kProgramName +
                                     " runs without a world of its own: " + line.substr(std::strlen(kShared)));
                });
                continue;
            }
            if (line == "unreadable") {
                fail(Failure::unreadable);
                return false;
            }
            // Sizes are complete when there is one for each page; only then are "text" lines
            // accepted.
            const bool sized = pages_ && static_cast<int>(sizes_.size()) == *pages_;
            if (!pages_ && std::sscanf(line.c_str(), "pages %d", &pages) == 1 && pages >= 0) {
                pages_ = pages;
            } else if (pages_ && !sized && std::sscanf(line.c_str(), "size %lf %lf", &width, &height) == 2) {
                // For 2 pages the lines run "pages 2", two "size" lines, then two "text" lines,
                // each followed by its bytes.
                sizes_.emplace_back(width, height);
            } else if (sized && std::sscanf(line.c_str(), "text %lu", &textBytes) == 1 &&
                       textBytes <= kMostPageTextBytes && textBytes <= kMostTextBytes - textBytes_) {
                // The total never passes its bound, so the subtraction above cannot wrap. Four
                // pages of 16 KiB use up the 64 KiB, and a fifth may then only announce 0 bytes.
                textAwaited_ = textBytes;
                continue;
            } else {
                fail(Failure::overBudget);
                return false;
            }
            readingEnds();
            continue;
        }
        int width = 0, height = 0;
        // The size must be the one asked for, so the process cannot choose how much memory is
        // allocated here.
        if (state_ != State::drawing || std::sscanf(line.c_str(), "image %d %d", &width, &height) != 2 ||
            QSize(width, height) != drawingSize_) {
            fail(Failure::overBudget);
            return false;
        }
        image_ = QImage(drawingSize_, QImage::Format_ARGB32_Premultiplied);
        // The pixels come as one unbroken run, which fits only when rows have no padding: 4 bytes
        // a pixel, 400 for a row of 100.
        if (image_.isNull() || image_.bytesPerLine() != static_cast<qsizetype>(width) * 4) {
            fail(Failure::overBudget);
            return false;
        }
        // Pixels that arrived together with the line are moved over first. Of a 100 by 50 image
        // (20000 bytes), 8000 may already be pending; readAvailable() then reads the other 12000
        // in place.
        const std::size_t already =
            std::min(static_cast<std::size_t>(pending_.size()), static_cast<std::size_t>(image_.sizeInBytes()));
        std::memcpy(image_.bits(), pending_.constData(), already);
        pending_.remove(0, static_cast<qsizetype>(already));
        imageFilled_ = already;
        imageStarted_ = true;
    }
}

// Tells the document read once its page count, sizes and first pages' words
// have come; whether it did.
bool QtDocumentPagesWorker::readingEnds() {
    if (state_ != State::reading || !pages_) return false;
    const auto textPages = static_cast<std::size_t>(std::min(*pages_, kMostTextPages));
    // A document of more than mostPages_ pages is told at once by its count, with no sizes or
    // words. Otherwise 25 pages need 25 sizes and 20 texts, and 0 pages need none.
    if (*pages_ <= mostPages_ && (static_cast<int>(sizes_.size()) < *pages_ || texts_.size() < textPages)) return false;
    deadline_->stop();
    state_ = State::ready;
    if (onRead) onRead(*pages_, sizes_);
    return true;
}

void QtDocumentPagesWorker::expired() {
    // A worker that is ready has no deadline and may wait for the next draw() as long as it likes.
    if (state_ == State::reading || state_ == State::drawing) fail(Failure::overBudget);
}

void QtDocumentPagesWorker::fail(Failure failure) {
    // Stopping first lets the handler call start() again; nothing of the worker is used after it.
    stop();
    if (onFailed) onFailed(failure);
}

} // namespace platform
