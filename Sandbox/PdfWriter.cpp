#include "Sandbox/PdfWriter.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <utility>

namespace sandbox {

namespace {

// US Letter, in points, and the text's frame on it.
constexpr double kPageWidth = 612;
constexpr double kPageHeight = 792;
constexpr double kTextLeft = 72;
constexpr double kTextRight = 540;
constexpr double kTextTop = 720;
constexpr double kTextBottom = 72;
constexpr double kFooterY = 40;
constexpr double kCutNoticeY = 56;

constexpr double kTitleSize = 18;
constexpr double kHeadingSize = 12;
constexpr double kBodySize = 10;
constexpr double kFooterSize = 8;
constexpr double kBodyLeading = 14;
constexpr double kRowIndent = 18;
// Room kept between a row's label and its value.
constexpr double kValueGap = 12;

// Helvetica's advance widths of the printable ASCII characters (32 to 126),
// in thousandths of the font size.
constexpr std::array<int, 95> kHelveticaWidths = {
    278, 278, 355, 556, 556, 889, 667, 191, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 to 9
    278, 278, 584, 584, 584, 556, 1015,                                              // : to @
    667, 667, 722, 722, 667, 611, 778, 722, 278, 500, 667, 556, 833,                 // A to M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N to Z
    278, 278, 278, 469, 556, 333,                                                    // [ to `
    556, 556, 500, 556, 556, 278, 556, 556, 222, 222, 500, 222, 833,                 // a to m
    556, 556, 556, 556, 333, 500, 278, 556, 500, 722, 500, 500, 500,                 // n to z
    334, 260, 334, 584};                                                             // { to ~

// Helvetica-Bold's, the same way.
constexpr std::array<int, 95> kHelveticaBoldWidths = {
    278, 333, 474, 556, 556, 889, 722, 238, 333, 333, 389, 584, 278, 333, 278, 278,  // space to /
    556, 556, 556, 556, 556, 556, 556, 556, 556, 556,                                // 0 to 9
    333, 333, 584, 584, 584, 611, 975,                                               // : to @
    722, 722, 722, 722, 667, 611, 778, 722, 278, 556, 722, 611, 833,                 // A to M
    722, 778, 667, 778, 722, 667, 611, 722, 667, 944, 667, 667, 611,                 // N to Z
    333, 278, 333, 584, 556, 333,                                                    // [ to `
    556, 611, 556, 611, 556, 333, 611, 611, 278, 278, 556, 278, 889,                 // a to m
    611, 611, 611, 611, 389, 556, 333, 611, 556, 778, 556, 556, 500,                 // n to z
    389, 280, 389, 584};                                                             // { to ~

// The WinAnsi bytes 0x80 to 0x9F that stand for characters beyond Latin-1.
constexpr std::array<std::pair<char32_t, unsigned char>, 27> kWinAnsiExtras = {{
    {0x20AC, 0x80}, {0x201A, 0x82}, {0x0192, 0x83}, {0x201E, 0x84}, {0x2026, 0x85}, {0x2020, 0x86},
    {0x2021, 0x87}, {0x02C6, 0x88}, {0x2030, 0x89}, {0x0160, 0x8A}, {0x2039, 0x8B}, {0x0152, 0x8C},
    {0x017D, 0x8E}, {0x2018, 0x91}, {0x2019, 0x92}, {0x201C, 0x93}, {0x201D, 0x94}, {0x2022, 0x95},
    {0x2013, 0x96}, {0x2014, 0x97}, {0x02DC, 0x98}, {0x2122, 0x99}, {0x0161, 0x9A}, {0x203A, 0x9B},
    {0x0153, 0x9C}, {0x017E, 0x9E}, {0x0178, 0x9F},
}};

unsigned char winAnsiByte(char32_t c) {
    if (c >= 0x20 && c < 0x7F) return static_cast<unsigned char>(c);
    if (c == '\t' || c == '\n' || c == '\r') return ' ';
    if (c >= 0xA0 && c <= 0xFF) return static_cast<unsigned char>(c);
    for (const auto& [code, byte] : kWinAnsiExtras) {
        if (code == c) return byte;
    }
    return '?';
}

// The text as a PDF string literal: the delimiters and the backslash escaped,
// every byte beyond ASCII in octal, so the content stays seven-bit.
std::string pdfLiteral(const std::string& text) {
    std::string out = "(";
    for (unsigned char c : text) {
        if (c == '(' || c == ')' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c < 0x20 || c >= 0x7F) {
            char octal[5];
            std::snprintf(octal, sizeof octal, "\\%03o", c);
            out += octal;
        } else {
            out += static_cast<char>(c);
        }
    }
    return out + ")";
}

std::string pdfNumber(double value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.2f", value);
    return text;
}

std::string pdfBounded(const std::string& text) {
    return text.size() > PdfWriter::kMostTextBytes ? text.substr(0, PdfWriter::kMostTextBytes) : text;
}

} // namespace

PdfWriter::PdfWriter(std::function<std::string(int page, int pages)> footer, std::string cutNotice)
    : footer_(std::move(footer)), cutNotice_(std::move(cutNotice)) {}

std::string PdfWriter::winAnsi(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (std::size_t i = 0; i < utf8.size();) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        char32_t code = length == 1 ? lead : length == 2 ? lead & 0x1F : length == 3 ? lead & 0x0F : lead & 0x07;
        bool valid = length > 0 && i + static_cast<std::size_t>(length) <= utf8.size();
        for (int k = 1; valid && k < length; ++k) {
            const auto next = static_cast<unsigned char>(utf8[i + static_cast<std::size_t>(k)]);
            valid = (next & 0xC0) == 0x80;
            code = (code << 6) | (next & 0x3F);
        }
        // Overlong forms and surrogates are no characters.
        const bool overlong = (length == 2 && code < 0x80) || (length == 3 && code < 0x800) ||
                              (length == 4 && code < 0x10000);
        if (!valid || overlong || (code >= 0xD800 && code <= 0xDFFF) || code > 0x10FFFF) {
            out += '?';
            ++i;
            continue;
        }
        out += static_cast<char>(winAnsiByte(code));
        i += static_cast<std::size_t>(length);
    }
    return out;
}

int PdfWriter::textWidth(const std::string& text, bool bold) {
    int width = 0;
    for (unsigned char c : text) {
        // Beyond ASCII: the width of most accented letters, the accented i's narrower.
        int glyph = c >= 0xEC && c <= 0xEF ? 278 : 556;
        if (c >= 0x20 && c < 0x7F) glyph = (bold ? kHelveticaBoldWidths : kHelveticaWidths)[c - 0x20];
        width += glyph;
    }
    return width;
}

bool PdfWriter::room(double height) {
    if (cut_) return false;
    if (pages_.empty()) {
        pages_.emplace_back();
        y_ = kTextTop;
    }
    if (y_ - height >= kTextBottom) return true;
    if (static_cast<int>(pages_.size()) >= kMostPages) {
        cut_ = true;
        return false;
    }
    pages_.emplace_back();
    y_ = kTextTop;
    return true;
}

void PdfWriter::put(Font font, double size, double x, const std::string& text) {
    pages_.back().lines.push_back({font, size, x, y_, text});
}

std::vector<std::string> PdfWriter::wrap(const std::string& text, double width, double size, bool bold) {
    const auto fits = [&](const std::string& piece) { return textWidth(piece, bold) * size / 1000.0 <= width; };
    std::vector<std::string> lines;
    std::string line;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = std::min(text.find(' ', at), text.size());
        std::string word = text.substr(at, end - at);
        at = end + 1;
        if (word.empty()) continue;
        const std::string joined = line.empty() ? word : line + " " + word;
        if (fits(joined)) {
            line = joined;
            continue;
        }
        if (!line.empty()) lines.push_back(std::move(line));
        line.clear();
        // A word wider than the column is cut where the column ends.
        while (!fits(word)) {
            std::size_t keep = 1;
            while (keep < word.size() && fits(word.substr(0, keep + 1))) ++keep;
            lines.push_back(word.substr(0, keep));
            word = word.substr(keep);
        }
        line = std::move(word);
    }
    if (!line.empty() || lines.empty()) lines.push_back(std::move(line));
    return lines;
}

void PdfWriter::wrapped(Font font, double size, double x, double width, const std::string& text,
                        const std::string& value) {
    const bool bold = font == Font::bold;
    const auto lines = wrap(winAnsi(pdfBounded(text)), width, size, bold);
    const std::string shownValue = winAnsi(pdfBounded(value));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!room(kBodyLeading)) return;
        y_ -= kBodyLeading;
        put(font, size, x, lines[i]);
        if (i == 0 && !shownValue.empty()) {
            put(font, size, kTextRight - textWidth(shownValue, bold) * size / 1000.0, shownValue);
        }
    }
}

void PdfWriter::title(const std::string& text) {
    for (const auto& line : wrap(winAnsi(pdfBounded(text)), kTextRight - kTextLeft, kTitleSize, true)) {
        if (!room(kTitleSize + 8)) return;
        y_ -= kTitleSize + 8;
        put(Font::bold, kTitleSize, kTextLeft, line);
    }
}

void PdfWriter::heading(const std::string& text) {
    // The heading keeps its first row with it on the page.
    if (!room(kHeadingSize + 12 + kBodyLeading)) return;
    y_ -= kHeadingSize + 12;
    put(Font::bold, kHeadingSize, kTextLeft, winAnsi(pdfBounded(text)));
    pages_.back().rules.push_back(y_ - 4);
    y_ -= 4;
}

void PdfWriter::paragraph(const std::string& text) { wrapped(Font::regular, kBodySize, kTextLeft, kTextRight - kTextLeft, text, ""); }

void PdfWriter::row(const std::string& label, const std::string& value, bool strong) {
    const bool bold = strong;
    const double valueWidth = textWidth(winAnsi(pdfBounded(value)), bold) * kBodySize / 1000.0;
    const double width = std::max(kTextRight - kTextLeft - valueWidth - kValueGap, (kTextRight - kTextLeft) / 3);
    wrapped(strong ? Font::bold : Font::regular, kBodySize, kTextLeft, width, label, value);
}

void PdfWriter::subRow(const std::string& label, const std::string& value) {
    const double valueWidth = textWidth(winAnsi(pdfBounded(value)), false) * kBodySize / 1000.0;
    const double width = std::max(kTextRight - kTextLeft - kRowIndent - valueWidth - kValueGap, (kTextRight - kTextLeft) / 3);
    wrapped(Font::regular, kBodySize, kTextLeft + kRowIndent, width, label, value);
}

void PdfWriter::space() {
    if (!room(kBodyLeading / 2)) return;
    y_ -= kBodyLeading / 2;
}

std::string PdfWriter::file() const {
    std::vector<Page> pages = pages_;
    if (pages.empty()) pages.emplace_back();
    const int count = static_cast<int>(pages.size());

    std::vector<std::string> objects;  // object n is objects[n - 1]
    std::string kids;
    for (int i = 0; i < count; ++i) kids += std::to_string(5 + 2 * i) + " 0 R ";
    objects.push_back("<< /Type /Catalog /Pages 2 0 R >>");
    objects.push_back("<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(count) + " >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>");
    objects.push_back("<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica-Bold /Encoding /WinAnsiEncoding >>");
    for (int i = 0; i < count; ++i) {
        Page page = pages[static_cast<std::size_t>(i)];
        if (i == count - 1 && cut_) page.lines.push_back({Font::bold, kBodySize, kTextLeft, kCutNoticeY, winAnsi(cutNotice_)});
        const std::string foot = footer_ ? winAnsi(footer_(i + 1, count)) : std::string();
        if (!foot.empty()) {
            const double width = textWidth(foot, false) * kFooterSize / 1000.0;
            page.lines.push_back({Font::regular, kFooterSize, (kPageWidth - width) / 2, kFooterY, foot});
        }
        std::string content;
        for (double y : page.rules) {
            content += "0.6 G 0.5 w " + pdfNumber(kTextLeft) + " " + pdfNumber(y) + " m " + pdfNumber(kTextRight) + " " + pdfNumber(y) + " l S\n";
        }
        content += "0 g\n";
        for (const auto& line : page.lines) {
            content += std::string("BT /") + (line.font == Font::bold ? "F2 " : "F1 ") + pdfNumber(line.size) + " Tf " +
                       pdfNumber(line.x) + " " + pdfNumber(line.y) + " Td " + pdfLiteral(line.text) + " Tj ET\n";
        }
        const std::string contentRef = std::to_string(6 + 2 * i) + " 0 R";
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 " + pdfNumber(kPageWidth) + " " +
                          pdfNumber(kPageHeight) + "] /Resources << /Font << /F1 3 0 R /F2 4 0 R >> >> /Contents " +
                          contentRef + " >>");
        objects.push_back("<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream");
    }

    std::string out = "%PDF-1.4\n%\xE2\xE3\xCF\xD3\n";
    std::vector<std::size_t> offsets;
    for (std::size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(out.size());
        out += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const std::size_t xref = out.size();
    out += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (std::size_t offset : offsets) {
        char entry[24];
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offset);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

} // namespace sandbox
