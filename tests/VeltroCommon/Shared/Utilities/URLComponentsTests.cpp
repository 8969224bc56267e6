#include <gtest/gtest.h>

#include <optional>
#include <string>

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
    for (const char* text : {"https://h.example:99999/", "https://h.example:8x/", "https://h.example/a b",
                             "https://h.example/?q=\"x\"", "https://h.example/#a#b", "1http://h.example/"}) {
        EXPECT_FALSE(URLComponents::parse(text)) << text;
    }
}

} // namespace url_components_tests
} // namespace veltro
