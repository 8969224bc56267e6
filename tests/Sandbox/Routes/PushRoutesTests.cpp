#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace sandboxtest {
namespace push_routes_tests {

using nlohmann::json;

constexpr const char* kPath = "/device/ios/v1/registrations";

json body(const std::string& vendor, const std::string& token = "0A1B2C3D") {
    return {{"apnsRegistrant", {{"token", token}}},
            {"carrierIdentifierGroup", {{"mdn", "5555550100"}, {"meid", "A0000000000001"}}},
            {"iosIdentifierGroup", {{"identifierForVendor", vendor}}}};
}

// Registrations signed here from the request as it goes out: method, body
// digest, content type, the lower-cased "x-vlt" fields in name order, path.
class PushRoutes : public SandboxServerFixture {
protected:
    void SetUp() override {
        SandboxServerFixture::SetUp();
        options.keys->xrkHMACKey = "test-push-signing-key";
    }

    struct Request {
        std::string text;
        std::string date = "Tue, 05 Mar 2019 08:07:09 -0600";
        std::optional<std::string> deviceId{};
        std::optional<std::string> key{};        // signing key; the Sandbox's own when absent
        std::optional<std::string> digest{};     // Content-MD5; the body's when absent
    };

    httplib::Result post(const Request& r) {
        const std::string digest = r.digest.value_or(platform::hex(platform::md5(r.text)));
        std::string canonical = "POST\n" + digest + "\napplication/json\n";
        if (r.deviceId) canonical += "x-vlt-date:" + r.date + "\nx-vlt-did:" + *r.deviceId + "\n";
        else canonical += "x-vlt-date:" + r.date + "\n";
        canonical += kPath;
        const std::string signature =
            platform::base64Encode(platform::hmacSha1(r.key.value_or(keys().xrkHMACKey), canonical));
        httplib::Headers headers = {{"Content-MD5", digest},
                                    {"x-vlt-date", r.date},
                                    {"Authorization", "VLWS1 " + keys().apiKeyName + ":" + signature}};
        if (r.deviceId) headers.emplace("x-vlt-did", *r.deviceId);
        return client().Post(kPath, headers, r.text, "application/json");
    }

    std::string identifier(const Request& r) {
        auto res = post(r);
        EXPECT_TRUE(res);
        if (!res) return {};
        EXPECT_EQ(res->status, 200) << res->body;
        return json::parse(res->body, nullptr, false).value("deviceidentifier", std::string());
    }
};

TEST_F(PushRoutes, EachInstallationKeepsOneIdentifier) {
    const std::string first = identifier({body("VENDOR-A").dump()});
    const std::string second = identifier({body("VENDOR-B").dump()});
    ASSERT_FALSE(first.empty());
    EXPECT_NE(first, second);
    // The same installation with a new token, once by vendor id and once by the identifier it was given.
    EXPECT_EQ(identifier({body("VENDOR-A", "FFEE").dump()}), first);
    Request given{body("VENDOR-A", "FFEF").dump()};
    given.deviceId = first;
    EXPECT_EQ(identifier(given), first);
    EXPECT_EQ(server().requestCount("POST", kPath), 4);
}

TEST_F(PushRoutes, RefusedRegistrations) {
    struct Case {
        const char* name;
        Request request;
        int status;
    };
    Request wrongKey{body("V").dump()};
    wrongKey.key = "not-the-key";
    Request wrongDigest{body("V").dump()};
    wrongDigest.digest = platform::hex(platform::md5("other"));
    Request unknownDevice{body("V").dump()};
    unknownDevice.deviceId = "DID-999999";
    json noToken = body("V");
    noToken["apnsRegistrant"].erase("token");
    const Case cases[] = {
        {"wrong key", wrongKey, 401},
        {"digest of another body", wrongDigest, 400},
        {"unknown device identifier", unknownDevice, 404},
        {"no token", {noToken.dump()}, 400},
        {"not json", {"not json"}, 400},
    };
    for (const auto& c : cases) {
        auto res = post(c.request);
        ASSERT_TRUE(res) << c.name;
        EXPECT_EQ(res->status, c.status) << c.name << ": " << res->body;
    }
    // A signature that covers another date is refused too.
    Request changed{body("V").dump()};
    auto res = client().Post(kPath,
                             {{"Content-MD5", platform::hex(platform::md5(changed.text))},
                              {"x-vlt-date", "Wed, 06 Mar 2019 08:07:09 -0600"},
                              {"Authorization", "VLWS1 " + keys().apiKeyName + ":AAAA"}},
                             changed.text, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 401);
}

} // namespace push_routes_tests
} // namespace sandboxtest
