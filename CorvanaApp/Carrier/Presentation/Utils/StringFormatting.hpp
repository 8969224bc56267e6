#pragma once

#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace veltro {

// How entered or delivered texts are shown or sent: typed amounts, card
// expiry dates, last digits, list texts. Characters are user-perceived ones.
class StringFormatting {
public:
    using FormatArgument = std::variant<std::string, long long, double>;

    // The typed digits as dollars and cents: without ".", ",", "$" and spaces,
    // read as a number and divided by 100, with two decimals ("123" gives
    // "1.23"); text without a number gives "0.00".
    static std::string getAmountString(const std::string& text);
    // One "•" per character. No screen calls it yet.
    static std::string obfuscate(const std::string& text);
    // An address shown in a narrow column ("jordan.rivera@example.com"): a
    // zero-width space after each "@" and "." lets it go on on the next line
    // there, where one word with no space would run past the column's edge.
    static std::string breakableAddress(const std::string& text);
    // True for the empty text and for spaces and tabs only (despite its name).
    // No screen calls it yet.
    static bool isValidNonEmptyNonWhitespaceString(const std::string& text);
    // printf-style, with flags, width, precision and argument positions
    // ("%2$@"): "%@" and "%s" take a text, "%d", "%i", "%u", "%o", "%x" and
    // "%X" a whole number, "%f", "%e", "%g" and "%a" a number (always a point
    // as separator), "%%" is "%". A directive whose argument is missing or of
    // another kind stays as written, and so does one that would take its
    // width from the arguments, write a pointer or write back a count, or ask
    // for a width or precision over 999; arguments are never read as formats.
    static std::string format(const std::string& format, const std::vector<FormatArgument>& arguments);
    // A card scanner's expiry ("3/2026": month and year as read) in the expiry
    // field's "MM/yy" form; none without a year or for text that is no date.
    static std::optional<std::string> scannedExpiry(const std::optional<std::string>& expiry);
    // "MM-yy" to "MM/yy"; other text unchanged.
    static std::string toSalesDateFormat(const std::string& text);
    // "E, dd MMM yyyy HH:mm:ss 'GMT'" to "MM/yy"; other text unchanged.
    // Nothing in the program calls it: the checkout summary's payment card
    // shows the stored card's expiry as the cart sends it, which is what that
    // card's own rules give it.
    static std::string toExpirationDateFormat(const std::string& text);
    // The last n characters (none for n < 1, all for n beyond the length).
    static std::string getLast(const std::string& text, int n);
    // Trimmed of spaces and tabs, each space then a "-".
    static std::string getHyphenatedText(const std::string& text);
    // "1.  first\n\n2.  second": numbered by position, empty entries left out.
    static std::string getEnumeratedTextList(const std::vector<std::string>& textArray);
    // Every value of every dictionary, each followed by an empty line. No
    // screen calls it yet.
    static std::string getTextList(const std::vector<std::map<std::string, std::string>>& textArray);
    // Each word's first letter upper case, the rest lower case (ASCII letters): "JET BLACK" reads "Jet Black".
    static std::string capitalisedWords(const std::string& text);
};

} // namespace veltro
