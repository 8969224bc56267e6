#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Text/Regex.hpp"

namespace regex_tests {

using platform::Regex;

TEST(RegexTest, MatchesTheWholeTextWithUnicodeDigitClass) {
    const Regex digits(R"(\d+)");
    ASSERT_TRUE(digits.isValid());
    struct Case {
        std::string text;
        bool expected;
    };
    const std::vector<Case> cases = {
        {"123", true},
        {"\xD9\xA3\xD9\xA4", true},      // Arabic-Indic three, four (Nd)
        {"\xEF\xBC\x91", true},          // fullwidth one (Nd)
        {"\xE2\x85\xA0", false},         // Roman numeral one is Nl, not Nd
        {"12a", false},                  // a partial match is not enough
        {"a12", false},
        {"", false},
        {"12\n", false},                 // "$"-like tolerance of a final line break does not apply
    };
    for (const auto& c : cases) {
        EXPECT_EQ(digits.matchesWhole(c.text), c.expected) << c.text;
    }
}

TEST(RegexTest, FindsAMatchAnywhereUnlessThePatternAnchorsIt) {
    const Regex prefix("^3[47]");
    EXPECT_TRUE(prefix.findsMatch("341"));
    EXPECT_FALSE(prefix.findsMatch("1341"));
    EXPECT_FALSE(prefix.findsMatch(" 34"));
    const Regex word("amex");
    EXPECT_TRUE(word.findsMatch("my amex card"));
    EXPECT_FALSE(word.findsMatch("AMEX"));
    const Regex whole("^4[0-9]{3}$");
    EXPECT_TRUE(whole.findsMatch("4111"));
    EXPECT_FALSE(whole.findsMatch("41111"));
}

TEST(RegexTest, InvalidPatternMatchesNothing) {
    const Regex broken("(unclosed");
    EXPECT_FALSE(broken.isValid());
    EXPECT_FALSE(broken.matchesWhole("(unclosed"));
    EXPECT_FALSE(broken.matchesWhole(""));
    EXPECT_FALSE(broken.findsMatch("(unclosed"));
}

} // namespace regex_tests