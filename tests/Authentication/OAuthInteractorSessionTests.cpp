/*
 * Checks what the client reports about its sessions and how it ends one. A device session and a
 * sign-in session can be held together; the sign-in is the current one while it exists, and the
 * device session becomes current again once it is gone. Validity, the access token handed out and
 * the token sent with a request all follow that choice. Expiry is tested by moving the loop's
 * clock, so the order of the advance() calls is part of each expectation.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Authentication/OAuthInteractor.hpp"
#include "VeltroCommon/Domain/Keychain/KeychainInteractorImpl.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "tests/Authentication/OAuthFixture.hpp"

namespace veltro {
namespace o_auth_interactor_session_tests {

using testing::OAuthFixture;
using OAuthSessionTest = OAuthFixture;

// Separates two questions: isSignedIn asks whether a sign-in is held, hasValidSession whether the
// current session has not expired.
TEST_F(OAuthSessionTest, ValidSessionMeansHeldInMemoryAndNotExpired) {
    OAuthInteractor client;
    EXPECT_FALSE(client.hasValidSession());

    // A token left in the keychain by an earlier run does not count.
    auto keychain = std::make_shared<KeychainInteractorImpl>();
    // The names are the ones the client itself stores under, so the items are real leftovers and
    // not merely unknown entries.
    keychain->saveToken("kept-mag", "magauthtoken", inSeconds(3600), std::nullopt, nullptr, nullptr);
    keychain->saveToken("kept-login", "loginauthtoken", inSeconds(3600), std::nullopt, nullptr, nullptr);
    log.drain();
    ASSERT_EQ(keychainItem("magauthtoken"), "kept-mag");
    EXPECT_FALSE(client.hasValidSession());
    EXPECT_FALSE(client.isSignedIn());

    holdMAGSession("mag-1", 600);
    EXPECT_TRUE(client.hasValidSession());
    EXPECT_FALSE(client.isSignedIn());

    // The sign-in session is the current one: once it has expired the session
    // is not usable, although the device session still is.
    auto repository = SessionRepository::sharedInstance();
    repository->setLoginSession(OAuthEntity("login-1", inSeconds(60)));
    EXPECT_TRUE(client.hasValidSession());
    EXPECT_TRUE(client.isSignedIn());
    // Moves the clock exactly to the sign-in's expiry, which already counts as expired. The device
    // session, set for 600 seconds, still has 540 left.
    log.loop->advance(60);
    EXPECT_FALSE(client.hasValidSession());
    // An expired sign-in is still held until something removes it.
    EXPECT_TRUE(client.isSignedIn());

    repository->invalidateSession("LOGIN");
    EXPECT_TRUE(client.hasValidSession());
    // 660 seconds have now passed in total, beyond the device session's 600.
    log.loop->advance(600);
    EXPECT_FALSE(client.hasValidSession());
}

// The local end and the request to the server are two steps: the first must be complete when
// signOut returns, the second runs on the loop.
TEST_F(OAuthSessionTest, SignOutEndsTheSignInAtOnceAndRevokesTheOldToken) {
    holdMAGSession("mag-1");
    signIn("login-1", "refresh-1");
    auto repository = SessionRepository::sharedInstance();
    // Account data belongs to the signed-in user, so it has to disappear together with the
    // session.
    repository->setLoginAccountData(AccountData("ACC-1", std::nullopt, "I", "R", 2, AccountRoleType::account_owner,
                                                AccountRoleType::account_owner, std::nullopt, std::nullopt, false,
                                                std::nullopt));
    ASSERT_EQ(keychainItem("loginauthtoken"), "login-1");
    answer(kLogoutURL, 200, "{}");

    OAuthInteractor().signOut();
    // Ended before it returns, before the server has answered.
    EXPECT_FALSE(repository->isLoggedIn());
    EXPECT_FALSE(repository->getLoginAccountData());
    EXPECT_FALSE(keychainItem("loginauthtoken"));
    // Only the sign-in ends; the device session must survive because the revocation request needs
    // it.
    EXPECT_EQ(repository->getMAGSession()->accessToken(), "mag-1");

    log.drain();
    ASSERT_EQ(transport->requestCount(), 1u);
    const auto request = transport->requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, kLogoutURL);
    // The old token has to be kept for this body, since the repository has already dropped it when
    // the request is sent.
    EXPECT_EQ(sentBody(), (nlohmann::json{{"token", "login-1"}, {"client_id", clientKey(AuthTokenType::Login)}}));
    // The request itself rides on the device session.
    EXPECT_EQ(sentHeader("access_token"), "mag-1");
    EXPECT_TRUE(OAuthInteractor().hasValidSession());
}

// With only a device session there is nothing to revoke, and that session must be left alone.
TEST_F(OAuthSessionTest, SignOutWithoutSignInSendsNothing) {
    holdMAGSession("mag-1");
    OAuthInteractor().signOut();
    log.drain();
    EXPECT_EQ(transport->requestCount(), 0u);
    EXPECT_EQ(SessionRepository::sharedInstance()->getMAGSession()->accessToken(), "mag-1");
}

// Runs one signed-in session through different answers; since no answer ends it, a single signIn
// before the loop is enough.
TEST_F(OAuthSessionTest, StatusCheckAsksTheGatewayWithTheCurrentToken) {
    struct Case {
        int status;
        std::string body;
        bool usable;
        ErrorConstants category;
        // Empty when the failure was worked out from a 200 answer, which carries no server code.
        std::optional<std::string> code;
    };
    // The status alone does not decide. A 200 with active false is an authentication failure,
    // while a 200 whose active is the string "yes", or whose body is not JSON, is a parser error.
    const Case cases[] = {
        {200, R"({"active":true,"expires_in":1200})", true, {}, {}},
        {401, errorAnswer("401_INVALID_TOKEN"), false, ErrorConstants::error_AUTH_FAIL, "401_INVALID_TOKEN"},
        {503, errorAnswer("999"), false, ErrorConstants::error_SYSTEM, "999"},
        {200, R"({"active":false})", false, ErrorConstants::error_AUTH_FAIL, std::nullopt},
        {200, R"({"active":"yes"})", false, ErrorConstants::error_PARSER, std::nullopt},
        {200, "not json", false, ErrorConstants::error_PARSER, std::nullopt},
    };
    holdMAGSession("mag-1");
    signIn("login-1");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        transport->clearScript();
        transport->clearRequests();
        answer(kStatusURL, c.status, c.body);
        auto outcome = std::make_shared<Outcome>();
        int handed = 0;
        OAuthInteractor().checkAuthStatus(onSuccess(outcome), onFailure(outcome), [&](std::function<void()> work) {
            ++handed;
            work();
        });
        log.drain();
        EXPECT_EQ(handed, 1);
        // Exactly one callback per check, which also rules out a success followed by a failure.
        ASSERT_EQ(outcome->calls(), 1);
        ASSERT_EQ(transport->requestCount(), 1u);
        EXPECT_EQ(transport->requests()[0].method, "GET");
        EXPECT_EQ(transport->requests()[0].url, kStatusURL);
        EXPECT_EQ(sentHeader("access_token"), "login-1");
        EXPECT_EQ(outcome->successes, c.usable ? 1 : 0);
        if (!c.usable) {
            EXPECT_EQ(outcome->error->errorConstant, c.category);
            EXPECT_EQ(outcome->error->code, c.code);
        }
    }
    // A status check changes no session.
    EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
}

// The order of the reads matters: none, then the device token, then the login token, which takes
// precedence although the device session is still held.
TEST_F(OAuthSessionTest, AccessTokenIsTheCurrentSessionsOrNone) {
    auto read = [this] {
        int calls = 0;
        std::optional<std::string> got;
        // Capturing locals by reference works because the loop is drained before the lambda
        // returns.
        OAuthInteractor().getAccessToken([&](std::optional<std::string> token) {
            ++calls;
            got = std::move(token);
        });
        log.drain();
        EXPECT_EQ(calls, 1);
        return got;
    };
    EXPECT_EQ(read(), std::nullopt);
    holdMAGSession("mag-1");
    EXPECT_EQ(read(), "mag-1");
    signIn("login-1");
    EXPECT_EQ(read(), "login-1");
}

} // namespace o_auth_interactor_session_tests
} // namespace veltro
