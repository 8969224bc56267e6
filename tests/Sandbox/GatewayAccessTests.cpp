/*
 * Runs the Sandbox server and checks which gateway requests it accepts: the token decides which
 * account may be read, and on the sign-in routes the signature must match the signed headers and
 * query. Most tests build correctly signed headers with the fixture's keys, change one thing and
 * compare the status and error code. One test checks the canonical string that gets signed without
 * any server, and another signs with the client's own code against a server keyed from the build
 * settings. The last two cover the order of the users answer and a changed password.
 */
#include <gtest/gtest.h>

#include "Sandbox/GatewaySignature.hpp"
#include "VeltroCommon/Data/HMAC/HMACConstants.hpp"
#include "VeltroCommon/Data/HMAC/HMACer.hpp"
#include "VeltroCommon/Domain/Environment/EnvironmentRepository.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace gateway_access_tests {

using sandboxtest::errorCode;

class SandboxGateway : public sandboxtest::SandboxServerFixture {};

TEST_F(SandboxGateway, AnswersOnlyForTheTokensAccount) {
    // The two tokens belong to different accounts, A1 and A2, so each can serve as the stranger in
    // the other's cases.
    const std::string a1 = magToken("5550000001");
    const std::string a2 = login("other", "pw-other")["access_token"];
    struct Case {
        const char* name;
        std::string target;
        // No value means that no token is sent. That and an unknown token both give 401, while a
        // valid token for the wrong account gives 403.
        std::optional<std::string> token;
        int status;
        std::string accountInBody;  // empty: an error envelope
        const char* code;
    };
    const Case cases[] = {
        {"own account record", "/api/digital/accounts/A1", a1, 200, "A1", nullptr},
        {"own lines", "/api/digital/sub/accounts/A1/subscriptions", a1, 200, "A1", nullptr},
        {"users of the token's account", "/api/digital/usr/users", a1, 200, "A1", nullptr},
        {"users with role details", "/api/digital/usr/users?fetchRoleDetails=true", a2, 200, "A2", nullptr},
        {"another account's record", "/api/digital/accounts/A2", a1, 403, "", "403_FORBIDDEN"},
        {"another account's lines", "/api/digital/sub/accounts/A1/subscriptions", a2, 403, "", "403_FORBIDDEN"},
        {"no token", "/api/digital/accounts/A1", std::nullopt, 401, "", "401_INVALID_TOKEN"},
        {"unknown token", "/api/digital/accounts/A1", std::string("made-up"), 401, "", "401_INVALID_TOKEN"},
        {"unknown gateway path", "/api/digital/nothing", a1, 404, "", "404_NOT_FOUND"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = signedGet(c.target, c.token);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        // A case without an error code expects success, and then the account id in the body is
        // compared instead.
        if (c.code) {
            EXPECT_EQ(errorCode(res->body), c.code);
        } else {
            auto body = nlohmann::json::parse(res->body);
            // Lines and users come as an array and an account record as a single object, so the
            // first element or the object itself is checked.
            EXPECT_EQ((body.is_array() ? body.at(0) : body)["accountId"], c.accountInBody);
        }
    }
}

TEST_F(SandboxGateway, ExpiredAndRevokedTokensAreRefused) {
    const std::string token = magToken();
    const std::string other = magToken("5550000002");
    // Expires one token by name. The other token has to keep working until the call with "all"
    // below, which shows that the first call touches nothing else.
    auto res = post("/__sandbox/expire", nlohmann::json{{"token", token}}.dump());
    EXPECT_EQ(nlohmann::json::parse(res->body)["expired"], true);
    EXPECT_EQ(errorCode(signedGet("/api/digital/accounts/A1", token)->body), "401_INVALID_TOKEN");
    EXPECT_EQ(signedGet("/api/digital/accounts/A2", other)->status, 200);

    post("/__sandbox/expire", R"({"all":true})");
    EXPECT_EQ(errorCode(signedGet("/api/digital/accounts/A2", other)->body), "401_INVALID_TOKEN");
    // An unknown token is no error for this route; the answer just says that nothing was expired.
    EXPECT_EQ(nlohmann::json::parse(post("/__sandbox/expire", R"({"token":"made-up"})")->body)["expired"], false);
}

TEST_F(SandboxGateway, RefusesRequestsWhoseSignatureDoesNotMatch) {
    const std::string token = magToken();
    // The parameters are out of order on purpose, so that the checks below depend on the sorting
    // of the query.
    const std::string target = "/api/digital/usr/users?b=2&A=1";
    struct Case {
        const char* name;
        std::function<void(httplib::Headers&)> change;
    };
    // The headers are a multimap: emplace() alone would add a second value next to the signed one,
    // so the old one is erased first.
    auto replace = [](httplib::Headers& headers, const std::string& name, const std::string& value) {
        headers.erase(name);
        headers.emplace(name, value);
    };
    const Case cases[] = {
        {"signed header changed", [&](httplib::Headers& h) { replace(h, "MessageId", "VENDOR-2"); }},
        {"signed header dropped", [](httplib::Headers& h) { h.erase("locale"); }},
        {"token swapped", [&](httplib::Headers& h) { replace(h, "access_token", magToken("5550000002")); }},
        {"body digest changed", [&](httplib::Headers& h) { replace(h, "Content-MD5", std::string(32, '0')); }},
        {"other API key name", [&](httplib::Headers& h) {
             std::string value = h.find("authorization")->second;
             // Overwrites the 11 characters from position 6 with 11 others, so the text before
             // them and the signature after them keep their place and content.
             replace(h, "authorization", value.replace(6, 11, "OTHERKEYNAM"));
         }},
        {"signature of another key", [&](httplib::Headers& h) {
             // Works on a copy of the keys. The headers are signed again in full with the changed
             // record, so the request is well formed and only the key differs.
             auto other = keys();
             other.keyedHashKey = "another record";
             auto resigned = sandboxtest::gatewayHeaders("GET", target, "", token, other);
             replace(h, "authorization", resigned.find("authorization")->second);
         }},
    };
    // The unchanged request must pass first; otherwise the refusals below could have some other
    // cause.
    auto res = get(target, sandboxtest::gatewayHeaders("GET", target, "", token, keys()));
    ASSERT_EQ(res->status, 200) << res->body;
    // The query is signed in its sorted form, so the parameter order of the wire does not matter
    // but a changed value does.
    auto headers = sandboxtest::gatewayHeaders("GET", "/api/digital/usr/users?A=1&b=2", "", token, keys());
    EXPECT_EQ(get(target, headers)->status, 200);
    // The signature was made for b=2 and the request sends b=3.
    EXPECT_EQ(errorCode(get("/api/digital/usr/users?b=3&A=1", headers)->body), "401_INVALID_SIGNATURE");

    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Fresh headers for each case, so that no change carries over to the next one.
        auto changed = sandboxtest::gatewayHeaders("GET", target, "", token, keys());
        c.change(changed);
        res = get(target, changed);
        EXPECT_EQ(res->status, 401);
        EXPECT_EQ(errorCode(res->body), "401_INVALID_SIGNATURE");
    }
}

TEST_F(SandboxGateway, OnlyTheSignInRoutesRequireASignature) {
    const std::string token = magToken();
    // Domain reads go unsigned, as the clients send them.
    auto plain = sandboxtest::gatewayHeaders("GET", "/api/digital/accounts/A1", "", token, keys());
    // Only the signature is removed. The token stays in place, as the account check still needs
    // it.
    plain.erase("authorization");
    EXPECT_EQ(get("/api/digital/accounts/A1", plain)->status, 200);
    // The status check (a sign-in route) does not accept an unsigned request.
    auto status = sandboxtest::gatewayHeaders("GET", "/api/digital/auth/authorization", "", token, keys());
    status.erase("authorization");
    auto res = get("/api/digital/auth/authorization", status);
    EXPECT_EQ(res->status, 401);
    EXPECT_EQ(errorCode(res->body), "401_INVALID_SIGNATURE");
}

TEST_F(SandboxGateway, UnsignedHeadersAndBodyLayoutAreNotChecked) {
    const std::string token = magToken();
    auto headers = sandboxtest::gatewayHeaders("GET", "/api/digital/accounts/A1", "", token, keys());
    // Added after signing, so the signature cannot cover them; the request passes because the
    // server leaves such headers out of its own canonical string.
    headers.emplace("appversion", "9.9");
    headers.emplace("Cookie", "TLAppKey=x");
    EXPECT_EQ(get("/api/digital/accounts/A1", headers)->status, 200);

    // The signature covers the digest header, not the body's layout.
    const std::string signedBody = R"({"token":"made-up"})";
    headers = sandboxtest::gatewayHeaders("POST", "/api/digital/auth/unauthentication", signedBody, std::nullopt, keys());
    // The same JSON with added spaces has another MD5 than the digest header, which was made from
    // the compact text. The request still passes, so the digest is not compared with the body that
    // arrives.
    EXPECT_EQ(post("/api/digital/auth/unauthentication", "{ \"token\" : \"made-up\" }", headers)->status, 200);
}

TEST(SandboxGatewaySignature, CanonicalStringOfAReceivedRequest) {
    sandbox::SandboxRequest request;
    request.method = "GET";
    request.target = "/p/%71/?b=2&A=1&flag&a=0&c=x=y";
    // Content-MD5 and Content-Type supply bare lines without a name. The others appear as
    // name:value, with lowercase names in alphabetical order and the spaces around " es_us "
    // removed; x-other is left out.
    request.headers = {{"content-md5", "d41d8cd98f00b204e9800998ecf8427e"},
                       {"Content-Type", "application/json"},
                       {"LOCALE", " es_us "},
                       {"ApplicationId", "DEVU"},
                       {"messageid", "M"},
                       {"x-other", "not signed"}};
    // Escapes decoded, trailing "/" dropped, "flag" skipped, text after a second
    // "=" dropped; "A" and "a" are two parameters, ordered as the client orders them.
    EXPECT_EQ(sandbox::GatewaySignature::canonicalString(request),
              "GET\nd41d8cd98f00b204e9800998ecf8427e\napplication/json\n"
              "applicationid:DEVU\nlocale:es_us\nmessageid:M\n/p/q?a=1&a=0&b=2&c=x");
}

// The client's own signer (HMACer with the environment's key record) against
// a Sandbox that takes its keys from the build settings.
TEST(SandboxGatewayBuildSettings, AcceptsWhatTheClientPipelineSigns) {
    auto loop = platform::TestRunLoop::install();
    auto repository = veltro::EnvironmentRepository::sharedInstance();
    // The list of environments has to be loaded before one can be made current by name, and the
    // signer takes its key record from the current one.
    repository->setEnvironments(veltro::BuildSettings::current().environmentsFileName());
    repository->setCurrentEnvironment("Sandbox");
    ASSERT_TRUE(repository->getCurrentActiveEnvironment());
    ASSERT_EQ(repository->getCurrentActiveEnvironment()->id(), "Sandbox");

    sandbox::SandboxOptions options;
    options.fixturesDir = sandboxtest::writeTinyFixtures();
    sandbox::SandboxServer server(options);
    ASSERT_FALSE(server.keys().keyedHashKey.empty());
    // Checks first that both sides hold the same client key. If they did not, the sign-in below
    // would fail for a reason other than the signature.
    ASSERT_EQ(server.keys().loginClientKey,
              repository->getCurrentActiveEnvironment()->getAuthToken(veltro::AuthTokenType::Login)->clientKey);
    // Port 0 lets the system choose a free port; start() returns the one in use, which goes into
    // the URLs below.
    const int port = server.start(0);
    ASSERT_GT(port, 0);

    const std::string target = "/api/digital/auth/authentication";
    const std::string body =
        nlohmann::json{{"username", "owner"}, {"password", "pw-owner"}, {"client_id", server.keys().loginClientKey},
                       {"grant_type", "password"}}
            .dump();
    veltro::ConnectionRequest request("http://127.0.0.1:" + std::to_string(port) + target, veltro::HttpMethod::POST);
    auto& h = request.requestCustomHeaders;
    h["ApplicationId"] = "DEVU";
    h["MessageId"] = "VENDOR-1";
    h["MessageDateTimeStamp"] = "2019-02-12T19:33:20Z";
    h["Content-Type"] = "application/json";
    // The digest is taken from the same string that is posted below, so the body must not be built
    // again in between.
    h["Content-MD5"] = platform::hex(platform::md5(body));
    const auto signature = veltro::HMACer().hmacit(veltro::MuleHMACAuthentication().getVLWS1Signature(request));
    // The values sent must repeat the signed ones exactly. Content-Type is missing from this list
    // because Post() takes it as its last argument.
    httplib::Headers headers{{"ApplicationId", "DEVU"},
                             {"MessageId", "VENDOR-1"},
                             {"MessageDateTimeStamp", "2019-02-12T19:33:20Z"},
                             {"Content-MD5", h["Content-MD5"].get<std::string>()},
                             {"authorization", veltro::makeVLWSAuthorizationValue(signature.value_or(""))}};
    httplib::Client client("127.0.0.1", port);
    auto res = client.Post(target.c_str(), headers, body, "application/json");
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200) << res->body;

    // The signature made for VENDOR-1 is kept while the header now says VENDOR-2. The refusal
    // shows that the success above came from a real comparison.
    headers.erase("MessageId");
    headers.emplace("MessageId", "VENDOR-2");
    res = client.Post(target.c_str(), headers, body, "application/json");
    EXPECT_EQ(errorCode(res->body), "401_INVALID_SIGNATURE");
    server.stop();
}

TEST_F(SandboxGateway, TheUsersAnswerPutsTheCallersUserFirst) {
    // u3 is listed first in the account's document; u1's own session sees u1 first.
    auto res = signedGet("/api/digital/usr/users", magToken("5550000001"));
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200) << res->body;
    auto users = nlohmann::json::parse(res->body);
    ASSERT_EQ(users.size(), 2u);
    EXPECT_EQ(users[0]["id"], "u1");
    EXPECT_EQ(users[1]["id"], "u3");
    // u1's stored password stays on the server.
    EXPECT_FALSE(users[0].contains("password"));
    // Searches the raw text, so the password would be found under any key and in any user's entry,
    // not just in the first one.
    EXPECT_EQ(res->body.find("pw-owner"), std::string::npos);
}


TEST_F(SandboxGateway, APasswordChangeRetiresTheOldPassword) {
    login("owner", "pw-owner");
    ASSERT_TRUE(server().changePassword("u1", "pw-new"));
    // An unknown user id is reported by the result and creates no user.
    EXPECT_FALSE(server().changePassword("nobody", "pw"));
    // Posts the sign-in directly, because this one is expected to fail and the error code in the
    // answer is what gets checked.
    auto old = signedPost("/api/digital/auth/authentication",
                          {{"username", "owner"}, {"password", "pw-owner"}, {"client_id", keys().loginClientKey},
                           {"grant_type", "password"}});
    ASSERT_TRUE(old);
    EXPECT_EQ(errorCode(old->body), "MULE-108");
    EXPECT_TRUE(login("owner", "pw-new").contains("access_token"));
}

} // namespace gateway_access_tests
