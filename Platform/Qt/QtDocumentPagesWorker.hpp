#pragma once

#include <QImage>
#include <QObject>
#include <QSize>
#include <QSizeF>
#include <QString>

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class QSocketNotifier;
class QTimer;

namespace platform {

// Reads a PDF file and draws its pages in a process of its own
// (veltro-document-pages), within a budget: the file is read within
// `reading`, each page drawn within `page`, and the process never holds more
// than `memoryBytes` of data. The window's thread only waits for its answers:
// a document whose reading or drawing goes beyond the budget, or whose
// process ends before it answers, is stopped and told as overBudget. The
// process ends with the worker.
class QtDocumentPagesWorker final : public QObject {
public:
    struct Budget {
        std::chrono::milliseconds reading{5000};
        std::chrono::milliseconds page{5000};
        std::uint64_t memoryBytes = 512ull * 1024 * 1024;
    };
    // The budget of the documents read from now on.
    static Budget budget();
    static void setBudget(const Budget& budget);
    // The worker's program for the documents read from now on (a build of
    // it for tests); nothing: the one beside the running program, else the
    // one the build made.
    static void setProgram(std::optional<std::string> path);
    static std::optional<std::string> programPath();

    enum class Failure { unreadable, overBudget };

    // The words of the first pages are read with the document, for a screen
    // reader: of at most this many pages, each cut at a character within its
    // bound, and no more than the whole bound in all.
    static constexpr int kMostTextPages = 20;
    static constexpr std::size_t kMostPageTextBytes = 16 * 1024;
    static constexpr std::size_t kMostTextBytes = 64 * 1024;

    explicit QtDocumentPagesWorker(QObject* parent = nullptr);
    ~QtDocumentPagesWorker() override;

    // The page count and, when it is at most `mostPages`, the pages' sizes in
    // points; the words of the first pages are then in `texts()`.
    std::function<void(int pages, const std::vector<QSizeF>& sizes)> onRead;
    // The page drawn at the size asked.
    std::function<void(int page, const QImage& image)> onDrawn;
    std::function<void(Failure failure)> onFailed;

    // Starts reading `file`; an earlier document is stopped. False (and
    // nothing told) when the worker's program could not be started.
    bool start(const QString& file, int mostPages);
    // Asks for one page at `pixels`; false while a page is being drawn or
    // before the document has been read.
    bool draw(int page, QSize pixels);
    bool drawing() const { return state_ == State::drawing; }
    // The words of each of the first pages of the document read, as far as it was read.
    const std::vector<QString>& texts() const { return texts_; }
    // Whether a process reads or draws the document, or waits to draw.
    bool running() const { return state_ != State::none; }
    // Ends the process; nothing more is told.
    void stop();

private:
    enum class State { none, reading, ready, drawing };
    void readAvailable();
    bool takeAnswers();
    bool readingEnds();
    void fail(Failure failure);
    void expired();

    State state_ = State::none;
    int pid_ = -1;
    int socket_ = -1;
    int mostPages_ = 0;
    Budget budget_;
    QSocketNotifier* notifier_ = nullptr;
    QTimer* deadline_ = nullptr;
    QByteArray pending_;
    std::optional<int> pages_;
    std::vector<QSizeF> sizes_;
    std::vector<QString> texts_;
    // The bytes of a page's words still to come, once their line came.
    std::optional<std::size_t> textAwaited_;
    std::size_t textBytes_ = 0;
    int drawingPage_ = -1;
    QSize drawingSize_;
    QImage image_;
    std::size_t imageFilled_ = 0;
    bool imageStarted_ = false;
};

} // namespace platform
