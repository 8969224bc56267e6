#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Platform/Dispatch/Clock.hpp"
#include "Platform/UI/AttributedString.hpp"

namespace veltro {

// Text operations shared by all deliverables. White space below means the
// Unicode space separators (Zs) and the horizontal tab, never line breaks; a
// character is a user-perceived character (extended grapheme cluster).

// Whose notation a number text follows.
enum class NumberNotation {
    device,  // the device's current locale: amounts the user typed
    posix,   // fixed "en_US_POSIX": values that servers send
};

// Trimmed, non-empty, an unsigned decimal without leading zeros ("0", "12",
// "0.5", ".5", "5."); \d accepts any Unicode decimal digit.
bool isNumeric(const std::string& text);
// Without white space at either end.
std::string trim(const std::string& text);
// Without white space and line breaks at either end.
std::string trimWhitespaceAndNewlines(const std::string& text);
// Without "$", reads (device notation) as a number of at least 1.0.
bool isAmountValid(const std::string& text);
// The whole text as a plain decimal number; nothing when it is not one.
std::optional<double> toDouble(const std::string& text, NumberNotation notation = NumberNotation::device);
// Without any "$" and ",".
std::string formatForValue(const std::string& text);
// Dollars as a person reads them: "$1,234.50", "-$5.00"; "$0.00" for a
// value that is not finite.
std::string currencyText(double amount);
// Trimmed and percent-encoded as one URL component: letters, marks and digits
// of any script and "-", ".", "_", "~" stay, everything else becomes %XX per
// UTF-8 byte; a lone "." or ".." is encoded too, so it never acts as a path
// step. Nothing for text that is not valid UTF-8.
std::optional<std::string> encodeToUTF8(const std::string& text);
// The text parsed as a JSON object / as a JSON array of objects. Invalid JSON
// (bare values included) writes a debug line; another shape answers nothing
// silently.
std::optional<nlohmann::json> toDictionary(const std::string& text);
std::optional<std::vector<nlohmann::json>> toArrayOfDictionary(const std::string& text);
// A server time stamp: "yyyy-MM-dd'T'HH:mm:ss.SSSZ" or
// "E, dd MMM yyyy HH:mm:ss 'GMT'" (English names, UTC).
std::optional<platform::TimePoint> toLocalDate(const std::string& text);
// A server date "yyyy-MM-dd" (Gregorian, fixed digits) as the first moment of
// that day in the device's time zone. Only the zone is the device's: servers
// write Gregorian years in ASCII digits, which a device set to another calendar
// or numbering would read as another year or not at all.
std::optional<platform::TimePoint> toDate(const std::string& text);
// The first 100 characters.
std::string limitTo100Characters(const std::string& text);
// A new styled text of the text with `attributes` (font, colours, paragraph
// style, ...) over its whole length; no markup is read. The caller owns it and
// may set other attributes over parts of it (addAttributes). The named text
// styles of the screens (StyledText) are made through it.
platform::AttributedString getAttributedText(const std::string& text, const platform::TextAttributes& attributes);
// Without "-", then 10 characters as 3-3-4 and 7 characters as 3-4 joined by
// "-"; any other length comes back without hyphens.
std::string formatAsPhone(const std::string& text);
// Whether formatAsPhone lays both texts out alike, without laying out either:
// the layout depends on the text without "-" only, and keeps that text.
bool formatsAsSamePhone(const std::string& a, const std::string& b);
// Without any "-".
std::string unFormatPhoneNumber(const std::string& text);

} // namespace veltro
