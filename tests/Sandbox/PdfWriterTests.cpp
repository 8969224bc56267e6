#include "Sandbox/PdfWriter.hpp"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace pdf_writer_tests {

using sandbox::PdfWriter;

PdfWriter writer() {
    return PdfWriter([](int page, int pages) { return "Page " + std::to_string(page) + " of " + std::to_string(pages); },
                     "The rest is left out.");
}

// Each entry of the cross-reference table gives the place of its object,
// startxref that of the table, and the trailer counts them all.
void expectSoundCrossReference(const std::string& file, int pages) {
    const auto start = file.rfind("startxref\n");
    ASSERT_NE(start, std::string::npos);
    const std::size_t xref = std::stoul(file.substr(start + 10));
    ASSERT_EQ(file.compare(xref, 5, "xref\n"), 0) << "startxref points at " << file.substr(xref, 10);
    std::istringstream table(file.substr(xref + 5));
    int first = -1, count = 0;
    table >> first >> count;
    table.get();  // the line's end
    EXPECT_EQ(first, 0);
    // The catalog, the page tree, the two fonts, and each page with its content.
    EXPECT_EQ(count, 5 + 2 * pages);
    for (int n = 0; n < count; ++n) {
        std::string entry(20, '\0');
        table.read(entry.data(), 20);
        if (n == 0) {
            EXPECT_EQ(entry, "0000000000 65535 f \n");
            continue;
        }
        EXPECT_EQ(entry.substr(10), " 00000 n \n") << n;
        const std::string object = std::to_string(n) + " 0 obj\n";
        EXPECT_EQ(file.compare(std::stoul(entry.substr(0, 10)), object.size(), object), 0) << "object " << n;
    }
    EXPECT_NE(file.find("/Count " + std::to_string(pages) + " >>"), std::string::npos);
    EXPECT_NE(file.find("trailer\n<< /Size " + std::to_string(count) + " /Root 1 0 R >>"), std::string::npos);
    EXPECT_EQ(file.substr(file.size() - 6), "%%EOF\n");
}

// A short document is one page; a long one goes on over as many as it takes,
// each numbered of the count, and the table finds every object of either.
TEST(PdfWriter, TheCrossReferenceFindsEveryObjectOfShortAndLongDocuments) {
    auto shortOne = writer();
    shortOne.title("Your monthly bill");
    shortOne.row("Total due", "$182.45", true);
    EXPECT_EQ(shortOne.pages(), 1);
    expectSoundCrossReference(shortOne.file(), 1);

    auto longOne = writer();
    longOne.title("Payments");
    for (int i = 1; i <= 200; ++i) longOne.subRow("Payment " + std::to_string(i), "$35.00");
    ASSERT_GT(longOne.pages(), 3);
    EXPECT_FALSE(longOne.cut());
    const auto file = longOne.file();
    expectSoundCrossReference(file, longOne.pages());
    const std::string last = std::to_string(longOne.pages());
    EXPECT_NE(file.find("(Page " + last + " of " + last + ")"), std::string::npos);
    EXPECT_NE(file.find("(Payment 200)"), std::string::npos);
}

// Text comes in UTF-8 and is written in WinAnsi: the accents and signs of
// English and Spanish keep their letters; what WinAnsi lacks, and bytes that
// are no UTF-8, are "?".
TEST(PdfWriter, TextIsWrittenInWinAnsi) {
    const struct {
        const char* utf8;
        const char* winAnsi;
    } cases[] = {
        {"Línea suspendida", "L\xEDnea suspendida"},
        {"¿Señal? Año", "\xBFSe\xF1" "al? A\xF1o"},
        {"Feb 21 – Mar 20", "Feb 21 \x96 Mar 20"},
        {"“€5” • ok…", "\x93\x80" "5\x94 \x95 ok\x85"},
        {"ÁÉÍÓÚÜ", "\xC1\xC9\xCD\xD3\xDA\xDC"},
        {"日本", "??"},
        {"a\tb", "a b"},
        {"cut \xC3", "cut ?"},
        {"overlong \xC0\xAF", "overlong ??"},
        {"surrogate \xED\xA0\x80", "surrogate ???"},
    };
    for (const auto& c : cases) EXPECT_EQ(PdfWriter::winAnsi(c.utf8), c.winAnsi) << c.utf8;
}

// In the page's content a string's delimiters and backslash are escaped and
// its bytes beyond ASCII written in octal, so a label of any text leaves the
// content readable.
TEST(PdfWriter, StringsInTheContentAreEscaped) {
    auto pdf = writer();
    pdf.row("Total (estimated) \\ año", "$1.00");
    const auto file = pdf.file();
    EXPECT_NE(file.find("(Total \\(estimated\\) \\\\ a\\361o) Tj"), std::string::npos);
}

// A document stops at its most pages and says so on the last; one text of
// any length is bounded by its most bytes.
TEST(PdfWriter, ADocumentIsBounded) {
    auto endless = writer();
    for (int i = 0; i < 20000; ++i) endless.paragraph("Line " + std::to_string(i));
    EXPECT_EQ(endless.pages(), PdfWriter::kMostPages);
    EXPECT_TRUE(endless.cut());
    const auto file = endless.file();
    expectSoundCrossReference(file, PdfWriter::kMostPages);
    EXPECT_NE(file.find("(The rest is left out.)"), std::string::npos);

    auto oneWord = writer();
    oneWord.paragraph(std::string(1'000'000, 'x'));
    EXPECT_EQ(oneWord.pages(), 1);
    EXPECT_LT(oneWord.file().size(), 16'000u);
}

} // namespace pdf_writer_tests
