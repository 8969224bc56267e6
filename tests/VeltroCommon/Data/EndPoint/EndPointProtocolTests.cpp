/*
 * Tests the two parts from which an endpoint URL is made: the base link, chosen by server kind,
 * current environment and device language, and the path, filled from a template. The base link
 * tests load lists into the shared repository and change language or selection between calls. The
 * template tests need no environment and are plain table checks of fillPathTemplate, where the
 * place of a value decides how it is encoded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VeltroCommon/Data/EndPoint/EndPointProtocol.hpp"
#include "tests/VeltroCommon/Data/EndPoint/EndPointTestEnvironment.hpp"

namespace veltro {
namespace end_point_protocol_tests {

class BaseUrlTest : public testing::EndPointTestEnvironment {};

// An endpoint whose path is fixed, to see how getUrl joins the two texts.
class FixedPath final : public EndPointProtocol {
public:
    // Returns the path alone, without calling getUrl, so that the tests can pass the server kind
    // to getUrl themselves.
    std::string endpointString() const override { return "/fixed/path"; }
    HttpMethod method() const override { return HttpMethod::GET; }
};

// Only the first preferred language counts, and only its language part: es, es-MX and es-419 all
// select the Spanish link. With "fr-FR" first and "es-US" second the base link is used, as it is
// for an empty list.
TEST_F(BaseUrlTest, ChoosesTheLinkOfTheDeviceLanguage) {
    loadEnvironments({environment(
        "e", "ST1",
        link("Mule", "https://gw.example/", "https://es-gw.example") + link("AEM", "https://content.example"))});
    struct Case {
        std::vector<std::string> languages;
        ApiType kind;
        std::string expected;
    };
    // The English link ends in a slash and the Spanish one does not, so the rows also show that
    // neither is altered.
    const std::vector<Case> cases{
        {{"en-US"}, ApiType::Mule, "https://gw.example/"},
        {{"es-US"}, ApiType::Mule, "https://es-gw.example"},
        {{"es-MX"}, ApiType::Mule, "https://es-gw.example"},
        {{"es"}, ApiType::Mule, "https://es-gw.example"},
        {{"es-419", "en-US"}, ApiType::Mule, "https://es-gw.example"},
        {{"fr-FR", "es-US"}, ApiType::Mule, "https://gw.example/"},
        {{"en-US", "es-US"}, ApiType::Mule, "https://gw.example/"},
        {{}, ApiType::Mule, "https://gw.example/"},
        // No Spanish link in the list: the base link serves both languages.
        {{"es-US"}, ApiType::AEM, "https://content.example"},
        {{"en-US"}, ApiType::AEM, "https://content.example"},
        // A kind the environment does not list.
        {{"en-US"}, ApiType::XRK, ""},
        {{"es-US"}, ApiType::EphemeralTokenizer, ""},
    };
    for (const auto& c : cases) {
        setLanguages(c.languages);
        // front() may not be called on an empty vector, hence the test for the row without
        // languages.
        EXPECT_EQ(getBaseURL(c.kind), c.expected)
            << rawValue(c.kind) << " with first language " << (c.languages.empty() ? "none" : c.languages.front());
    }
}

// When a kind is listed twice the earlier entry wins, so the order of the list has meaning. The
// XRK entry stands before both Mule entries to show that the choice goes by kind and not by
// position alone.
TEST_F(BaseUrlTest, TakesTheFirstLinkOfAKindExactlyAsWritten) {
    const std::string links = link("XRK", "https://push.example/v1/") + link("Mule", "https://first.example/gw/") +
                              link("Mule", "https://second.example") + link("AEM", "https://content.example");
    loadEnvironments({environment("e", "ST1", links)});
    setLanguages({"en-US"});
    EXPECT_EQ(getBaseURL(ApiType::Mule), "https://first.example/gw/");
    EXPECT_EQ(getBaseURL(ApiType::XRK), "https://push.example/v1/") << "trailing slash kept";
    EXPECT_EQ(getBaseURL(ApiType::AEM), "https://content.example") << "no slash added";
}

// Nothing may be cached between calls. The same request gives the link of "one", then of "two",
// then the Spanish link of "two", and at last an empty text, because "bare" has no Mule link and
// nothing is carried over from the entry selected before.
TEST_F(BaseUrlTest, FollowsAChangeOfEnvironmentOrLanguageAtTheNextCall) {
    loadEnvironments({
        environment("one", "ST1", link("Mule", "https://one.example", "https://es-one.example")),
        environment("two", "ST2", link("Mule", "https://two.example", "https://es-two.example")),
        environment("bare", "DEV1", link("AEM", "https://content.example")),
    });
    setLanguages({"en-US"});
    EXPECT_EQ(getBaseURL(ApiType::Mule), "https://one.example");
    selectEnvironment("two");
    EXPECT_EQ(getBaseURL(ApiType::Mule), "https://two.example");
    setLanguages({"es-US"});
    EXPECT_EQ(getBaseURL(ApiType::Mule), "https://es-two.example");
    selectEnvironment("bare");
    EXPECT_EQ(getBaseURL(ApiType::Mule), "");
}

TEST_F(BaseUrlTest, NoLinkWithoutAnEnvironment) {
    // Nothing loaded: there is no current environment at all.
    EXPECT_EQ(getBaseURL(ApiType::Mule), "");
    // With an empty base link getUrl still returns the path, not an empty text.
    EXPECT_EQ(FixedPath().getUrl(ApiType::Mule), "/fixed/path");
}

TEST_F(BaseUrlTest, GetUrlJoinsBaseLinkAndPathWithNothingBetween) {
    loadEnvironments({environment("e", "ST1", link("Mule", "https://gw.example/", "https://es-gw.example/es"))});
    setLanguages({"en-US"});
    EXPECT_EQ(FixedPath().getUrl(ApiType::Mule), "https://gw.example//fixed/path");
    setLanguages({"es-US"});
    EXPECT_EQ(FixedPath().getUrl(ApiType::Mule), "https://es-gw.example/es/fixed/path");
    // AEM is not in this list, so the path stands alone although an environment is current.
    EXPECT_EQ(FixedPath().getUrl(ApiType::AEM), "/fixed/path");
}

// Values are used up from left to right, one per "%@". Surplus values are ignored and missing ones
// count as empty, so "/a/%@/b/%@?q=%@" with only "1" becomes "/a/1/b/?q=". Encoding works on
// bytes: the two UTF-8 bytes of the accented letter become %C3%A9.
TEST(FillPathTemplate, EncodesEachValueForItsPlace) {
    struct Case {
        const char* pathTemplate;
        // Plain text converts to an EndPointValue that gets encoded; only readyMade() marks a text
        // that is inserted unchanged, so its "&" and "=" keep their meaning.
        std::vector<EndPointValue> values;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"/a/%@/b/%@", {"1", "2"}, "/a/1/b/2"},
        {"/fixed", {}, "/fixed"},
        {"/fixed", {"unused"}, "/fixed"},
        {"/a/%@/b/%@?q=%@", {"1"}, "/a/1/b/?q="},
        {"/a/%@/b", {""}, "/a//b"},
        // Path segment: nothing that ends or leaves the segment survives.
        {"/a/%@/b", {"x/y"}, "/a/x%2Fy/b"},
        {"/a/%@/b", {"../x"}, "/a/..%2Fx/b"},
        {"/a/%@/b", {".."}, "/a/%2E%2E/b"},
        {"/a/%@/b", {"."}, "/a/%2E/b"},
        {"/a/%@/b", {"x?y=1#z"}, "/a/x%3Fy=1%23z/b"},
        {"/a/%@/b", {"a\\b c"}, "/a/a%5Cb%20c/b"},
        {"/a/%@/b", {"100%"}, "/a/100%25/b"},
        {"/a/%@/b", {"jos\xC3\xA9"}, "/a/jos%C3%A9/b"},
        // Query value: nothing that ends the value or adds a parameter survives.
        {"/a?x=%@&y=%@", {"a&b=c", "1+1"}, "/a?x=a%26b%3Dc&y=1%2B1"},
        {"/a?x=%@", {"v#frag"}, "/a?x=v%23frag"},
        {"/a?x=%@", {"a/b?c"}, "/a?x=a/b?c"},
        // A value holding a placeholder is not filled again.
        {"/a/%@/b/%@", {"%@", "2"}, "/a/%25@/b/2"},
        // A ready-made query is inserted as the catalogue wrote it.
        {"/stores?%@", {EndPointValue::readyMade("lat=1&lon=2")}, "/stores?lat=1&lon=2"},
        // A "%" of the template that is no placeholder stays.
        {"/a%20b/%@%", {"x"}, "/a%20b/x%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(fillPathTemplate(c.pathTemplate, c.values), c.expected) << c.pathTemplate;
    }
}

// The braced values are passed directly, without a vector. In the expected text 1%262 is "1", the
// encoded "&" (%26) and "2".
TEST(FillPathTemplate, ListFormFillsLikeTheVectorForm) {
    EXPECT_EQ(fillPathTemplate("/a/%@?b=%@", {"x/y", "1&2"}), "/a/x%2Fy?b=1%262");
}

} // namespace end_point_protocol_tests
} // namespace veltro
