/*
 * Runs PercentEncoding::decode() over a table of escapes, with and without reading "+" as a space.
 */
#include <gtest/gtest.h>

#include "Platform/Text/PercentEncoding.hpp"

namespace platform {
namespace percent_encoding_tests {

TEST(PercentEncodingDecode, EscapesPlusAndBrokenEscapes) {
    struct Case {
        const char* text;
        bool plusIsSpace;
        std::string expected;
    };
    // Broken escapes stay as written and decoding goes on after them. "%2B" must remain a plus
    // even when pluses mean spaces, so a decoded character is not replaced again.
    const Case cases[] = {
        {"a%2Fb%2fc", false, "a/b/c"},
        {"%E2%82%AC", false, "\xE2\x82\xAC"},
        {"a+b%20c", false, "a+b c"},
        {"a+b%20c", true, "a b c"},
        {"%2B", true, "+"},
        {"100%", false, "100%"},
        {"%4", false, "%4"},
        {"%zz%41", false, "%zzA"},
        {"%00", false, std::string(1, '\0')},
        {"", true, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PercentEncoding::decode(c.text, c.plusIsSpace), c.expected);
    }
}

} // namespace percent_encoding_tests
} // namespace platform
