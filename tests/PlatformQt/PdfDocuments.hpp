#pragma once

#include <QByteArray>
#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QTimer>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

namespace qttest {

// A PDF file of these objects (object n + 1 is objects[n]; object 1 the catalog).
inline std::string pdfFile(const std::vector<std::string>& objects) {
    std::string out = "%PDF-1.4\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        std::string number = std::to_string(offset);
        out += std::string(10 - number.size(), '0') + number + " 00000 n \n";
    }
    out += "trailer\n<</Size " + std::to_string(objects.size() + 1) + "/Root 1 0 R>>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

inline std::string pdfStream(const std::string& dictionary, const std::string& data) {
    return "<<" + dictionary + "/Length " + std::to_string(data.size()) + ">>stream\n" + data + "\nendstream";
}

// One letter page under `depth` page-tree nodes, each the only child of the one above.
inline std::string pdfDeepPageTree(int depth) {
    std::vector<std::string> objects{"<</Type/Catalog/Pages 2 0 R>>"};
    const int page = 2 + depth;
    for (int node = 2; node < page; ++node) {
        const std::string parent = node == 2 ? "" : "/Parent " + std::to_string(node - 1) + " 0 R";
        objects.push_back("<</Type/Pages" + parent + "/Kids[" + std::to_string(node + 1) + " 0 R]/Count 1>>");
    }
    objects.push_back("<</Type/Page/Parent " + std::to_string(page - 1) + " 0 R/MediaBox[0 0 612 792]>>");
    return pdfFile(objects);
}

// One letter page filled with `count` small blue rectangles, each a path of
// its own (deflated: some two bytes a rectangle).
inline std::string pdfRectangles(int count) {
    std::string content = "0 0 1 rg\n";
    content.reserve(static_cast<std::size_t>(count) * 16);
    for (int i = 0; i < count; ++i) {
        content += std::to_string(i % 600) + " " + std::to_string((i / 600) % 780) + " 3 3 re f\n";
    }
    return pdfFile({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
                    "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Contents 4 0 R>>",
                    pdfStream("/Filter/FlateDecode",
                              qCompress(QByteArray::fromStdString(content), 1).mid(4).toStdString())});
}

// One letter page showing one black-and-white image of side x side pixels
// (deflated: a few kilobytes for millions of pixels).
inline std::string pdfHugeImage(int side) {
    const qsizetype rowBytes = (side + 7) / 8;
    const QByteArray deflated = qCompress(QByteArray(rowBytes * side, '\0'), 9).mid(4);
    return pdfFile({"<</Type/Catalog/Pages 2 0 R>>", "<</Type/Pages/Kids[3 0 R]/Count 1>>",
                    "<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources<</XObject<</Im 5 0 R>>>>"
                    "/Contents 4 0 R>>",
                    pdfStream("", "q 612 0 0 792 0 0 cm /Im Do Q"),
                    pdfStream("/Type/XObject/Subtype/Image/Width " + std::to_string(side) + "/Height " +
                                  std::to_string(side) + "/ColorSpace/DeviceGray/BitsPerComponent 1/Filter/FlateDecode",
                              deflated.toStdString())});
}

// A PDF document made in the test: `pages` pages of one size in points, each
// showing a blue square. Every page is the same page object, reached through
// a tree of page nodes of ten each, so ten thousand pages take under a
// kilobyte.
inline std::string pdfDocument(int pages, double width, double height) {
    std::vector<std::string> objects;  // object n + 1
    const std::string content = "0 0 1 rg 20 20 100 100 re f";
    objects.push_back("<</Type/Catalog/Pages 2 0 R>>");
    objects.push_back("");  // the root, once the levels are known
    // Levels of ten: the page is level 0, level j holds 10^j pages.
    std::vector<int> levels;
    for (int size = 1; size * 10 <= pages; size *= 10) levels.push_back(size * 10);
    const int page = 3 + static_cast<int>(levels.size());
    const auto ref = [](int object) { return std::to_string(object) + " 0 R "; };
    for (std::size_t j = 0; j < levels.size(); ++j) {
        const int below = j == 0 ? page : 3 + static_cast<int>(j) - 1;
        std::string kids;
        for (int k = 0; k < 10; ++k) kids += ref(below);
        objects.push_back("<</Type/Pages/Parent 2 0 R/Kids[" + kids + "]/Count " + std::to_string(levels[j]) + ">>");
    }
    objects.push_back("<</Type/Page/Parent 2 0 R/MediaBox[0 0 " + std::to_string(width) + " " +
                      std::to_string(height) + "]/Contents " + std::to_string(page + 1) + " 0 R>>");
    objects.push_back("<</Length " + std::to_string(content.size()) + ">>stream\n" + content + "\nendstream");
    std::string kids;
    int left = pages;
    for (int j = static_cast<int>(levels.size()); j >= 0; --j) {
        const int size = j == 0 ? 1 : levels[static_cast<std::size_t>(j) - 1];
        const int object = j == 0 ? page : 3 + j - 1;
        for (; left >= size; left -= size) kids += ref(object);
    }
    objects[1] = "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(pages) + ">>";

    return pdfFile(objects);
}

// A PDF document of one letter page for each text, showing the text in
// lines of 100 characters of Helvetica (WinAnsi: a byte a character, "\xe9"
// an e with an acute accent).
inline std::string pdfTextPages(const std::vector<std::string>& texts) {
    std::vector<std::string> objects{"<</Type/Catalog/Pages 2 0 R>>", "",
                                     "<</Type/Font/Subtype/Type1/BaseFont/Helvetica/Encoding/WinAnsiEncoding>>"};
    std::string kids;
    for (const std::string& text : texts) {
        const int page = static_cast<int>(objects.size()) + 1;
        kids += std::to_string(page) + " 0 R ";
        objects.push_back("<</Type/Page/Parent 2 0 R/MediaBox[0 0 612 792]/Resources<</Font<</F1 3 0 R>>>>/Contents " +
                          std::to_string(page + 1) + " 0 R>>");
        std::string content = "BT /F1 4 Tf 4 TL 10 780 Td ";
        for (std::size_t at = 0; at < text.size(); at += 100) {
            content += "(";
            for (const char c : text.substr(at, 100)) {
                if (c == '(' || c == ')' || c == '\\') content += '\\';
                content += c;
            }
            content += ") Tj T* ";
        }
        objects.push_back(pdfStream("", content + "ET"));
    }
    objects[1] = "<</Type/Pages/Kids[" + kids + "]/Count " + std::to_string(texts.size()) + ">>";
    return pdfFile(objects);
}

// The processes this process started that run the program `name` and still run.
inline std::vector<int> childProcessesNamed(const std::string& name) {
    std::vector<int> found;
    for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
        std::ifstream children(task.path() / "children");
        for (int pid = 0; children >> pid;) {
            std::ifstream file("/proc/" + std::to_string(pid) + "/comm");
            std::string comm;
            std::getline(file, comm);
            // The kernel keeps 15 characters of the name.
            if (comm == name.substr(0, 15)) found.push_back(pid);
        }
    }
    return found;
}

// The processes of the document worker that this process started and that
// still run (each waits there for the one that reads, in a PID namespace of
// its own, where the machine allows one).
inline std::vector<int> documentWorkerProcesses() { return childProcessesNamed("veltro-document-pages"); }

// The process and those it started, which still run.
inline std::vector<int> processTree(int pid) {
    std::vector<int> tree{pid};
    for (std::size_t next = 0; next < tree.size(); ++next) {
        const std::string self = std::to_string(tree[next]);
        std::ifstream children("/proc/" + self + "/task/" + self + "/children");
        for (int child = 0; children >> child;) tree.push_back(child);
    }
    return tree;
}

inline std::filesystem::path writePdf(const std::filesystem::path& file, const std::string& bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
    return file;
}

// How a wait for the window went: whether it saw what it waited for, and the
// longest time the window's thread left a 10 ms timer unanswered meanwhile.
struct WindowWait {
    bool done = false;
    std::chrono::milliseconds longestGap{0};
};

// Turns the window's event loop until `done` or until `limit` has passed
// (real time: the document's worker runs on its own), calling `eachTurn`
// after each turn.
inline WindowWait waitInWindow(const std::function<bool()>& done, std::chrono::milliseconds limit,
                               const std::function<void()>& eachTurn = {}) {
    using Clock = std::chrono::steady_clock;
    QTimer ticks;
    ticks.setTimerType(Qt::PreciseTimer);
    ticks.setInterval(10);
    auto last = Clock::now();
    Clock::duration longest{};
    QObject::connect(&ticks, &QTimer::timeout, [&] {
        const auto now = Clock::now();
        longest = std::max(longest, now - last);
        last = now;
    });
    ticks.start();
    const auto end = Clock::now() + limit;
    WindowWait wait;
    while (!(wait.done = done()) && Clock::now() < end) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (eachTurn) eachTurn();
    }
    longest = std::max(longest, Clock::now() - last);
    wait.longestGap = std::chrono::duration_cast<std::chrono::milliseconds>(longest);
    return wait;
}

} // namespace qttest
