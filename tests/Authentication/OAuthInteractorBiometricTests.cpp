/*
 * Checks how a biometric refresh token is obtained, stored, used and replaced. Enrolment trades
 * the refresh token of a password sign-in for a second one kept under biometric protection; a
 * later biometric sign-in shows the prompt, sends that stored token to the same refresh address
 * and stores the new one from the answer. Both exchanges share kRefreshURL, so a test has to
 * script the answer that belongs to the step it is about to run. The failure tests check what was
 * reported, and where a step stops early, that no request was sent.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Authentication/OAuthInteractor.hpp"
#include "Platform/Security/LAError.hpp"
#include "VeltroCommon/Domain/TouchID/TouchIDManager.hpp"
#include "tests/Authentication/OAuthFixture.hpp"

namespace veltro {
namespace o_auth_interactor_biometric_tests {

using testing::OAuthFixture;

// Adds the enrolled state that the biometric sign-in tests start from.
class OAuthBiometricTest : public OAuthFixture {
protected:
    // Needs a password sign-in first, because enrolment sends that session's refresh token.
    void enroll(const std::string& biometricRefresh) {
        answer(kRefreshURL, 200, tokenAnswer("bio-access", 3600, biometricRefresh));
        auto outcome = std::make_shared<Outcome>();
        OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
        log.drain();
        ASSERT_EQ(outcome->successes, 1);
        // Drops the enrolment answer too, since biometric sign-in asks the same address and would
        // otherwise be able to receive it.
        transport->clearScript();
        transport->clearRequests();
    }
};

// Enrolment must add a token without touching the session it was made from.
TEST_F(OAuthBiometricTest, EnrolmentKeepsABiometricRefreshTokenAndLeavesTheSignIn) {
    holdMAGSession("mag-1");
    signIn("login-1", "refresh-1");
    answer(kRefreshURL, 200, tokenAnswer("bio-access", 3600, "bio-refresh-1"));
    auto outcome = std::make_shared<Outcome>();
    OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
    log.drain();
    ASSERT_EQ(outcome->successes, 1);

    ASSERT_EQ(transport->requestCount(), 1u);
    EXPECT_EQ(transport->requests()[0].method, "POST");
    EXPECT_EQ(transport->requests()[0].url, kRefreshURL);
    // The token sent is the one from the password sign-in, but under the client key for
    // biometrics, not the login key.
    EXPECT_EQ(sentBody(), (nlohmann::json{{"refresh_token", "refresh-1"},
                                          {"client_id", clientKey(AuthTokenType::Biometrics)},
                                          {"grant_type", "refresh_token"}}));
    EXPECT_TRUE(sentHeader("authorization"));
    // The sign-in is the current session here, so its token goes along and not "mag-1".
    EXPECT_EQ(sentHeader("access_token"), "login-1");

    EXPECT_EQ(biometricItem(), "bio-refresh-1");
    // The answer also brought the access token "bio-access"; it must not replace "login-1", in
    // memory or in the keychain.
    EXPECT_EQ(SessionRepository::sharedInstance()->getLoginSession()->accessToken(), "login-1");
    EXPECT_EQ(keychainItem("loginauthtoken"), "login-1");
}

// Goes through the refusals in turn: no sign-in, sensor without enrolment, answer without a
// refresh token, and a server error. Each step takes a new Outcome, so its counts start at zero.
TEST_F(OAuthBiometricTest, EnrolmentNeedsASignInAndASensorAndAFullAnswer) {
    auto outcome = std::make_shared<Outcome>();
    OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_INTERNAL);

    signIn("login-1", "refresh-1");
    platform::BiometricDevice::simulate(platform::BiometryType::touchID, /*enrolled=*/false);
    outcome = std::make_shared<Outcome>();
    OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->code, "ERROR_BIOMETRICS_PERMISSION_DENIED");
    // Covers both refusals so far, as signIn cleared its own request: neither condition may be
    // found out by asking the server.
    EXPECT_EQ(transport->requestCount(), 0u);

    // An answer without a refresh token leaves nothing to keep.
    platform::BiometricDevice::simulate(platform::BiometryType::touchID);
    answer(kRefreshURL, 200, tokenAnswer("bio-access", 3600));
    outcome = std::make_shared<Outcome>();
    OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(biometricItem());

    // Removes the previous 200 answer for this address before the 401 is scripted.
    transport->clearScript();
    answer(kRefreshURL, 401, errorAnswer("INVALID_GRANT"));
    outcome = std::make_shared<Outcome>();
    OAuthInteractor().enrollBiometric(onSuccess(outcome), onFailure(outcome));
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->code, "INVALID_GRANT");
}

// Follows one token through its life: "bio-refresh-1" is stored by enrolment, survives the
// sign-out, is sent once, and is replaced by "bio-refresh-2".
TEST_F(OAuthBiometricTest, BiometricSignInExchangesAndRenewsTheStoredToken) {
    holdMAGSession("mag-1");
    signIn("login-1", "refresh-1");
    enroll("bio-refresh-1");
    // The name appears in the prompt and becomes the login user name, since the exchange itself
    // returns none.
    TouchIDManager::setUsername("amy");
    OAuthInteractor().signOut();
    log.drain();
    // Sign-out sends a request of its own to revoke the token, which would otherwise take index 0.
    transport->clearRequests();

    answer(kRefreshURL, 200, tokenAnswer("login-2", 3600, "bio-refresh-2"));
    auto outcome = std::make_shared<Outcome>();
    int handed = 0;
    OAuthInteractor().authenticateBiometric(onSuccess(outcome), onFailure(outcome), [&](std::function<void()> work) {
        ++handed;
        work();
    });
    log.drain();
    ASSERT_EQ(outcome->successes, 1);
    EXPECT_EQ(handed, 1);
    const auto prompts = platform::BiometricDevice::shownPrompts();
    ASSERT_FALSE(prompts.empty());
    EXPECT_EQ(prompts.back(), "For amy");

    ASSERT_EQ(transport->requestCount(), 1u);
    EXPECT_EQ(transport->requests()[0].url, kRefreshURL);
    EXPECT_EQ(sentBody(), (nlohmann::json{{"refresh_token", "bio-refresh-1"},
                                          {"client_id", clientKey(AuthTokenType::Biometrics)},
                                          {"grant_type", "refresh_token"}}));
    // After the sign-out the device session is the current one, so its token accompanies the
    // exchange.
    EXPECT_EQ(sentHeader("access_token"), "mag-1");

    auto repository = SessionRepository::sharedInstance();
    ASSERT_TRUE(repository->isLoggedIn());
    EXPECT_EQ(repository->getLoginSession()->accessToken(), "login-2");
    EXPECT_EQ(repository->getLoginUserName(), "amy");
    EXPECT_EQ(keychainItem("loginauthtoken"), "login-2");
    // The new token must replace the used one in the keychain; otherwise the next biometric
    // sign-in would send the old token again.
    EXPECT_EQ(biometricItem(), "bio-refresh-2");
}

// Two ways to stop before the network, told apart by their error codes.
TEST_F(OAuthBiometricTest, CancelledPromptOrNothingEnrolledSendsNothing) {
    holdMAGSession("mag-1");
    signIn("login-1", "refresh-1");
    enroll("bio-refresh-1");

    // Queued before the call, so the prompt shown during it is answered with a cancel.
    platform::BiometricDevice::queueAnswer(platform::LAError::userCancel);
    auto outcome = std::make_shared<Outcome>();
    int handed = 0;
    auto statusBlock = [&](std::function<void()> work) {
        ++handed;
        work();
    };
    OAuthInteractor().authenticateBiometric(onSuccess(outcome), onFailure(outcome), statusBlock);
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->code, "ERROR_BIOMETRICS_CANCELED");
    // The prompt comes before the work is handed to the caller, so a cancel never reaches the
    // status block.
    EXPECT_EQ(handed, 0);
    EXPECT_EQ(transport->requestCount(), 0u);
    // The attempt still began from a clean sign-in.
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    // Cancelling is no reason to forget the enrolment; the user can try again with the same token.
    EXPECT_EQ(biometricItem(), "bio-refresh-1");

    // Removes the enrolment, so the next attempt fails for lack of a token, not because of a
    // cancel.
    TouchIDManager().resetTouchID();
    outcome = std::make_shared<Outcome>();
    OAuthInteractor().authenticateBiometric(onSuccess(outcome), onFailure(outcome), statusBlock);
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->code, "ERROR_BIOMETRICS_TOKEN");
    EXPECT_EQ(transport->requestCount(), 0u);
}

// Here the prompt succeeds and the server refuses, so the error carries the server's code and the
// category of the 401 status. The sign-in that existed before the attempt is not restored.
TEST_F(OAuthBiometricTest, RefusedBiometricTokenCarriesTheServersCode) {
    holdMAGSession("mag-1");
    signIn("login-1", "refresh-1");
    enroll("bio-refresh-1");
    answer(kRefreshURL, 401, errorAnswer("INVALID_GRANT"));
    auto outcome = std::make_shared<Outcome>();
    OAuthInteractor().authenticateBiometric(onSuccess(outcome), onFailure(outcome), nullptr);
    log.drain();
    ASSERT_EQ(outcome->failures, 1);
    EXPECT_EQ(outcome->error->code, "INVALID_GRANT");
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_AUTH_FAIL);
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

} // namespace o_auth_interactor_biometric_tests
} // namespace veltro
