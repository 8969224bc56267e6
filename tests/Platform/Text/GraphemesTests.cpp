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

// Plain ASCII text takes a short way; it must break where the full rules
// do. A precomposed letter after the pair sends the same pair through them.
TEST(GraphemesTest, AsciiTextBreaksAsTheFullRulesBreakIt) {
    const std::string kPrecomposed = "\xC3\xA9";  // e with acute, one code point
    for (int first = 0; first < 0x80; ++first) {
        for (int second = 0; second < 0x80; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            auto expected = Graphemes::split(pair);
            expected.push_back(kPrecomposed);
            ASSERT_EQ(Graphemes::split(pair + kPrecomposed), expected) << first << " " << second;
            ASSERT_EQ(Graphemes::count(pair) + 1, Graphemes::count(pair + kPrecomposed)) << first << " " << second;
        }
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