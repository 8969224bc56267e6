/*
 * Checks that URLComponents splits an address into the part before the query, the query and the
 * fragment, joins them back unchanged, and refuses malformed text. The last test follows values
 * through encoding, decoding and setQueryItems, so a value holding separators must come back whole
 * and leave the address's structure alone.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "Platform/Text/PercentEncoding.hpp"
#include "VeltroCommon/Shared/Utilities/URLComponents.hpp"

namespace veltro {
namespace url_components_tests {

TEST(URLComponents, SplitsAtTheFirstQueryOrFragmentMark) {
    struct Case {
        const char* text;
        const char* beforeQuery;
        std::optional<std::string> query;
        std::optional<std::string> fragment;
    };
    // An empty query differs from none: "p?" gives "" and "path/only" gives no value, which is
    // what lets string() restore the lone question mark. A "?" after the "#" belongs to the
    // fragment.
    const Case cases[] = {
        {"https://h.example/p?a=1&b=2#top", "https://h.example/p", "a=1&b=2", "top"},
        {"https://h.example/p#frag?notquery", "https://h.example/p", std::nullopt, "frag?notquery"},
        {"https://h.example/p?", "https://h.example/p", "", std::nullopt},
        {"path/only", "path/only", std::nullopt, std::nullopt},
        {"", "", std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        auto parts = URLComponents::parse(c.text);
        ASSERT_TRUE(parts) << c.text;
        EXPECT_EQ(parts->beforeQuery, c.beforeQuery) << c.text;
        EXPECT_EQ(parts->query, c.query) << c.text;
        EXPECT_EQ(parts->fragment, c.fragment) << c.text;
        EXPECT_EQ(parts->string(), c.text);
    }
}

TEST(URLComponents, RefusesWhatIsNoURL) {
    // In order: a port above 65535, a port with a letter, a raw space, raw quotes, a second "#",
    // and a scheme that starts with a digit.
    for (const char* text : {"https://h.example:99999/", "https://h.example:8x/", "https://h.example/a b",
                             "https://h.example/?q=\"x\"", "https://h.example/#a#b", "1http://h.example/"}) {
        EXPECT_FALSE(URLComponents::parse(text)) << text;
    }
}

// A value put in a query reads back as it was, whatever it holds: every
// character but letters, digits and "-._~" is encoded, so no server takes a
// "?", "/", "&", "=", "#" or "+" of a chat line for a part of the address.
TEST(URLComponents, AQueryValueReadsBackAsItWas) {
    std::string printable;
    // The loop ends with c at 127, which still fits a signed char.
    for (char c = ' '; c <= '~'; ++c) printable += c;
    for (const std::string& value : {printable, std::string("Is it working? I hope so"),
                                    std::string("https://h.example/a?b=c&d=e#f"), std::string("1+1=2 / 100%"),
                                    std::string("\xF0\x9F\x98\x8A \xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7")}) {
        const std::string encoded = URLComponents::encodeQueryComponent(value);
        for (std::size_t i = 0; i < encoded.size(); ++i) {
            // Bytes of non-ASCII text are negative where char is signed, hence the cast before the
            // test.
            const auto c = static_cast<unsigned char>(encoded[i]);
            // Only the percent sign is skipped; the hex digits after it are unreserved and pass
            // the check themselves.
            if (c == '%') continue;
            EXPECT_TRUE(platform::PercentEncoding::isUnreserved(c)) << "'" << encoded[i] << "' left in " << encoded;
        }
        EXPECT_EQ(platform::PercentEncoding::decode(encoded), value);
        // A form's field reads "+" as a space, so "1+1=2" survives this only because its plus was
        // encoded.
        EXPECT_EQ(platform::PercentEncoding::decode(encoded, true), value) << "read as a form's field";

        auto parts = URLComponents::parse("https://h.example/message");
        ASSERT_TRUE(parts);
        // Values go in raw and must be encoded exactly once: the "%" of "100%" becomes "%25", not
        // "%2525".
        parts->setQueryItems({{"messageText", value}, {"output", "json"}});
        const std::string url = parts->string();
        EXPECT_EQ(url.find('?'), url.rfind('?')) << "one query mark: " << url;
        EXPECT_EQ(url.find('#'), std::string::npos) << url;
        EXPECT_EQ(*parts->query, "messageText=" + encoded + "&output=json");
    }
    EXPECT_EQ(URLComponents::encodeQueryComponent("Lake?view"), "Lake%3Fview");
    EXPECT_EQ(URLComponents::encodeQueryComponent("a-b.c_d~e"), "a-b.c_d~e");
}

} // namespace url_components_tests
} // namespace veltro
