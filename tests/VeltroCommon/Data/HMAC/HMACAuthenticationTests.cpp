#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "VeltroCommon/Data/Connection/ConnectionRequest.hpp"
#include "VeltroCommon/Data/HMAC/HMAC.hpp"
#include "VeltroCommon/Data/HMAC/HMACAuthentication.hpp"
#include "VeltroCommon/Data/HMAC/MuleHMACAuthentication.hpp"

namespace veltro {
namespace hmac_authentication_tests {

// A signer with a known key, so the HMAC path can be checked against vectors.
class FixedKeySigner : public HMACAuthentication {
public:
    explicit FixedKeySigner(std::string key) : key_(std::move(key)) {}
    std::string getHMACKey() const override { return key_; }

private:
    std::string key_;
};

std::shared_ptr<ConnectionRequest> gatewayRequest(const std::string& url, HttpMethod method = HttpMethod::GET) {
    auto request = ConnectionRequest::make(url, method);
    request->requestCustomHeaders = {
        {"access_token", "T0k"},
        {"ApplicationId", "DEVU"},
        {"ApplicationUserId", "DEVU"},
        {"MessageId", "V1"},
        {"EnterpriseMessageId", "DEVUV1"},
        {"MessageDateTimeStamp", "2019-02-12T19:33:20.000Z"},
        {"conversationid", "V1"},
        {"ConsumerId", "Mobile"},
        {"locale", "en_us"},
        {"appversion", "1.0.0"},
        {"platform", "IOS"},
        {"Content-Type", "application/json"},
        {"Content-MD5", "D"},
        {"Cookie", "TLAppKey=k;TLTSID=s"},
    };
    return request;
}

const std::string kGatewayHeaderBlock =
    "access_token:T0k\n"
    "applicationid:DEVU\n"
    "applicationuserid:DEVU\n"
    "consumerid:Mobile\n"
    "conversationid:V1\n"
    "enterprisemessageid:DEVUV1\n"
    "locale:en_us\n"
    "messagedatetimestamp:2019-02-12T19:33:20.000Z\n"
    "messageid:V1\n";

TEST(HMACAuthenticationTest, GatewayCanonicalStringHasMethodBodyLinesSignedHeadersAndResource) {
    const auto request = gatewayRequest("https://gw.example.com/p/q?b=2&A=1&flag");
    EXPECT_EQ(MuleHMACAuthentication().getVLWS1Signature(*request),
              "GET\nD\napplication/json\n" + kGatewayHeaderBlock + "/p/q?a=1&b=2");

    // Without a token the block holds the other eight lines.
    request->requestCustomHeaders.erase("access_token");
    request->httpMethod = HttpMethod::DELETE;
    EXPECT_EQ(MuleHMACAuthentication().getVLWS1Signature(*request),
              "DELETE\nD\napplication/json\n" + kGatewayHeaderBlock.substr(std::string("access_token:T0k\n").size()) +
                  "/p/q?a=1&b=2");
}

TEST(HMACAuthenticationTest, BodyLinesAreEmptyWhenMissingOrBlankAndKeptUntrimmedOtherwise) {
    struct Case {
        std::optional<std::string> contentMD5;
        std::optional<std::string> contentType;
        std::string expectedPrefix;
    };
    const std::vector<Case> cases{
        {std::nullopt, std::nullopt, "POST\n\n\n"},
        {" \t ", "\xc2\xa0", "POST\n\n\n"},                       // only blanks: empty lines
        {"abc", " application/json ", "POST\nabc\n application/json \n"},  // not trimmed
    };
    for (const auto& c : cases) {
        auto request = ConnectionRequest::make("https://gw.example.com/x", HttpMethod::POST);
        if (c.contentMD5) request->requestCustomHeaders["Content-MD5"] = *c.contentMD5;
        if (c.contentType) request->requestCustomHeaders["Content-Type"] = *c.contentType;
        // Looked up by exact name: these do not count.
        request->requestCustomHeaders["content-md5"] = "lower";
        request->requestCustomHeaders["CONTENT-TYPE"] = "upper";
        EXPECT_EQ(MuleHMACAuthentication().getVLWS1Signature(*request), c.expectedPrefix + "/x")
            << c.expectedPrefix;
    }
}

TEST(HMACAuthenticationTest, GatewaySignsOnlyTheNineExactNames) {
    const HMACHeaderMap headers{
        {"messageid", "lower-case name is not signed"},
        {"MessageId", "  M  "},
        {"Locale", "wrong case"},
        {"Cookie", "c"},
        {"authorization", "a"},
    };
    EXPECT_EQ(MuleHMACAuthentication().getVLWS1Headers(headers), "messageid:M\n");
    EXPECT_EQ(MuleHMACAuthentication().getVLWS1Headers({{"Cookie", "c"}}), "");
}

TEST(HMACAuthenticationTest, BaseSignerSortsEveryHeaderCaseInsensitivelyAndTrims) {
    const HMACHeaderMap headers{
        {"b", "2"},
        {" Zeta\t", "\t z \xe2\x80\x83"},  // tab, blank and an em space around
        {"Alpha", "Keep Case"},
        {"c-line", " multi\nline "},     // line feeds are not blanks
    };
    // Names are sorted as they stand and trimmed only when written, so the
    // leading blank puts " Zeta" first.
    EXPECT_EQ(HMACAuthentication().getVLWS1Headers(headers),
              "zeta:z\nalpha:Keep Case\nb:2\nc-line:multi\nline\n");
    EXPECT_EQ(HMACAuthentication().getVLWS1Headers({}), "");
}

TEST(HMACAuthenticationTest, NonTextHeaderValuesAreNotSigned) {
    auto request = ConnectionRequest::make("https://gw.example.com/", HttpMethod::GET);
    request->requestCustomHeaders = {{"MessageId", 42}, {"locale", "en_us"}, {"ConsumerId", nullptr}};
    EXPECT_EQ(MuleHMACAuthentication().getVLWS1Signature(*request), "GET\n\n\nlocale:en_us\n/");
}

TEST(HMACAuthenticationTest, ResourceIsDecodedPathAndSortedQuery) {
    struct Case {
        std::string url;
        std::string expected;
    };
    const std::vector<Case> cases{
        {"https://gw.example.com/p/q", "/p/q"},
        {"https://gw.example.com/p/q?b=2&A=1", "/p/q?a=1&b=2"},
        {"https://gw.example.com/p?a=1=2", "/p?a=1"},
        {"https://gw.example.com/p?x&y=", "/p?y="},
        {"https://gw.example.com/p?a=1&a=2", "/p?a=2"},
        {"https://gw.example.com/p?&&", "/p"},
        {"https://gw.example.com/p?", "/p"},
        {"https://gw.example.com/p?=v&k=V%2Fx", "/p?=v&k=V%2Fx"},  // value escapes and case kept
        {"https://gw.example.com/p?Name%2A=1", "/p?name%2a=1"},    // names are lower-cased
        {"https://gw.example.com/a%20b/c%2Fd/", "/a b/c/d"},
        {"https://gw.example.com/p/#top", "/p"},
        {"https://gw.example.com/", "/"},
        {"https://gw.example.com", ""},
        {"https://gw.example.com:8443/api/digital/v1/x?Z=1&y=2", "/api/digital/v1/x?y=2&z=1"},
        // A text the URL parser refuses is never sent; signing still works.
        {"https://gw.example.com/p q?a=1", ""},
        {"", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HMACAuthentication().getVLWS1Resource(c.url), c.expected) << c.url;
    }
}

TEST(HMACAuthenticationTest, TrimAndValidity) {
    struct Case {
        std::string input;
        std::string trimmed;
    };
    const std::vector<Case> cases{
        {"", ""},
        {"  a b  ", "a b"},
        {"\ta\t", "a"},
        {"\xc2\xa0x\xe3\x80\x80", "x"},  // no-break space, ideographic space
        {"\nx\n", "\nx\n"},              // line breaks stay
        {"\xff x \xff", "\xff x \xff"},  // bytes that are not UTF-8 are not blanks
    };
    HMACAuthentication signer;
    for (const auto& c : cases) {
        EXPECT_EQ(signer.trim(c.input), c.trimmed) << c.input;
    }
    EXPECT_FALSE(signer.isStringValid(std::nullopt));
    EXPECT_FALSE(signer.isStringValid(std::string(" \t\xc2\xa0")));
    EXPECT_TRUE(signer.isStringValid(std::string(" x ")));
    EXPECT_TRUE(signer.isStringValid(std::string("\n")));
}

TEST(HMACAuthenticationTest, HeaderLookupIsExact) {
    auto request = ConnectionRequest::make("https://gw.example.com/", HttpMethod::GET);
    request->requestCustomHeaders = {{"MessageId", "m"}, {"count", 3}};
    HMACAuthentication signer;
    EXPECT_EQ(signer.getHeaderWithName(std::string("MessageId"), request.get()), "m");
    EXPECT_EQ(signer.getHeaderWithName(std::string("messageid"), request.get()), std::nullopt);
    EXPECT_EQ(signer.getHeaderWithName(std::string("count"), request.get()), std::nullopt);
    EXPECT_EQ(signer.getHeaderWithName(std::nullopt, request.get()), std::nullopt);
    EXPECT_EQ(signer.getHeaderWithName(std::string("MessageId"), nullptr), std::nullopt);
}

TEST(HMACAuthenticationTest, HmacSha1FollowsPublishedVectorsInBase64) {
    struct Case {
        std::string key;
        std::string message;
        std::string expected;
    };
    const std::vector<Case> cases{
        {std::string(20, '\x0b'), "Hi There", "thcxhlUFcmTii8C2+zeMjvFGvgA="},
        {"Jefe", "what do ya want for nothing?", "7/zfauXrL6LSdBbV8YTfnCWafHk="},
        {std::string(80, '\xaa'), "Test Using Larger Than Block-Size Key - Hash Key First",
         "qkrl4VJy0A6VcFY3zoo7Ve1AIRI="},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(HMAC::hmacsha1(c.message, c.key), c.expected) << c.message;
        EXPECT_EQ(FixedKeySigner(c.key).base64EncodedHMAC(c.message), c.expected) << c.message;
    }
    const std::string empty = FixedKeySigner("k").base64EncodedHMAC("");
    EXPECT_EQ(empty.size(), 28u);
    EXPECT_EQ(empty.back(), '=');
}

} // namespace hmac_authentication_tests
} // namespace veltro
