#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Text/Graphemes.hpp"

namespace graphemes_tests {

using platform::Graphemes;

const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9\xE2\x80\x8D\xF0\x9F\x91\xA7";  // man ZWJ woman ZWJ girl
const std::string kFlag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";                                       // two regional indicators
const std::string kEAcute = "e\xCC\x81";                                                            // e + combining acute

TEST(GraphemesTest, SplitsIntoUserPerceivedCharacters) {
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"", {}},
        {"abc", {"a", "b", "c"}},
        {kEAcute + "x", {kEAcute, "x"}},
        {"a" + kFamily + "b", {"a", kFamily, "b"}},
        {kFlag + kFlag, {kFlag, kFlag}},
        {"\r\n", {"\r\n"}},
        {"a\r\nb\n\r", {"a", "\r\n", "b", "\n", "\r"}},
        {"\r\r\n\t", {"\r", "\r\n", "\t"}},
        {"a\xFF" "b", {"a", "\xFF", "b"}},  // an ill-formed byte is kept as one character
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Graphemes::split(c.text), c.expected) << c.text;
        EXPECT_EQ(Graphemes::count(c.text), c.expected.size()) << c.text;
    }
}

// A character past the Latin letters, which combines with nothing before
// it: after a text it sends the text through the full break rules.
const std::string kEuro = "\xE2\x82\xAC";

// The UTF-8 of a code point below U+0800.
std::string utf8(int codePoint) {
    if (codePoint < 0x80) return std::string(1, static_cast<char>(codePoint));
    return {static_cast<char>(0xC0 | (codePoint >> 6)), static_cast<char>(0x80 | (codePoint & 0x3F))};
}

// Text of Latin letters alone (ASCII, Latin-1, the Latin extensions, below
// U+0300) takes a short way; it must break where the full rules do.
void expectBreaksAsTheFullRules(const std::string& pair) {
    auto expected = Graphemes::split(pair + kEuro);
    ASSERT_FALSE(expected.empty());
    ASSERT_EQ(expected.back(), kEuro);
    expected.pop_back();
    ASSERT_EQ(Graphemes::split(pair), expected) << pair;
    ASSERT_EQ(Graphemes::count(pair), expected.size()) << pair;
    std::vector<std::size_t> bounds{0};
    for (const auto& character : expected) bounds.push_back(bounds.back() + character.size());
    ASSERT_EQ(Graphemes::boundaries(pair), bounds) << pair;
}

TEST(GraphemesTest, AsciiTextBreaksAsTheFullRulesBreakIt) {
    for (int first = 0; first < 0x80; ++first) {
        for (int second = 0; second < 0x80; ++second) {
            SCOPED_TRACE(std::to_string(first) + " " + std::to_string(second));
            expectBreaksAsTheFullRules(utf8(first) + utf8(second));
        }
    }
}

// Every character below U+0300 next to those that come nearest to joining
// (CR, LF, the controls of Latin-1, a soft hyphen, the signs that start an
// emoji sequence, letters, the last before the combining marks), either side.
TEST(GraphemesTest, LatinTextBreaksAsTheFullRulesBreakIt) {
    const std::vector<int> near = {'\r', '\n', 0x00, 'a', ' ', 0x85, 0x9F, 0xA9, 0xAD, 0xAE, 0xE9, 0xF1, 0x1E9, 0x2FF};
    for (int any = 0; any < 0x300; ++any) {
        for (const int other : near) {
            SCOPED_TRACE(std::to_string(any) + " " + std::to_string(other));
            expectBreaksAsTheFullRules(utf8(any) + utf8(other));
            expectBreaksAsTheFullRules(utf8(other) + utf8(any));
        }
    }
    // Ill-formed or beyond the letters: the full rules, as before.
    struct Case {
        std::string text;
        std::vector<std::string> expected;
    };
    const std::vector<Case> cases = {
        {"a\xC3", {"a", "\xC3"}},                          // a lead byte with nothing after it
        {"\xC0\x80", {"\xC0", "\x80"}},                    // an overlong form
        {"n\xCC\x83o", {"n\xCC\x83", "o"}},                  // n with a combining tilde (U+0303)
        {"\xC3\xB1\xCC\x81", {"\xC3\xB1\xCC\x81"}},          // a precomposed letter and a combining acute
        {"\xC2\xA9\xE2\x80\x8D\xC2\xA9", {"\xC2\xA9\xE2\x80\x8D\xC2\xA9"}},  // copyright ZWJ copyright
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Graphemes::split(c.text), c.expected) << c.text;
        EXPECT_EQ(Graphemes::count(c.text), c.expected.size()) << c.text;
    }
}

TEST(GraphemesTest, PrefixNeverCutsACharacter) {
    struct Case {
        std::string text;
        std::size_t n;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"hello", 3, "hel"},
        {"hello", 5, "hello"},
        {"hello", 9, "hello"},
        {"hello", 0, ""},
        {"", 2, ""},
        {"ab" + kFamily + "c", 3, "ab" + kFamily},
        {"ab" + kFamily + "c", 2, "ab"},
        {kEAcute + kEAcute, 1, kEAcute},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Graphemes::prefix(c.text, c.n), c.expected) << c.text << " / " << c.n;
    }
}

} // namespace graphemes_tests