/*
 * Checks the Unicode helpers against hand-picked characters and raw UTF-8 bytes: how a code point
 * is classed, how a string is split into points, which byte sequences are refused, and how
 * uppercasing changes text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Text/Unicode.hpp"

namespace unicode_tests {

using platform::Unicode;

TEST(UnicodeTest, CharacterCategories) {
    struct Case {
        char32_t c;
        bool space;
        bool letterMarkOrNumber;
    };
    const std::vector<Case> cases = {
        {U' ', true, false},
        {U'\u00A0', true, false},   // no-break space is Zs
        {U'\u3000', true, false},   // ideographic space
        {U'\t', false, false},      // a control, not Zs
        {U'\n', false, false},
        {U'a', false, true},
        {U'\u00E9', false, true},   // e acute
        {U'\u0301', false, true},   // combining acute (Mn)
        {U'\u0663', false, true},   // Arabic-Indic three (Nd)
        {U'\u2160', false, true},   // Roman numeral one (Nl)
        {U'-', false, false},
        {U'/', false, false},
        {U'\U0001F600', false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Unicode::isSpaceSeparator(c.c), c.space) << std::hex << static_cast<unsigned>(c.c);
        EXPECT_EQ(Unicode::isLetterMarkOrNumber(c.c), c.letterMarkOrNumber) << std::hex << static_cast<unsigned>(c.c);
    }
}

TEST(UnicodeTest, DecodeMarksIllFormedBytesAndKeepsOffsets) {
    // Byte offsets here are a at 0, e-acute at 1 and 2, the bad byte at 3, the emoji at 4 to 7 and
    // the lone lead byte at 8.
    const std::string text = "a\xC3\xA9\xFF\xF0\x9F\x98\x80\xC3";  // a, e-acute, bad byte, emoji, truncated sequence
    const auto points = Unicode::decode(text);
    // An ill-formed byte still takes a point of its own, so the nine bytes give five points and
    // the emoji after the bad byte keeps offset 4.
    ASSERT_EQ(points.size(), 5u);
    EXPECT_EQ(points[0].value, U'a');
    EXPECT_EQ(points[1].value, U'\u00E9');
    EXPECT_EQ(points[1].offset, 1u);
    EXPECT_EQ(points[1].length, 2u);
    EXPECT_FALSE(points[2].valid);
    EXPECT_EQ(points[3].value, U'\U0001F600');
    EXPECT_EQ(points[3].offset, 4u);
    EXPECT_FALSE(points[4].valid);

    struct Case {
        std::string text;
        bool valid;
    };
    const std::vector<Case> cases = {
        {"", true},
        {"plain", true},
        {"\xE2\x82\xAC", true},
        {"\xC0\xAF", false},          // overlong "/"
        {"\xED\xA0\x80", false},      // surrogate
        {"\xF4\x90\x80\x80", false},  // beyond U+10FFFF
        {"abc\x80", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Unicode::isValidUTF8(c.text), c.valid) << c.text;
    }
}

} // namespace unicode_tests
namespace unicode_tests {

TEST(UnicodeTest, UppercasingIsFullUnicode) {
    EXPECT_EQ(platform::Unicode::uppercased("visa"), "VISA");
    EXPECT_EQ(platform::Unicode::uppercased("MasterCard"), "MASTERCARD");
    // The literal is split because a hex escape takes in every hex digit that follows it, so the
    // final e would be read as part of the byte.
    EXPECT_EQ(platform::Unicode::uppercased("stra\xC3\x9F" "e"), "STRASSE");  // sharp s becomes two letters
    EXPECT_EQ(platform::Unicode::uppercased(""), "");
}

} // namespace unicode_tests
