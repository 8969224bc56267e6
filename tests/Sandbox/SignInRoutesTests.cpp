#include <gtest/gtest.h>

#include "tests/Sandbox/SandboxServerFixture.hpp"

namespace sign_in_routes_tests {

using sandboxtest::errorCode;

class SandboxSignIn : public sandboxtest::SandboxServerFixture {};

TEST_F(SandboxSignIn, DeviceSessionIsKeyedByMdnAndClientKey) {
    struct Case {
        const char* name;
        std::string clientId;
        const char* mdn;
        int status;
        const char* code;
    };
    const std::string mag = keys().magClientKey;
    const Case cases[] = {
        {"known line", mag, "5550000001", 200, nullptr},
        {"unknown MDN", mag, "5559999999", 403, "403_ACCESS_DENIED"},
        {"other carrier", mag, "5550000009", 403, "MYVELTRO-1001"},
        {"login client key", keys().loginClientKey, "5550000001", 401, "INVALID_CLIENT"},
        {"no client key", "", "5550000001", 401, "INVALID_CLIENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        httplib::Headers headers{{"mdn", c.mdn}, {"Accept", "application/json"}};
        if (!c.clientId.empty()) headers.emplace("client_id", c.clientId);
        auto res = get("/", headers);
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.code) {
            EXPECT_EQ(errorCode(res->body), c.code);
        } else {
            auto body = nlohmann::json::parse(res->body);
            EXPECT_FALSE(body.value("access_token", "").empty());
            EXPECT_EQ(body["token_type"], "Bearer");
            EXPECT_EQ(body["expires_in"], 600);
            EXPECT_FALSE(body.contains("refresh_token"));
        }
    }
}

TEST_F(SandboxSignIn, PasswordSignInAnswersTheUsersCodes) {
    struct Case {
        const char* name;
        const char* user;
        const char* password;
        std::string clientId;
        int status;
        const char* code;
    };
    const std::string loginKey = keys().loginClientKey;
    const Case cases[] = {
        {"right password", "owner", "pw-owner", loginKey, 200, nullptr},
        {"user name in other case", "OWNER", "pw-owner", loginKey, 200, nullptr},
        {"wrong password", "owner", "pw-other", loginKey, 401, "MULE-108"},
        {"unknown user", "nobody", "pw-owner", loginKey, 401, "MULE-108"},
        {"empty password", "owner", "", loginKey, 401, "MULE-108"},
        {"locked user", "locked", "pw-locked", loginKey, 403, "MULE-106"},
        {"device client key", "owner", "pw-owner", keys().magClientKey, 401, "INVALID_CLIENT"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto res = signedPost("/api/digital/auth/authentication",
                              {{"username", c.user}, {"password", c.password}, {"client_id", c.clientId},
                               {"grant_type", "password"}});
        ASSERT_TRUE(res);
        EXPECT_EQ(res->status, c.status);
        if (c.code) {
            EXPECT_EQ(errorCode(res->body), c.code);
        } else {
            auto body = nlohmann::json::parse(res->body);
            EXPECT_FALSE(body.value("access_token", "").empty());
            EXPECT_FALSE(body.value("refresh_token", "").empty());
            EXPECT_EQ(body["expires_in"], 300);
            EXPECT_EQ(body["tfa_status"], "success");
        }
    }
    EXPECT_EQ(login("other", "pw-other")["tfa_status"], "failure");
}

TEST_F(SandboxSignIn, BodyThatIsNotJsonIsABadRequest) {
    const std::string body = "username=owner&password=pw-owner";
    auto res = post("/api/digital/auth/authentication", body,
                    sandboxtest::gatewayHeaders("POST", "/api/digital/auth/authentication", body, std::nullopt, keys()));
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 400);
}

TEST_F(SandboxSignIn, StatusCheckCountsDownAndTokensExpire) {
    const std::string token = magToken();
    auto res = signedGet("/api/digital/auth/authorization", token);
    ASSERT_TRUE(res);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(nlohmann::json::parse(res->body), (nlohmann::json{{"active", true}, {"expires_in", 600}}));

    loop->advance(599.5);
    res = signedGet("/api/digital/auth/authorization", token);
    EXPECT_EQ(nlohmann::json::parse(res->body)["expires_in"], 0);

    loop->advance(0.5);
    res = signedGet("/api/digital/auth/authorization", token);
    EXPECT_EQ(res->status, 401);
    EXPECT_EQ(errorCode(res->body), "401_INVALID_TOKEN");

    for (const std::optional<std::string>& bad : {std::optional<std::string>(), std::optional<std::string>("made-up")}) {
        res = signedGet("/api/digital/auth/authorization", bad);
        EXPECT_EQ(res->status, 401);
        EXPECT_EQ(errorCode(res->body), "401_INVALID_TOKEN");
    }
}

TEST_F(SandboxSignIn, RefreshTokenIsSingleUseAndReplaced) {
    const auto first = login();
    const std::string refreshToken = first["refresh_token"];
    auto res = signedPost("/api/digital/auth/refresh", {{"refresh_token", refreshToken},
                                                        {"client_id", keys().loginClientKey},
                                                        {"grant_type", "refresh_token"}});
    ASSERT_TRUE(res);
    ASSERT_EQ(res->status, 200);
    const auto second = nlohmann::json::parse(res->body);
    EXPECT_NE(second["access_token"], first["access_token"]);
    EXPECT_NE(second["refresh_token"], refreshToken);
    EXPECT_EQ(signedGet("/api/digital/accounts/A1", second["access_token"].get<std::string>())->status, 200);

    struct Case {
        const char* name;
        std::string refreshToken;
        std::string clientId;
    };
    const Case refused[] = {
        {"spent refresh token", refreshToken, keys().loginClientKey},
        {"unknown refresh token", "made-up", keys().loginClientKey},
        {"device client key", second["refresh_token"], keys().magClientKey},
        {"access token instead", second["access_token"], keys().loginClientKey},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.name);
        res = signedPost("/api/digital/auth/refresh",
                         {{"refresh_token", c.refreshToken}, {"client_id", c.clientId}, {"grant_type", "refresh_token"}});
        EXPECT_EQ(res->status, 401);
        EXPECT_EQ(errorCode(res->body), "INVALID_GRANT");
    }
}

TEST_F(SandboxSignIn, BiometricEnrolmentSurvivesSignOut) {
    const auto session = login();
    const std::string accessToken = session["access_token"];
    // Enrolment: the sign-in's refresh token with the biometric client key.
    auto res = signedPost("/api/digital/auth/refresh", {{"refresh_token", session["refresh_token"]},
                                                        {"client_id", keys().biometricsClientKey},
                                                        {"grant_type", "refresh_token"}});
    ASSERT_EQ(res->status, 200);
    const std::string biometricToken = nlohmann::json::parse(res->body)["refresh_token"];

    // From now on it is a biometric token: the password client key is refused
    // and the refusal does not spend it.
    res = signedPost("/api/digital/auth/refresh",
                     {{"refresh_token", biometricToken}, {"client_id", keys().loginClientKey}, {"grant_type", "refresh_token"}});
    EXPECT_EQ(errorCode(res->body), "INVALID_GRANT");

    res = signedPost("/api/digital/auth/unauthentication", {{"token", accessToken}, {"client_id", keys().loginClientKey}},
                     accessToken);
    EXPECT_EQ(res->status, 200);
    EXPECT_EQ(signedGet("/api/digital/auth/authorization", accessToken)->status, 401);

    res = signedPost("/api/digital/auth/refresh", {{"refresh_token", biometricToken},
                                                   {"client_id", keys().biometricsClientKey},
                                                   {"grant_type", "refresh_token"}});
    ASSERT_EQ(res->status, 200);
    const auto biometricSession = nlohmann::json::parse(res->body);
    EXPECT_EQ(signedGet("/api/digital/accounts/A1", biometricSession["access_token"].get<std::string>())->status, 200);
}

TEST_F(SandboxSignIn, SignOutRevokesTheAccessAndItsRefreshToken) {
    const auto session = login();
    const std::string accessToken = session["access_token"];
    const std::string deviceToken = magToken();

    auto res = signedPost("/api/digital/auth/unauthentication",
                          {{"token", accessToken}, {"client_id", keys().loginClientKey}}, deviceToken);
    ASSERT_EQ(res->status, 200);
    EXPECT_EQ(res->body, "{}");

    EXPECT_EQ(errorCode(signedGet("/api/digital/usr/users", accessToken)->body), "401_INVALID_TOKEN");
    res = signedPost("/api/digital/auth/refresh", {{"refresh_token", session["refresh_token"]},
                                                   {"client_id", keys().loginClientKey},
                                                   {"grant_type", "refresh_token"}});
    EXPECT_EQ(errorCode(res->body), "INVALID_GRANT");
    // The device session is another token and stays.
    EXPECT_EQ(signedGet("/api/digital/usr/users", deviceToken)->status, 200);

    for (const char* body : {R"({"token":"made-up"})", "not json"}) {
        const std::string text = body;
        res = post("/api/digital/auth/unauthentication", text,
                   sandboxtest::gatewayHeaders("POST", "/api/digital/auth/unauthentication", text, std::nullopt, keys()));
        EXPECT_EQ(res->status, 200) << body;
    }
}

TEST_F(SandboxSignIn, LogNamesNoPasswordOrToken) {
    const auto session = login();
    signedPost("/api/digital/auth/refresh", {{"refresh_token", session["refresh_token"]},
                                             {"client_id", keys().loginClientKey},
                                             {"grant_type", "refresh_token"}});
    signedGet("/api/digital/usr/users", session["access_token"].get<std::string>());
    const auto lines = logged();
    ASSERT_GE(lines.size(), 3u);
    for (const auto& line : lines) {
        EXPECT_EQ(line.find("pw-owner"), std::string::npos) << line;
        EXPECT_EQ(line.find(session["access_token"].get<std::string>()), std::string::npos) << line;
        EXPECT_EQ(line.find(session["refresh_token"].get<std::string>()), std::string::npos) << line;
    }
}

} // namespace sign_in_routes_tests