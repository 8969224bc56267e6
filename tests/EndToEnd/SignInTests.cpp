/*
 * Drives OAuthInteractor against the sandbox server and checks both sides of a sign-in: the
 * client's SessionRepository and the tokens the sandbox holds. The fixture first authenticates the
 * device, so each test begins with a MAG session, and signIn adds a user's login on top of it. The
 * calls answer through callbacks, so waitFor has to return before an Outcome is read.
 */
#include "tests/EndToEnd/SandboxEndToEnd.hpp"

#include "Authentication/OAuthInteractor.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"

namespace veltro::testing {
namespace sign_in_tests {

class SignIn : public SandboxEndToEnd {
protected:
    void SetUp() override {
        SandboxEndToEnd::SetUp();
        Outcome<> device;
        OAuthInteractor().authenticateMAG(device.succeed(), device.fail(), nullptr);
        waitFor(device);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so no test runs without a
        // device session.
        ASSERT_TRUE(device.value) << device.code();
    }

    // Refusals come back in the Outcome instead of failing here, so a caller can check either
    // result.
    Outcome<> signIn(const std::string& user, const std::string& password) {
        Outcome<> outcome;
        OAuthInteractor().authenticate(user, password, outcome.succeed(), outcome.fail(), nullptr);
        waitFor(outcome);
        return outcome;
    }
};

TEST_F(SignIn, PasswordSignInOfTheTestAccounts) {
    struct Case {
        const char* user;
        const char* password;
        const char* code;  // empty: signs in
    };
    const Case cases[] = {
        {"owner1", "test-owner1-pass", ""},
        {"device1", "test-device1-pass", ""},
        {"multi1", "test-multi1-pass", ""},
        {"gov1", "test-gov1-pass", ""},
        {"closed1", "test-closed1-pass", ""},
        {"locked1", "test-locked1-pass", "MULE-106"},
        {"wrongpw1", "not-the-password", "MULE-108"},
        {"nobody", "test-nobody-pass", "MULE-108"},
    };
    auto sessions = SessionRepository::sharedInstance();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.user);
        auto outcome = signIn(c.user, c.password);
        if (std::string(c.code).empty()) {
            ASSERT_TRUE(outcome.value) << outcome.code();
            EXPECT_TRUE(sessions->isLoggedIn());
            EXPECT_EQ(sessions->getLoginUserName().value_or(""), c.user);
            auto issued = sandbox_->tokens().valid(sessions->getLoginSession()->accessToken());
            ASSERT_TRUE(issued.has_value());
            EXPECT_FALSE(issued->owner.accountId.empty());
            // Rows share one session repository. Without this sign-out, closed1 would still be
            // logged in when the locked1 row expects isLoggedIn to be false.
            OAuthInteractor().signOut();
        } else {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.code(), c.code);
            EXPECT_FALSE(sessions->isLoggedIn());
        }
        // Checked for both kinds of row: neither a user's sign-out nor a refused password may cost
        // the device its own session.
        EXPECT_TRUE(sessions->getMAGSession().has_value());
    }
}

TEST_F(SignIn, SignOutEndsTheSignInAtOnceAndTheServerRevokesItsToken) {
    auto sessions = SessionRepository::sharedInstance();
    const auto device = sessions->getMAGSession();
    ASSERT_TRUE(signIn("owner1", "test-owner1-pass").value);
    // Copied before signOut, because the login session it is read from ends there and the token is
    // still needed to ask the server about it.
    const std::string token = sessions->getLoginSession()->accessToken();

    OAuthInteractor().signOut();
    EXPECT_FALSE(sessions->isLoggedIn());
    EXPECT_FALSE(OAuthInteractor().isSignedIn());
    EXPECT_EQ(sessions->getMAGSession(), device);

    // The request is counted when it arrives; the revocation follows in its handler.
    waitFor([&] { return !sandbox_->tokens().valid(token).has_value(); });
    EXPECT_EQ(sandbox_->requestCount("POST", "/api/digital/auth/unauthentication"), 1);
    // Revocation must hit the user's token alone; the device's token stays valid on the server.
    EXPECT_TRUE(sandbox_->tokens().valid(device->accessToken()).has_value());
}

TEST_F(SignIn, AnExpiredTokenIsRefusedWith401) {
    ASSERT_TRUE(signIn("owner1", "test-owner1-pass").value);
    // This first check shows that the call succeeds with a live token, so the later 401 can be put
    // down to the expiry.
    Outcome<> fresh;
    OAuthInteractor().checkAuthStatus(fresh.succeed(), fresh.fail(), nullptr);
    waitFor(fresh);
    EXPECT_TRUE(fresh.value) << fresh.code();

    // Expires tokens on the server side while the client keeps its login, so the next check sends
    // a token that the server no longer accepts.
    sandbox_->expireAllTokens();
    Outcome<> expired;
    OAuthInteractor().checkAuthStatus(expired.succeed(), expired.fail(), nullptr);
    waitFor(expired);
    ASSERT_TRUE(expired.error);
    EXPECT_EQ(expired.error->statusCode, 401);
    EXPECT_EQ(expired.code(), "401_INVALID_TOKEN");
}

} // namespace sign_in_tests
} // namespace veltro::testing
