#include "Platform/Qt/QtTextDifference.hpp"
#include "Platform/Text/Graphemes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace platform;

namespace qt_text_difference_tests {

// The edit found by comparing the two texts character by character from
// either end: what the difference must come to, however it gets there.
QtTextDifference byCharacters(const std::string& before, const std::string& after) {
    const auto a = Graphemes::split(before);
    const auto b = Graphemes::split(after);
    std::size_t prefix = 0;
    while (prefix < a.size() && prefix < b.size() && a[prefix] == b[prefix]) ++prefix;
    std::size_t suffix = 0;
    while (suffix < a.size() - prefix && suffix < b.size() - prefix &&
           a[a.size() - 1 - suffix] == b[b.size() - 1 - suffix]) {
        ++suffix;
    }
    QtTextDifference edit;
    edit.replaced = TextRange{prefix, a.size() - prefix - suffix};
    for (std::size_t i = prefix; i < b.size() - suffix; ++i) edit.inserted += b[i];
    return edit;
}

const std::string kEAcute = "e\xCC\x81";                        // e + combining acute
const std::string kFlag = "\xF0\x9F\x87\xBA\xF0\x9F\x87\xB8";   // two regional indicators
const std::string kFamily = "\xF0\x9F\x91\xA8\xE2\x80\x8D\xF0\x9F\x91\xA9";  // man ZWJ woman

// A keystroke, a deletion, a paste or a replaced selection anywhere in the
// text, in plain and Spanish text and in characters of several code points
// (one typed after a letter joins it): the edit names the characters that
// changed, and applying it to the old text gives the new one.
TEST(QtTextDifferenceTest, NamesTheCharactersThatChangedAndGivesTheNewText) {
    struct Case {
        std::string before;
        std::string after;
        TextRange replaced;
        std::string inserted;
    };
    const std::vector<Case> cases = {
        {"", "H", {0, 0}, "H"},
        {"Hello", "Hello!", {5, 0}, "!"},
        {"Hllo", "Hello", {1, 0}, "e"},
        {"Hello", "Helo", {3, 1}, ""},  // one of two equal letters: the second
        {"aa", "aaa", {2, 0}, "a"},
        {"Hello world", "Hello there world", {6, 0}, "there "},
        {"Hello world", "Hey", {2, 9}, "y"},
        {"Hello", "", {0, 5}, ""},
        {"a\r\nb", "a\r\nbc", {3, 0}, "c"},
        {"a\rb", "a\r\nb", {1, 1}, "\r\n"},  // LF after CR: one character now
        {"El a\xC3\xB1o", "El a\xC3\xB1os", {6, 0}, "s"},
        {"Se\xC3\xB1or", "Se\xC3\xB1ora", {5, 0}, "a"},
        {"cafe", "caf" + kEAcute, {3, 1}, kEAcute},  // the combining mark joins the e
        {"ex", kEAcute + "x", {0, 1}, kEAcute},
        {"ea", kEAcute + "ea", {0, 0}, kEAcute},
        {"Hi " + kFlag, "Hi " + kFlag + kFlag, {4, 0}, kFlag},
        {"\xF0\x9F\x87\xBA", kFlag, {0, 1}, kFlag},  // the second indicator pairs with the first
        {"\xF0\x9F\x91\xA8", kFamily, {0, 1}, kFamily},
        {"a\xFF" "b", "a\xFF\xFF" "b", {2, 0}, "\xFF"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.before + " -> " + c.after);
        const auto edit = QtTextDifference::between(c.before, c.after);
        EXPECT_EQ(edit.replaced, c.replaced);
        EXPECT_EQ(edit.inserted, c.inserted);
        EXPECT_EQ(TextRanges::replacingGraphemes(c.before, edit.replaced, edit.inserted), c.after);
        const auto reference = byCharacters(c.before, c.after);
        EXPECT_EQ(edit.replaced, reference.replaced);
        EXPECT_EQ(edit.inserted, reference.inserted);
    }
}

// Every edit of a short text made of pieces that join or repeat: the same
// edit as comparing character by character.
TEST(QtTextDifferenceTest, EveryEditOfAShortTextIsTheOneCharacterByCharacterComparingFinds) {
    const std::vector<std::string> pieces = {"a", "e", "\xCC\x81", "\r", "\n", "\xC3\xB1", "\xF0\x9F\x87\xBA", "\xE2\x80\x8D"};
    // Every text of up to two pieces, and each of those after "ab", before "cd"
    // and between them: plain letters around the edit, where the comparison
    // breaks only the stretch between them into characters.
    std::vector<std::string> texts{""};
    for (const auto& first : pieces) {
        texts.push_back(first);
        for (const auto& second : pieces) texts.push_back(first + second);
    }
    for (std::size_t i = 0, n = texts.size(); i < n; ++i) {
        texts.push_back("ab" + texts[i]);
        texts.push_back(texts[i] + "cd");
        texts.push_back("ab" + texts[i] + "cd");
    }
    for (const auto& before : texts) {
        for (const auto& after : texts) {
            const auto edit = QtTextDifference::between(before, after);
            const auto reference = byCharacters(before, after);
            ASSERT_EQ(edit.replaced, reference.replaced) << before << " -> " << after;
            ASSERT_EQ(edit.inserted, reference.inserted) << before << " -> " << after;
        }
    }
}

} // namespace qt_text_difference_tests
