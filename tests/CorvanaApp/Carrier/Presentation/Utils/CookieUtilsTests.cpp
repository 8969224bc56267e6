/*
 * Checks the script text that sets cookies in a web page: which pages get any, how the domain and
 * expiry are written, and how values are escaped. The page's address is judged first, and a
 * refused page gets an empty string. The clock is fixed, so whole statements can be compared as
 * text. Most tests pass their own domain list, and the last relies on the build's.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CorvanaApp/Carrier/Presentation/Utils/CookieUtils.hpp"
#include "Platform/Dispatch/RunLoop.hpp"
#include "tests/support/UtcTime.hpp"

namespace veltro {
namespace cookie_utils_tests {

const std::vector<std::string> kDomains{"veltro.example"};

class CookieUtilsTest : public ::testing::Test {
protected:
    void SetUp() override {
        loop = platform::TestRunLoop::install();
        // The expiry is one day after this moment, which is why the expected texts say 16 Dec with
        // the same time of day.
        loop->clock()->setNow(testsupport::utc(2026, 12, 15, 19, 38, 23));
    }
    std::shared_ptr<platform::TestRunLoop> loop;
};

TEST_F(CookieUtilsTest, StatementsScopeCookiesToTheCarriersDomainWithACookieDate) {
    EXPECT_EQ(CookieUtils::getJSCookiesString("https://www.veltro.example/bill", {{"x", "1"}}, kDomains),
              "document.cookie='x=1; domain=.veltro.example; Path=/;secure;Expires=Wed, 16 Dec 2026 19:38:23 GMT;'; ");
    // A page on the bare domain gets the domain without a leading dot, while the www page above
    // gets it with one.
    EXPECT_EQ(CookieUtils::getJSCookiesString("https://veltro.example/", {{"x", "1"}}, kDomains),
              "document.cookie='x=1; domain=veltro.example; Path=/;secure;Expires=Wed, 16 Dec 2026 19:38:23 GMT;'; ");
    // The expiry is a day later in UTC whatever the device's zone.
    loop->clock()->setTimeZoneId("America/Chicago");
    EXPECT_NE(CookieUtils::getJSCookiesString("https://a.b.veltro.example/", {{"x", "1"}}, kDomains)
                  .find("Expires=Wed, 16 Dec 2026 19:38:23 GMT;"),
              std::string::npos);
}

// The session's cookies never go to a host the link happens to name.
TEST_F(CookieUtilsTest, OnlyHttpsPagesOfListedDomainsGetCookies) {
    const std::map<std::string, std::string> cookies{{"access_token", "secret"}, {"ban", "123"}};
    // The addresses cover a listed name used as a prefix or without a dot before it, plain http
    // and ftp, user parts with the at sign written plainly, encoded once, encoded twice or as a
    // full-width character, a doubled final dot, and a missing scheme or host.
    for (const char* url : {"https://evil.example/", "https://veltro.example.evil.example/",
                            "https://evilveltro.example/", "http://www.veltro.example/", "https://user@www.veltro.example/",
                            "https://foreign.example%40www.veltro.example/", "https://foreign.example@www.veltro.example/",
                            "https://foreign.example%2540www.veltro.example/",
                            "https://foreign.example\uFF20www.veltro.example/", "https://www.veltro.example../",
                            "veltro.example", "https:///path", "not a link", "", "ftp://www.veltro.example/"}) {
        EXPECT_EQ(CookieUtils::getJSCookiesString(url, cookies, kDomains), "") << url;
    }
    // An empty domain list matches no page, and an empty cookie map yields no statements, so both
    // give an empty string.
    EXPECT_EQ(CookieUtils::getJSCookiesString("https://www.veltro.example/", cookies, {}), "");
    EXPECT_EQ(CookieUtils::getJSCookiesString("https://www.veltro.example/", {}, kDomains), "");
    // Upper case and a single final dot are normalised before matching, whereas two final dots are
    // refused above.
    EXPECT_EQ(CookieUtils::cookieDomain("https://WWW.Veltro.Example./x", kDomains), ".veltro.example");
}

TEST_F(CookieUtilsTest, EachCookieIsOneSafeStatement) {
    // Quotes and backslashes can be escaped, so a and b are kept. A semicolon would end the value
    // and start an attribute, and a line break would cut the quoted script string, so d and e are
    // left out entirely.
    const std::map<std::string, std::string> cookies{
        {"a", "it's"}, {"b", "back\\slash"}, {"c", "plain"}, {"d", "x; domain=evil.example"}, {"e", "line\nbreak"}};
    const auto script = CookieUtils::getJSCookiesString("https://www.veltro.example/", cookies, kDomains);
    EXPECT_NE(script.find("document.cookie='a=it\\'s; domain="), std::string::npos) << script;
    EXPECT_NE(script.find("document.cookie='b=back\\\\slash; domain="), std::string::npos) << script;
    EXPECT_NE(script.find("document.cookie='c=plain; domain="), std::string::npos) << script;
    EXPECT_EQ(script.find("evil.example"), std::string::npos) << script;
    EXPECT_EQ(script.find("line"), std::string::npos) << script;
    std::size_t statements = 0;
    // Each statement ends with this exact sequence, so counting it counts statements: five cookies
    // less the two left out gives 3.
    for (std::size_t at = script.find(";'; "); at != std::string::npos; at = script.find(";'; ", at + 1)) ++statements;
    EXPECT_EQ(statements, 3u);
}

TEST_F(CookieUtilsTest, TheBuildKindListsTheCarriersDomain) {
    // Without a domain list the one belonging to the current build is used, so this also checks
    // that the settings are found.
    EXPECT_NE(CookieUtils::getJSCookiesString("https://www.veltro.example/", {{"x", "1"}}), "");
    EXPECT_EQ(CookieUtils::getJSCookiesString("https://www.other.example/", {{"x", "1"}}), "");
}

} // namespace cookie_utils_tests
} // namespace veltro
