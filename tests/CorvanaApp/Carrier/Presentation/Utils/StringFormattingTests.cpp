/*
 * Runs the StringFormatting functions on sample text and compares the exact output: typed amounts,
 * masks, list texts, printf-style formatting, expiry dates and colour names. Many cases pin down
 * what happens to unusual input, which mostly comes back unchanged or as a neutral value. The
 * functions are static and keep nothing between calls that these tests rely on; the date test
 * installs a run loop first.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/StringFormatting.hpp"
#include "Platform/Dispatch/RunLoop.hpp"

namespace veltro {
namespace string_formatting_tests {

using F = StringFormatting;

TEST(StringFormatting, TypedAmountsShowAsDollarsAndCents) {
    // Separators and the dollar sign drop out and the rest counts as cents: "1.234" becomes 1234
    // and shows as 12.34, and "5" is padded to 0.05. "1e3" is read with its exponent, as 1000
    // cents, hence 10.00. The twenty-digit case exceeds a 64-bit integer and the exact range of a
    // double, so the digits must not pass through either.
    const std::vector<std::pair<std::string, std::string>> cases{
        {"5", "0.05"},     {"123", "1.23"},  {"1.234", "12.34"}, {"12.34", "12.34"}, {"$1,23", "1.23"},
        {"0", "0.00"},     {"12", "0.12"},   {"1,000", "10.00"}, {"-250", "-2.50"},  {"1 2 3", "1.23"},
        {"abc", "0.00"},   {"", "0.00"},
        // a field of 70 digits keeps them all, the last two as cents
        {"1" + std::string(69, '0'), "1" + std::string(67, '0') + ".00"},
        {"98765432109876543210", "987654321098765432.10"}, {"-0", "-0.00"}, {"007", "0.07"}, {"1e3", "10.00"},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(F::getAmountString(text), expected) << text;
    }
}

TEST(StringFormatting, MasksBlanksLastCharactersAndLists) {
    EXPECT_EQ(F::obfuscate(""), "");
    // One bullet for each character, not each byte: these four characters take eight bytes in
    // UTF-8.
    EXPECT_EQ(F::obfuscate("ab\xC3\xA9\xF0\x9F\x98\x80"), "\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2\xE2\x80\xA2");
    // True means that the text is blank: empty, a space or a tab. Text with any visible character
    // gives false, so callers must test it that way round.
    for (const char* blank : {"", " ", "\t"}) EXPECT_TRUE(F::isValidNonEmptyNonWhitespaceString(blank)) << blank;
    for (const char* text : {"a", " a "}) EXPECT_FALSE(F::isValidNonEmptyNonWhitespaceString(text)) << text;

    EXPECT_EQ(F::getLast("4111111111111111", 4), "1111");
    EXPECT_EQ(F::getLast("2027", 2), "27");
    EXPECT_EQ(F::getLast("abc", 0), "");
    EXPECT_EQ(F::getLast("abc", 3), "abc");
    // Asking for more characters than there are returns the whole text.
    EXPECT_EQ(F::getLast("abc", 7), "abc");
    // The letter and its combining accent count as one character and stay together.
    EXPECT_EQ(F::getLast("xe\xCC\x81", 1), "e\xCC\x81");

    EXPECT_EQ(F::getHyphenatedText(" Best time to call "), "Best-time-to-call");
    // Spaces at the ends are trimmed, but each inner space becomes its own hyphen, so runs are not
    // merged.
    EXPECT_EQ(F::getHyphenatedText("a  b"), "a--b");
    EXPECT_EQ(F::getHyphenatedText(""), "");

    EXPECT_EQ(F::getEnumeratedTextList({"One", "Two", "Three"}), "1.  One\n\n2.  Two\n\n3.  Three");
    EXPECT_EQ(F::getEnumeratedTextList({}), "");
    // An empty entry is skipped but keeps its number, so "Three" stays 3. The blank line follows
    // each shown entry except the last in the list, which is why {"One", ""} ends with one.
    EXPECT_EQ(F::getEnumeratedTextList({"One", "", "Three"}), "1.  One\n\n3.  Three");
    EXPECT_EQ(F::getEnumeratedTextList({"One", ""}), "1.  One\n\n");
    EXPECT_EQ(F::getTextList({}), "");
    // Unlike the numbered list, this one puts a blank line after the final value too.
    EXPECT_EQ(F::getTextList({{{"k", "Value"}}}), "Value\n\n");
}

TEST(StringFormatting, FormatReadsOnlyItsOwnDirectives) {
    using A = std::vector<F::FormatArgument>;
    EXPECT_EQ(F::format("%@ owes %.2f on %d lines", A{std::string("Ann"), 12.5, 3LL}), "Ann owes 12.50 on 3 lines");
    EXPECT_EQ(F::format("%@", A{std::string("%d %@ %s")}), "%d %@ %s");
    // A directive that lacks an argument, or whose argument has the wrong type as in the next
    // line, stays in the text as written.
    EXPECT_EQ(F::format("%@ and %@", A{std::string("one")}), "one and %@");
    EXPECT_EQ(F::format("%d", A{std::string("text")}), "%d");
    EXPECT_EQ(F::format("100%% sure", A{}), "100% sure");
    EXPECT_EQ(F::format("%n%p%*d", A{1LL, 2LL}), "%n%p%*d") << "nothing is written back or read as a width";
    // A width or precision of 1000 is not carried out; the directive stays as text, so a format
    // cannot blow up the output.
    EXPECT_EQ(F::format("%1000d|%.1000f", A{1LL, 1.0}), "%1000d|%.1000f");
}

// Flags, widths, precisions and positions as printf writes them, a point as
// the decimal separator whatever the language.
TEST(StringFormatting, FormatWritesFlagsWidthsAndPositions) {
    using A = std::vector<F::FormatArgument>;
    // An integer is accepted where a decimal is asked for, so 7 with "%.2f" gives 7.00. Widths
    // count characters: the two-byte letter under "%3s" gets two spaces, where counting bytes
    // would give one. A numbered position such as "%1$@" may be used more than once.
    const std::vector<std::tuple<std::string, A, std::string>> cases{
        {"%02d/%02d", A{5LL, 27LL}, "05/27"},
        {"[%5d][%-5d][%+d]", A{42LL, 42LL, 42LL}, "[   42][42   ][+42]"},
        {"%x %X %o %u", A{255LL, 255LL, 8LL, 7LL}, "ff FF 10 7"},
        {"%ld items, %lld lines", A{3LL, 2LL}, "3 items, 2 lines"},
        {"%8.3f|%e|%g", A{3.14159, 1500.0, 0.5}, "   3.142|1.500000e+03|0.5"},
        {"%.2f", A{7LL}, "7.00"},
        {"[%6@][%-6@][%.3@]", A{std::string("ab"), std::string("ab"), std::string("abcdef")}, "[    ab][ab    ][abc]"},
        {"[%3s]", A{std::string("\xC3\xA9")}, "[  \xC3\xA9]"},
        {"%2$@ %1$@", A{std::string("world"), std::string("hello")}, "hello world"},
        {"%1$@ and %1$@ again", A{std::string("this")}, "this and this again"},
    };
    for (const auto& [format, arguments, expected] : cases) {
        EXPECT_EQ(F::format(format, arguments), expected) << format;
    }
}

TEST(StringFormatting, ExpiryDatesConvertBetweenTheirForms) {
    auto loop = platform::TestRunLoop::install();
    EXPECT_EQ(F::toSalesDateFormat("05-27"), "05/27");
    EXPECT_EQ(F::toSalesDateFormat("05/27"), "05/27");
    EXPECT_EQ(F::toSalesDateFormat(""), "");
    // Month and two-digit year are taken from the full date, March 2029 giving 03/29. Text that
    // does not parse as such a date comes back unchanged.
    EXPECT_EQ(F::toExpirationDateFormat("Thu, 15 Mar 2029 10:00:00 GMT"), "03/29");
    EXPECT_EQ(F::toExpirationDateFormat(""), "");
    EXPECT_EQ(F::toExpirationDateFormat("March 2029"), "March 2029");
}

// A device's colour as the catalogue writes it ("JET BLACK") reads as words on
// the cards that show it: each word's first letter capital, the rest small.
TEST(StringFormatting, ColoursReadAsCapitalisedWords) {
    // Only the case of letters changes: leading, doubled and trailing spaces survive.
    const std::pair<const char*, const char*> cases[] = {
        {"JET BLACK", "Jet Black"}, {"rose gold", "Rose Gold"}, {"blue", "Blue"}, {"  SKY  BLUE ", "  Sky  Blue "}, {"", ""}};
    for (const auto& [catalogue, shown] : cases) EXPECT_EQ(StringFormatting::capitalisedWords(catalogue), shown) << catalogue;
}

} // namespace string_formatting_tests
} // namespace veltro
