/*
 * Checks the text helpers: tests for numbers and amounts, trimming, encoding, JSON and date
 * reading, cutting to length, styling and phone layout. Helpers that may fail give an optional, so
 * most tables hold the expected value or std::nullopt. Results that depend on the device are read
 * after setDevice, and the JSON checks count the fixture's debug messages. Several tests turn on
 * the difference between bytes, code points and characters as a reader sees them, so such texts
 * are spelt out as UTF-8 bytes.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Shared/Extensions/StringExtensions.hpp"
#include "tests/VeltroCommon/Shared/Extensions/DeviceSettingsFixture.hpp"
#include "tests/support/NestedJSON.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace string_extensions_tests {

using namespace std::chrono;
using platform::TimePoint;

using testsupport::utc;

const std::string kNoBreakSpace = "\xC2\xA0";
// The Arabic-Indic digit three (U+0663), a decimal digit outside ASCII.
const std::string kArabicThree = "\xD9\xA3";
// Man, woman and girl joined by two zero-width joiners: 18 bytes and five code points, but shown
// and counted as one character.
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";

class StringExtensionsTest : public testing::DeviceSettingsFixture {};

TEST_F(StringExtensionsTest, IsNumericAcceptsOnlyUnsignedDecimalsWithoutLeadingZeros) {
    struct Case {
        std::string text;
        bool expected;
    };
    // After spaces and tabs are trimmed, the integer part is empty, a single 0, or 1-9 followed by
    // more digits, and a point with optional digits may follow. That is why "01" fails while ".5"
    // and "5." pass. A lone "." passes as well, so true does not promise that the text holds a
    // digit. Signs, group commas, exponents and hex are refused.
    const std::vector<Case> cases = {
        {"0", true},
        {"7", true},
        {"12.50", true},
        {".5", true},
        {"5.", true},
        {".", true},
        {" 12 ", true},
        {"\t3\t", true},
        {kNoBreakSpace + "5", true},       // no-break space is white space
        {"1" + kArabicThree, true},        // later digits may be any decimal digit
        {"0." + kArabicThree, true},
        {kArabicThree, false},             // the first digit of a non-zero integer part is ASCII 1-9
        {"", false},
        {"   ", false},
        {"01", false},
        {"-1", false},
        {"+1", false},
        {"1,000", false},
        {"1e5", false},
        {"1 2", false},
        {"0x1F", false},
        {"12\n", false},                   // line breaks are not trimmed
        {"1.2.3", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isNumeric(c.text), c.expected) << "[" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, TrimRemovesSpaceSeparatorsAndTabsOnly) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Trimming works from each end and stops at the first character that is neither a space
    // separator nor a tab. In " \nword\t" the leading space goes, but the line break stays and
    // would shield any space behind it. Spaces inside the text are untouched.
    const std::vector<Case> cases = {
        {"\t word \t", "word"},
        {"a  b", "a  b"},
        {"\nword\n", "\nword\n"},
        {" \nword\t", "\nword"},
        {"\xE3\x80\x80x" + kNoBreakSpace, "x"},  // ideographic space, no-break space
        {"", ""},
        {" \t ", ""},
        {"\xFF ", "\xFF"},                       // an ill-formed byte is not white space
    };
    for (const auto& c : cases) {
        EXPECT_EQ(trim(c.text), c.expected) << "[" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, TrimWhitespaceAndNewlinesAlsoRemovesLineBreaks) {
    // The line breaks include the Unicode ones, not just CR and LF. As with trim, only the ends
    // are affected: "a\nb" comes back unchanged, and a text made only of blanks becomes empty.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {" \n\t/path a\r\n", "/path a"},
        {"\xE2\x80\xA8x\xC2\x85", "x"},  // line separator, next line
        {"a\nb", "a\nb"},
        {"\n \n", ""},
    };
    for (const auto& [text, expected] : cases) {
        EXPECT_EQ(trimWhitespaceAndNewlines(text), expected) << "[" << text << "]";
    }
}

TEST_F(StringExtensionsTest, IsAmountValidNeedsAtLeastOneDollar) {
    struct Case {
        std::string text;
        bool expected;
    };
    // The limit includes 1 itself: "1" and "$1" pass and "0.99" does not. The dollar sign is
    // optional, but it needs a number after it, so "$" alone fails, as do empty text and words.
    const std::vector<Case> cases = {
        {"1", true},     {"$1", true},  {"1.00", true}, {"$25.50", true}, {"0.99", false},
        {"$0.99", false}, {"0", false}, {"", false},    {"$", false},     {"abc", false},
        {"-5", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(isAmountValid(c.text), c.expected) << "[" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, ToDoubleReadsUserTextInDeviceNotationAndServerTextInPosix) {
    struct Case {
        std::string locale;
        std::string text;
        std::optional<double> device;
        std::optional<double> posix;
    };
    // In German notation the comma is the decimal mark, so "1,5" is 1.5 for the device and nothing
    // in POSIX notation, and "1.5" is the reverse. Text from a server must therefore be read with
    // NumberNotation::posix. The whole text has to be a number: "12abc" gives std::nullopt, not
    // 12.
    const std::vector<Case> cases = {
        {"en_US", "2.5", 2.5, 2.5},
        {"de_DE", "1,5", 1.5, std::nullopt},
        {"de_DE", "1.5", std::nullopt, 1.5},   // a server's "1.5" stays 1.5 on a German device
        {"fr_FR", "3600", 3600.0, 3600.0},
        {"en_US", "12abc", std::nullopt, std::nullopt},
        {"en_US", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        setDevice(c.locale, "UTC");
        // Without a second argument the text is read in the device's notation, so the locale has
        // to be set first.
        EXPECT_EQ(toDouble(c.text), c.device) << c.locale << " [" << c.text << "]";
        EXPECT_EQ(toDouble(c.text, NumberNotation::posix), c.posix) << c.locale << " [" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, FormatForValueDropsDollarsAndCommasOnly) {
    // "$" and "," are removed wherever they stand, even after a minus sign. Nothing else is
    // touched, so the spaces in "$ 1 000" remain and the result need not be a number.
    EXPECT_EQ(formatForValue("$1,234.56"), "1234.56");
    EXPECT_EQ(formatForValue("-$5"), "-5");
    EXPECT_EQ(formatForValue("$ 1 000"), " 1 000");
    EXPECT_EQ(formatForValue(""), "");
}

TEST_F(StringExtensionsTest, EncodeToUTF8EncodesEverythingButLettersDigitsAndUnreserved) {
    struct Case {
        std::string text;
        std::optional<std::string> expected;
    };
    // Letters of any script stay as they are, with their combining marks, while other characters
    // outside the unreserved set are encoded byte by byte: the emoji's four bytes become four
    // escapes. Dots are normally kept, as in "a%2F..%2Fb", but a text that is just "." or ".." has
    // its dots encoded, because a URL path would read it as a step. Ill-formed UTF-8 gives
    // std::nullopt, while empty text gives empty text.
    const std::vector<Case> cases = {
        {"75024", "75024"},
        {"Dallas, TX", "Dallas%2C%20TX"},
        {" Jos\xC3\xA9 ", "Jos\xC3\xA9"},                      // trimmed, accented letter kept
        {"e\xCC\x81", "e\xCC\x81"},                              // combining mark kept
        {"\xE6\x9D\xB1\xE4\xBA\xAC", "\xE6\x9D\xB1\xE4\xBA\xAC"},  // Tokyo in kanji
        {"a-b_c.d~e", "a-b_c.d~e"},
        {"Fort Worth-TX", "Fort%20Worth-TX"},                    // kept also where others are encoded
        // A text that is already a URL is encoded like any other.
        {"https://x.example/a?b=c&d#e", "https%3A%2F%2Fx.example%2Fa%3Fb%3Dc%26d%23e"},
        {"a/../b", "a%2F..%2Fb"},
        {"..", "%2E%2E"},                                        // never a path step
        {".", "%2E"},
        {"100%", "100%25"},
        {"a+b", "a%2Bb"},
        {"\xF0\x9F\x98\x80", "%F0%9F%98%80"},
        {"", ""},
        {"bad\xFF", std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(encodeToUTF8(c.text), c.expected) << "[" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, JsonConversionsWriteADebugLineOnlyForInvalidJson) {
    struct Case {
        std::string name;
        std::function<bool(const std::string&)> convert;  // true when a value came back
        std::string text;
        bool converted;
        bool debugLine;
    };
    // The two conversions return different types, so each is reduced to whether a value came back;
    // that lets one table serve both.
    auto dictionary = [](const std::string& t) { return toDictionary(t).has_value(); };
    auto array = [](const std::string& t) { return toArrayOfDictionary(t).has_value(); };
    // Two kinds of failure are told apart. Well-formed JSON of the wrong shape, such as "[{}]" for
    // a dictionary or a number among the objects, gives nothing and stays quiet. Text that is not
    // accepted as JSON gives nothing and one message, and a bare value like "5" counts among
    // these. Very deep nesting has to be refused in the same way instead of using up the stack.
    const std::vector<Case> cases = {
        {"object", dictionary, R"({"a":1,"b":[true,null],"c":{"d":"x"}})", true, false},
        {"array is not a dictionary", dictionary, "[{}]", false, false},
        {"empty text", dictionary, "", false, true},
        {"unquoted key", dictionary, "{a:1}", false, true},
        {"bare value", dictionary, "5", false, true},
        {"ill-formed UTF-8", dictionary, "{\"a\":\"\xFF\"}", false, true},
        {"trailing text", dictionary, "{} x", false, true},
        {"array of objects", array, R"([{"a":1},{}])", true, false},
        {"number among objects", array, R"([{"a":1},3])", false, false},
        {"object is not an array", array, "{}", false, false},
        {"unterminated", array, "[", false, true},
        {"object nested too deeply", dictionary, testsupport::nestedObjects(testsupport::kStackBreakingDepth), false,
         true},
        {"array nested too deeply", array, testsupport::nestedArrays(testsupport::kStackBreakingDepth, "{}"), false,
         true},
    };
    for (const auto& c : cases) {
        clearDebugLines();
        EXPECT_EQ(c.convert(c.text), c.converted) << c.name;
        const auto lines = debugLines();
        ASSERT_EQ(lines.size(), c.debugLine ? 1u : 0u) << c.name;
        if (c.debugLine) {
            // Both conversions write the same beginning, so the message does not tell which of
            // them failed.
            EXPECT_EQ(lines[0].rfind("Converting String to Dictionary Failed ", 0), 0u) << lines[0];
        }
    }
}

TEST_F(StringExtensionsTest, JsonConversionsKeepGenericValues) {
    const auto dictionary = toDictionary(R"({"n":1.5,"b":false,"z":null,"s":"t\u00e9","a":[1,"x"]})");
    ASSERT_TRUE(dictionary);
    EXPECT_EQ((*dictionary)["n"], 1.5);
    EXPECT_EQ((*dictionary)["b"], false);
    EXPECT_TRUE((*dictionary)["z"].is_null());
    EXPECT_EQ((*dictionary)["s"], "t\xC3\xA9");
    EXPECT_EQ((*dictionary)["a"], nlohmann::json::array({1, "x"}));

    const auto list = toArrayOfDictionary(R"([{"a":1},{}])");
    ASSERT_TRUE(list);
    // ASSERT, because the lines below index the first two elements.
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0]["a"], 1);
    // An empty object is kept as an element, not dropped from the list.
    EXPECT_TRUE((*list)[1].empty());
}

TEST_F(StringExtensionsTest, ToLocalDateReadsBothServerFormatsWhateverTheDevice) {
    struct Case {
        std::string text;
        std::optional<TimePoint> expected;
    };
    // The two accepted forms are a date and time with milliseconds and a numeric offset, and the
    // English form ending in GMT. The offset is applied: 09:07:09 at -0500 is 14:07:09 UTC.
    // Anything missing, added or padded gives std::nullopt, so leading zeros on the year and
    // trailing spaces are refused too.
    const std::vector<Case> cases = {
        {"2019-03-05T09:07:09.000-0500", utc(2019, 3, 5, 14, 7, 9)},
        {"Tue, 05 Mar 2019 14:07:09 GMT", utc(2019, 3, 5, 14, 7, 9)},
        {"2019-03-05T14:07:09.123+0000", utc(2019, 3, 5, 14, 7, 9, 123)},
        {"2019-03-05", std::nullopt},
        {"2019-03-05T14:07:09-0500", std::nullopt},           // milliseconds missing
        {"Tue, 05 Mar 2019 14:07:09", std::nullopt},           // "GMT" missing
        {"", std::nullopt},
        // Finer fractions are cut to the millisecond up to nine digits; longer
        // digit runs overflow the date parser's fields and are refused.
        {"2019-03-05T14:07:09.123456+0000", utc(2019, 3, 5, 14, 7, 9, 123)},
        {"2019-03-05T14:07:09.123456789+0000", utc(2019, 3, 5, 14, 7, 9, 123)},
        {"2019-03-05T14:07:09.1234567890+0000", std::nullopt},
        {"2019-03-05T14:07:09." + std::string(35, '1') + "+0000", std::nullopt},
        {"2019-03-05T14:07:09." + std::string(4000, '9') + "+0000", std::nullopt},
        {"0000002019-03-05T14:07:09.123+0000", std::nullopt},
        {"2019-03-05T14:07:09.123+0000" + std::string(40, ' '), std::nullopt},
        {"\xEF\xBC\x92\xEF\xBC\x90\xEF\xBC\x91\xEF\xBC\x99-03-05T14:07:09.123+0000", std::nullopt},  // full-width digits
    };
    // Server texts are read in fixed English notation and the Gregorian calendar.
    for (const std::string locale : {"en_US", "es_ES", "ja_JP@calendar=japanese", "ar_EG"}) {
        // Each text states its own offset or GMT, so the New York setting must not shift any
        // result.
        setDevice(locale, "America/New_York");
        for (const auto& c : cases) {
            EXPECT_EQ(toLocalDate(c.text), c.expected) << locale << " [" << c.text << "]";
        }
    }
}

TEST_F(StringExtensionsTest, ToDateGivesTheStartOfTheDayInTheDeviceTimeZone) {
    struct Case {
        std::string locale;
        std::string zone;
        std::string text;
        std::optional<TimePoint> expected;
    };
    // Local midnight is expressed in UTC: New York (UTC-5) gives 05:00 the same day, while Tokyo
    // (UTC+9) gives 15:00 and Cairo (UTC+2) 22:00 on the day before. In the São Paulo row, 01:00
    // at the new offset of UTC-2 is 03:00 UTC. Reading is strict: 30 February is refused, not
    // carried over into March, and so are slashes and extra leading zeros.
    const std::vector<Case> cases = {
        {"en_US", "America/New_York", "2019-03-05", utc(2019, 3, 5, 5)},
        {"en_US", "UTC", "2019-03-05", utc(2019, 3, 5)},
        {"en_US", "America/New_York", "2019/03/05", std::nullopt},
        {"en_US", "UTC", "2019-02-30", std::nullopt},
        {"en_US", "UTC", "", std::nullopt},
        {"en_US", "UTC", std::string(40, '0') + "2019-03-05", std::nullopt},
        // The year is a Gregorian year even on a device set to another calendar.
        {"ja_JP@calendar=japanese", "Asia/Tokyo", "2019-03-05", utc(2019, 3, 4, 15)},
        {"ar_EG", "Africa/Cairo", "2019-03-05", utc(2019, 3, 4, 22)},
        // Midnight did not exist there that day (clocks went to 01:00): the day starts at 01:00.
        {"pt_BR", "America/Sao_Paulo", "2018-11-04", utc(2018, 11, 4, 3)},
    };
    for (const auto& c : cases) {
        setDevice(c.locale, c.zone);
        EXPECT_EQ(toDate(c.text), c.expected) << c.locale << " " << c.zone << " [" << c.text << "]";
    }
}

TEST_F(StringExtensionsTest, LimitTo100CharactersCutsWholeCharacters) {
    const std::string hundred(100, 'a');
    EXPECT_EQ(limitTo100Characters(hundred + "b"), hundred);
    EXPECT_EQ(limitTo100Characters(hundred), hundred);
    EXPECT_EQ(limitTo100Characters("short"), "short");
    EXPECT_EQ(limitTo100Characters(""), "");
    const std::string ninetyNine(99, 'a');
    // The family emoji is the 100th character, so it is kept whole and only the b is dropped. The
    // result is 99 + 18 = 117 bytes, which means the limit does not bound the size in bytes.
    EXPECT_EQ(limitTo100Characters(ninetyNine + kFamily + "b"), ninetyNine + kFamily);
}

TEST_F(StringExtensionsTest, GetAttributedTextAppliesAttributesOverTheWholeText) {
    platform::TextAttributes attributes;
    attributes.font = platform::Font::systemFont(15);
    attributes.foregroundColor = platform::Color::gray();
    platform::AttributedString styled = getAttributedText("<b>Pay</b> *now*", attributes);
    EXPECT_EQ(styled.string(), "<b>Pay</b> *now*");  // no markup is read
    // One run means that the attributes are not split anywhere. Its length is compared with the
    // byte size of the string, so ranges count bytes.
    ASSERT_EQ(styled.runs().size(), 1u);
    EXPECT_EQ(styled.runs()[0].range.length, styled.string().size());
    EXPECT_EQ(styled.runs()[0].attributes, attributes);

    // The caller may style a part of it: the rest keeps the whole text's attributes.
    platform::TextAttributes underlined;
    underlined.underline = true;
    // The first ten bytes are "<b>Pay</b>"; index 10 is the space and index 11 the first asterisk,
    // just outside the range. Adding attributes merges them: underline is set while the font given
    // earlier stays, although underlined names no font.
    styled.addAttributes({0, 10}, underlined);
    EXPECT_TRUE(styled.attributesAt(0).underline);
    EXPECT_EQ(styled.attributesAt(0).font, attributes.font);
    EXPECT_EQ(styled.attributesAt(11), attributes);
    EXPECT_EQ(getAttributedText("<b>Pay</b> *now*", attributes).attributesAt(0), attributes) << "a new text each time";

    // With no text there is nothing to carry the attributes, so the result counts as empty.
    EXPECT_TRUE(getAttributedText("", attributes).empty());
    const platform::AttributedString plain = getAttributedText("Pay", {});
    EXPECT_EQ(plain.string(), "Pay");
    EXPECT_EQ(plain.attributesAt(0), platform::TextAttributes{});
}

TEST_F(StringExtensionsTest, FormatAsPhoneLaysOutTenAndSevenCharacters) {
    struct Case {
        std::string text;
        std::string expected;
    };
    // Hyphens are removed first, and then the characters are counted: ten are laid out 3-3-4,
    // seven 3-4, and any other number comes back without hyphens. "(214) 555-1234" has 13
    // characters left, so it loses its hyphen and gains none. Nothing checks for digits, as
    // "abcdefghij" shows. The literal with the combining mark is split in two because the hex
    // escape would otherwise take in the digits after it.
    const std::vector<Case> cases = {
        {"2145551234", "214-555-1234"},
        {"214-555-1234", "214-555-1234"},
        {"21-4555-12-34", "214-555-1234"},
        {"5551234", "555-1234"},
        {"12145551234", "12145551234"},
        {"(214) 555-1234", "(214) 5551234"},
        {"12-3456", "123456"},
        {"-214---5551234-", "214-555-1234"},
        {"---", ""},
        {"", ""},
        {"abcdefghij", "abc-def-ghij"},
        {"e\xCC\x81" "123456789", "e\xCC\x81" "12-345-6789"},  // a letter with its mark is one character
        {"12345678\r\n9", "123-456-78\r\n9"},                 // so is a CR LF pair
    };
    for (const auto& c : cases) {
        EXPECT_EQ(formatAsPhone(c.text), c.expected) << "[" << c.text << "]";
        // Laying out a finished number again changes nothing, because its hyphens are removed
        // before counting. Callers may therefore pass text in either form.
        EXPECT_EQ(formatAsPhone(formatAsPhone(c.text)), formatAsPhone(c.text)) << "idempotent [" << c.text << "]";
    }
    // Two numbers lay out alike exactly when their layouts are the same text,
    // whichever way each was written.
    std::vector<std::string> numbers = {"2145551235", "214555123", "214-5551-234", "2-1-4-5-5-5-1-2-3-4", "-", "--"};
    // Adding the table's texts brings in several spellings of one number, so that the pairs below
    // include matches as well as differences.
    for (const auto& c : cases) numbers.push_back(c.text);
    // Every ordered pair is tried, each text with itself included, so the answer must not depend
    // on which argument comes first. "-" and "--" both lay out to empty text and so count as the
    // same.
    for (const auto& a : numbers) {
        for (const auto& b : numbers) {
            // The expected answer is worked out from formatAsPhone itself, so a change to the
            // layout rule has to reach formatsAsSamePhone as well.
            EXPECT_EQ(formatsAsSamePhone(a, b), formatAsPhone(a) == formatAsPhone(b)) << "[" << a << "] [" << b << "]";
            EXPECT_EQ(formatsAsSamePhone(formatAsPhone(a), b), formatAsPhone(a) == formatAsPhone(b))
                << "laid out [" << a << "] [" << b << "]";
        }
    }
    // Only hyphens are removed, so this undoes formatAsPhone but leaves brackets and spaces in
    // place.
    EXPECT_EQ(unFormatPhoneNumber("214-555-1234"), "2145551234");
    EXPECT_EQ(unFormatPhoneNumber("(214) 555 1234"), "(214) 555 1234");
}

} // namespace string_extensions_tests
} // namespace veltro
