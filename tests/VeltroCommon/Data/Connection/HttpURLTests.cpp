#include <gtest/gtest.h>

#include "VeltroCommon/Data/Connection/HttpURL.hpp"

namespace veltro {
namespace http_url_tests {

TEST(HttpURL, ParsesPartsAndRejectsTextsThatAreNotURLs) {
    struct Case {
        const char* text;
        bool parses;
        const char* host;
        bool web;
    };
    const Case cases[] = {
        {"https://Link.Example.com:8443/a/b?x=1&y=%20#top", true, "Link.Example.com", true},
        {"http://127.0.0.1:8480/api/digital/accounts/1", true, "127.0.0.1", true},
        {"http://[::1]:80/", true, "[::1]", true},
        {"https://user:pw@host/p", true, "host", true},
        {"ftp://host/file", true, "host", false},
        {"file:///etc/passwd", true, "", false},
        {"/relative/path?q=1", true, "", false},
        {"bit.ly/abc", true, "", false},
        {"mailto:someone@example.com", true, "", false},
        {"", false, "", false},
        {"http://exa mple.com/", false, "", false},
        {"https://host/a\r\nX-Injected: 1", false, "", false},
        {"https://host/%zz", false, "", false},
        {"https://host/a#b#c", false, "", false},
        {"https://host:99999/", false, "", false},
        {"https://host:8o/", false, "", false},
        {"https://host/\xC3\xA9", false, "", false},
        {"https://ho<st/", false, "", false},
        {"1http://host/", false, "", false},
    };
    for (const auto& c : cases) {
        auto url = HttpURL::parse(c.text);
        ASSERT_EQ(url.has_value(), c.parses) << c.text;
        if (url) {
            EXPECT_EQ(url->host(), c.host) << c.text;
            EXPECT_EQ(url->isWebURL(), c.web) << c.text;
            EXPECT_EQ(url->absoluteString(), c.text);
        }
    }
}

TEST(HttpURL, OriginsCompareSchemeHostAndPort) {
    struct Case {
        const char* a;
        const char* b;
        bool same;
    };
    const Case cases[] = {
        {"https://host/a", "https://HOST:443/b?q", true},
        {"http://host/a", "http://host:80/", true},
        {"https://host/a", "http://host/a", false},
        {"https://host/a", "https://host:8443/a", false},
        {"https://host/a", "https://other/a", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HttpURL::parse(c.a)->origin() == HttpURL::parse(c.b)->origin(), c.same) << c.a << " " << c.b;
    }
}

// RFC 3986 section 5.4 examples.
TEST(HttpURL, ResolvesReferencesAgainstABase) {
    auto base = HttpURL::parse("http://a/b/c/d;p?q");
    ASSERT_TRUE(base);
    struct Case {
        const char* reference;
        const char* expected;
    };
    const Case cases[] = {
        {"g:h", "g:h"},
        {"g", "http://a/b/c/g"},
        {"./g", "http://a/b/c/g"},
        {"g/", "http://a/b/c/g/"},
        {"/g", "http://a/g"},
        {"//g", "http://g"},
        {"?y", "http://a/b/c/d;p?y"},
        {"g?y", "http://a/b/c/g?y"},
        {"#s", "http://a/b/c/d;p?q#s"},
        {"g?y#s", "http://a/b/c/g?y#s"},
        {";x", "http://a/b/c/;x"},
        {"", "http://a/b/c/d;p?q"},
        {".", "http://a/b/c/"},
        {"..", "http://a/b/"},
        {"../g", "http://a/b/g"},
        {"../..", "http://a/"},
        {"../../../g", "http://a/g"},
        {"/./g", "http://a/g"},
        {"g/../h", "http://a/b/c/h"},
        {"https://other/x", "https://other/x"},
        // Abnormal examples.
        {"../../../../g", "http://a/g"},
        {"/../g", "http://a/g"},
        {"g.", "http://a/b/c/g."},
        {".g", "http://a/b/c/.g"},
        {"g..", "http://a/b/c/g.."},
        {"..g", "http://a/b/c/..g"},
        {"./../g", "http://a/b/g"},
        {"./g/.", "http://a/b/c/g/"},
        {"g/./h", "http://a/b/c/g/h"},
        {"g;x=1/./y", "http://a/b/c/g;x=1/y"},
        {"g;x=1/../y", "http://a/b/c/y"},
        {"g?y/./x", "http://a/b/c/g?y/./x"},
        {"g#s/../x", "http://a/b/c/g#s/../x"},
        {"http:g", "http:g"},
        {"/a/b/../../..", "http://a/"},
        {"x/y/z/../../../..", "http://a/b/"},
    };
    for (const auto& c : cases) {
        auto resolved = base->resolving(c.reference);
        ASSERT_TRUE(resolved) << c.reference;
        EXPECT_EQ(resolved->absoluteString(), c.expected) << c.reference;
    }
    EXPECT_FALSE(base->resolving("not a url"));
}

TEST(HttpURL, LongPathsResolveSegmentBySegment) {
    auto base = HttpURL::parse("https://h/base/");
    ASSERT_TRUE(base);
    constexpr int kSegments = 20000;
    std::string climbing;
    std::string kept = "https://h/base/";
    std::string up;
    for (int i = 0; i < kSegments; ++i) {
        climbing += "s" + std::to_string(i) + "/./t/../";
        kept += "s" + std::to_string(i) + "/";
        up += "../";
    }
    auto resolved = base->resolving(climbing + "end");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->absoluteString(), kept + "end");
    // Climbing out again drops every segment, the base's included.
    resolved = base->resolving(climbing + up + "../../top");
    ASSERT_TRUE(resolved);
    EXPECT_EQ(resolved->absoluteString(), "https://h/top");
}

} // namespace http_url_tests
} // namespace veltro
