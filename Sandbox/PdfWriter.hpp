#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace sandbox {

// A text document written as a PDF file, the way the carrier's documents
// are: US Letter pages, text in the standard Helvetica and Helvetica-Bold
// fonts with the WinAnsi encoding (the accented letters of English and
// Spanish), as many pages as the text takes, each numbered at its foot, and a
// cross-reference table of every object's place in the file.
//
// Text comes in UTF-8; a character WinAnsi has no place for is written "?",
// and bytes that are not UTF-8 are too. A paragraph or label wider than its
// column goes on over as many lines as it takes (a word wider than the column
// is cut). A document holds at most kMostPages pages: the text beyond them is
// left out and the last page says so with `cutNotice`.
class PdfWriter {
public:
    static constexpr int kMostPages = 40;
    // Longest text of one call, in bytes; the rest is left out.
    static constexpr std::size_t kMostTextBytes = 4096;

    // `footer` words the foot of each page ("Page 1 of 2") from its number
    // and the page count; `cutNotice` closes a document cut at kMostPages.
    PdfWriter(std::function<std::string(int page, int pages)> footer, std::string cutNotice);

    // The document's title: large and bold.
    void title(const std::string& text);
    // A section's heading: bold, a space above it and a rule below.
    void heading(const std::string& text);
    // Running text over the page's width.
    void paragraph(const std::string& text);
    // A label and its value (an amount, a date) set flush right on the line;
    // `strong` sets both bold.
    void row(const std::string& label, const std::string& value, bool strong = false);
    // A row indented under the one above.
    void subRow(const std::string& label, const std::string& value);
    // An empty line.
    void space();

    int pages() const { return static_cast<int>(pages_.size()); }
    bool cut() const { return cut_; }
    // The PDF file.
    std::string file() const;

    // The WinAnsi bytes of a UTF-8 text ("?" for what WinAnsi lacks).
    static std::string winAnsi(const std::string& utf8);
    // The width of WinAnsi text in thousandths of the font size.
    static int textWidth(const std::string& winAnsiText, bool bold);

private:
    enum class Font { regular, bold };
    struct Line {
        Font font;
        double size;
        double x;
        double y;
        std::string text;  // WinAnsi
    };
    struct Page {
        std::vector<Line> lines;
        std::vector<double> rules;  // heights of rules across the page
    };

    // Room for a line of `height` points: a new page when this one is full;
    // false once the document is at its last page and that is full.
    bool room(double height);
    void put(Font font, double size, double x, const std::string& text);
    void wrapped(Font font, double size, double x, double width, const std::string& text, const std::string& value);
    static std::vector<std::string> wrap(const std::string& text, double width, double size, bool bold);

    std::function<std::string(int, int)> footer_;
    std::string cutNotice_;
    std::vector<Page> pages_;
    double y_ = 0;
    bool cut_ = false;
};

} // namespace sandbox
