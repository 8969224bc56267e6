/*
 * Compares the results of the StringConversions helpers with exact expected text: placeholders
 * filled into server content, shortened names, phone links, distances and colour strings. The
 * calls are static and share no state, so the cases can be reordered or extended freely.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/StringConversions.hpp"

namespace veltro {
namespace string_conversions_tests {

// Server texts fill their placeholders literally: a "%@" or "%d" in a value,
// or a "%" elsewhere, is never read as a format directive.
TEST(StringConversions, ContentPlaceholdersAreFilledLiterallyInOrder) {
    struct Case {
        std::string format;
        std::vector<std::string> arguments;
        std::string expected;
    };
    // Values are used up by position, not by name, so "${a} ${a}" takes two of them. A placeholder
    // left without a value becomes empty text, and spare values are ignored. A name runs from "${"
    // to the next "}" on the same line: "${a${b}" is therefore one placeholder, while an unclosed
    // one stays as written.
    const std::vector<Case> cases{
        {"Within ${miles} miles of ${place}", {"50", "12345"}, "Within 50 miles of 12345"},
        {"No placeholders here", {"x"}, "No placeholders here"},
        {"${a}${b}", {"x", "y"}, "xy"},
        {"${a} ${a}", {"first", "second"}, "first second"},
        {"${}", {"empty name"}, "empty name"},
        {"\xF0\x9F\x98\x80 caf\xC3\xA9 ${late}", {"ok"}, "\xF0\x9F\x98\x80 caf\xC3\xA9 ok"},
        {"Pick up at ${store}", {"%@ %d %s %n 100%"}, "Pick up at %@ %d %s %n 100%"},
        {"${a} and ${b}", {"%@"}, "%@ and "},
        {"100% of ${x}", {"it"}, "100% of it"},
        {"${not\nclosed} ${y}", {"v"}, "${not\nclosed} v"},
        {"${a${b}", {"v"}, "v"},
        {"${open", {"v"}, "${open"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringConversions::aemFormat(c.format, c.arguments), c.expected) << c.format;
    }
}

TEST(StringConversions, NamesLinksDistancesAndColours) {
    // Nine characters still fit; from ten on, as tested here, the name is cut to six and gets
    // three dots.
    EXPECT_EQ(StringConversions::wrappedName("Abcdefghij"), "Abcdef...");
    EXPECT_EQ(StringConversions::wrappedName("Abcdefghi"), "Abcdefghi");
    EXPECT_EQ(StringConversions::wrappedName(""), "");
    // The sixth character is an "e" with a combining accent: kept whole.
    EXPECT_EQ(StringConversions::wrappedName("Abcdee\xCC\x81ghijk"), "Abcdee\xCC\x81...");

    EXPECT_EQ(StringConversions::getPhoneNumberURL("5551234567"), "telprompt://5551234567");
    EXPECT_EQ(StringConversions::getPhoneNumberURL("555-123-4567"), "telprompt://555-123-4567");
    // A number with spaces gives no link at all, so callers have to handle the empty optional.
    // Hyphens are kept.
    EXPECT_EQ(StringConversions::getPhoneNumberURL("555 123 4567"), std::nullopt);

    EXPECT_EQ(StringConversions::toDistanceInMiles("2.4"), "2.4 mi.");
    // An empty distance becomes a single space without the unit, whereas "0" is a real distance
    // and keeps it.
    EXPECT_EQ(StringConversions::toDistanceInMiles(""), " ");
    EXPECT_EQ(StringConversions::toDistanceInMiles("0"), "0 mi.");
    EXPECT_EQ(StringConversions::toHexString("#FF6600"), "#FF6600");
    EXPECT_EQ(StringConversions::toHexString(""), "");
}

} // namespace string_conversions_tests
} // namespace veltro
