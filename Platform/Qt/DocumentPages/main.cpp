// veltro-document-pages: reads one PDF file and draws its pages on request,
// in a process of its own, so that a document whose reading or drawing would
// take without end, or take the memory of the machine, ends with this process
// and not with the window.
//
//   veltro-document-pages <file> <most pages> <memory bytes>
//
// Standard input and output are one stream to the window. It writes
// "unreadable\n" for a file that does not load, or "pages <n>\n" followed,
// when n is at most <most pages>, by "size <width> <height>\n" (points) for
// each page, then by "text <bytes>\n" and that many bytes of UTF-8 for each
// of the first pages, their words for a screen reader (within the bounds
// QtDocumentPagesWorker gives, cut at a character). It then answers each line "draw <page> <width> <height>\n"
// with "image <width> <height>\n" and the page's pixels, width * height
// times four bytes (premultiplied ARGB, 32 bits in the machine's order, the
// page on white paper). It ends at the end of its input, and by itself
// when the window's process is gone. Before its first answer it writes
// "shared <why>\n" when the machine refused it a world of its own (the
// window logs that).
//
// It holds nothing but that stream (standard error goes nowhere) and, before
// it reads the file, takes a world of its own where the machine allows one
// (ProcessIsolation: its own namespaces, and a root that holds the system's
// libraries and the file alone) and confines itself (ProcessConfinement): a
// document that took over the engine could draw pages, but not write or
// change a file, read the user's, reach a socket or another process, or run
// a program.

#include "Platform/Qt/QtDocumentPagesWorker.hpp"
#include "Platform/System/ProcessConfinement.hpp"
#include "Platform/System/ProcessIsolation.hpp"

#include <QCoreApplication>
#include <QImage>
#include <QPdfDocument>
#include <QPdfSelection>
#include <QSizeF>
#include <QString>
#include <QThreadPool>

#include <algorithm>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <signal.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <unistd.h>

namespace {

// Upper bound on the work of one process whatever the window does with it.
constexpr rlim_t kMostCpuSeconds = 600;
constexpr int kMostPixels = 16'000'000;
// The threads Qt may draw a page's pixels with, well within the tasks the
// process may have (a thread it could not start would leave its share of a
// page undone).
constexpr int kMostDrawingThreads = 8;

bool writeAll(const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(STDOUT_FILENO, data, size);
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        data += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

bool writeLine(const std::string& line) { return writeAll(line.data(), line.size()); }

bool readLine(std::string& line) {
    line.clear();
    char c = 0;
    for (;;) {
        const ssize_t got = ::read(STDIN_FILENO, &c, 1);
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return false;
        if (c == '\n') return true;
        if (line.size() > 256) return false;
        line.push_back(c);
    }
}

// `text` in UTF-8, cut at a character to at most `most` bytes.
std::string cutText(const QString& text, std::size_t most) {
    std::string bytes = text.toStdString();
    if (bytes.size() <= most) return bytes;
    std::size_t end = most;
    // Back to the first byte of a character.
    while (end > 0 && (static_cast<unsigned char>(bytes[end]) & 0xC0) == 0x80) --end;
    bytes.resize(end);
    return bytes;
}

void limit(int resource, rlim_t value) {
    struct rlimit bound = {value, value};
    ::setrlimit(resource, &bound);
}

// The bytes of data the process maps now (VmData: what RLIMIT_DATA counts),
// 0 when it cannot tell.
rlim_t dataMapped() {
    std::FILE* status = std::fopen("/proc/self/status", "re");
    if (status == nullptr) return 0;
    unsigned long long kib = 0;
    char line[256];
    while (std::fgets(line, sizeof line, status) != nullptr) {
        if (std::sscanf(line, "VmData: %llu kB", &kib) == 1) break;
    }
    std::fclose(status);
    return static_cast<rlim_t>(kib) * 1024;
}

} // namespace

#if defined(__SANITIZE_ADDRESS__)
// The leak check at the end stops the process's threads from a process of
// its own and reads them by tracing: the worker may do neither.
extern "C" const char* __asan_default_options() { return "detect_leaks=0"; }
#endif

#ifdef VELTRO_DOCUMENT_PAGES_PROBES
// The probe build's words of the first page: what its probes found, once
// confined as the worker is. `file` is the document as the worker reads it.
std::string probesReport(const std::string& file);
#endif

int serve(int argc, char** argv);

int main(int argc, char** argv) {
    // Beyond its memory the process ends quietly; the window sees it end.
    try {
        return serve(argc, argv);
    } catch (const std::bad_alloc&) {
        return 3;
    }
}

int serve(int argc, char** argv) {
    if (argc != 4) return 2;
    ::prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (::getppid() == 1) return 0;
    // Nothing of the window's process but the stream to it.
    ::close_range(STDERR_FILENO + 1, ~0U, 0);
    limit(RLIMIT_CPU, kMostCpuSeconds);
    // Beyond what it maps now (the address sanitizer's shadow, in a build
    // with it): every private writable page counts, and the confinement
    // refuses memory that would not (shared anonymous memory, a mapping that
    // grows down).
    limit(RLIMIT_DATA, dataMapped() + static_cast<rlim_t>(std::strtoull(argv[3], nullptr, 10)));
    ::signal(SIGPIPE, SIG_IGN);

    const auto isolation = platform::ProcessIsolation::isolate(argv[1]);
    if (isolation.failed) return 4;
    int appArgc = 1;
    QCoreApplication application(appArgc, argv);
    QThreadPool::globalInstance()->setMaxThreadCount(
        std::min(kMostDrawingThreads, QThreadPool::globalInstance()->maxThreadCount()));
    platform::ProcessConfinement::Allowance allowance;
    allowance.ownUserNamespace = isolation.ownNamespaces;
    allowance.readable = platform::ProcessIsolation::systemFolders();
    allowance.readable.push_back(isolation.file);
    std::string unbounded;
    if (!platform::ProcessConfinement::confine(allowance, &unbounded)) return 4;
    std::string refused = isolation.refused;
    if (!unbounded.empty()) refused += (refused.empty() ? "" : "; ") + unbounded;
    if (!refused.empty() && !writeLine("shared " + refused + "\n")) return 1;
    QPdfDocument document;
    if (document.load(QString::fromLocal8Bit(isolation.file.c_str())) != QPdfDocument::Error::None) {
        return writeLine("unreadable\n") ? 0 : 1;
    }
    const int pages = document.pageCount();
    const int mostPages = std::atoi(argv[2]);
    if (!writeLine("pages " + std::to_string(pages) + "\n")) return 1;
    if (pages > mostPages) return 0;
    for (int page = 0; page < pages; ++page) {
        const QSizeF points = document.pagePointSize(page);
        if (!writeLine("size " + std::to_string(points.width()) + " " + std::to_string(points.height()) + "\n")) {
            return 1;
        }
    }
    using Worker = platform::QtDocumentPagesWorker;
    std::size_t textLeft = Worker::kMostTextBytes;
    for (int page = 0; page < std::min(pages, Worker::kMostTextPages); ++page) {
        QString words = document.getAllText(page).text();
#ifdef VELTRO_DOCUMENT_PAGES_PROBES
        if (page == 0) words = QString::fromStdString(probesReport(isolation.file));
#endif
        const std::string text =
            textLeft == 0 ? std::string() : cutText(words, std::min(Worker::kMostPageTextBytes, textLeft));
        textLeft -= text.size();
        if (!writeLine("text " + std::to_string(text.size()) + "\n") || !writeAll(text.data(), text.size())) return 1;
    }

    std::string line;
    while (readLine(line)) {
        int page = -1, width = 0, height = 0;
        if (std::sscanf(line.c_str(), "draw %d %d %d", &page, &width, &height) != 3) return 1;
        if (page < 0 || page >= pages || width <= 0 || height <= 0 ||
            static_cast<std::int64_t>(width) * height > kMostPixels) {
            return 1;
        }
        QImage paper = document.render(page, QSize(width, height));
        if (paper.size() != QSize(width, height)) return 1;
        paper.convertTo(QImage::Format_ARGB32_Premultiplied);
        // The document leaves its ground clear: the page lies on white paper.
        for (int row = 0; row < height; ++row) {
            auto* pixel = reinterpret_cast<QRgb*>(paper.scanLine(row));
            for (int column = 0; column < width; ++column, ++pixel) {
                const int clear = 255 - qAlpha(*pixel);
                *pixel = qRgba(qRed(*pixel) + clear, qGreen(*pixel) + clear, qBlue(*pixel) + clear, 255);
            }
        }
        if (!writeLine("image " + std::to_string(width) + " " + std::to_string(height) + "\n")) return 1;
        for (int row = 0; row < height; ++row) {
            if (!writeAll(reinterpret_cast<const char*>(paper.constScanLine(row)),
                          static_cast<std::size_t>(width) * 4)) {
                return 1;
            }
        }
    }
    return 0;
}
