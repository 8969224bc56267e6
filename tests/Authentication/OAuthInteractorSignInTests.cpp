/*
 * Checks the two ways to get a session: the device session, fetched with a GET that carries the
 * client key and the phone number, and the password sign-in, posted through the gateway. For both,
 * the session must already be in memory and in the keychain when success is reported, since
 * callers may use it at once. The status block receives the work instead of a result, so tests
 * that keep it can look at the state before any request goes out. The failure tests check which
 * error category and code arrive and that no session is left behind, except where only the
 * keychain write failed.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Authentication/OAuthInteractor.hpp"
#include "VeltroCommon/Domain/Cache/CacheEntity.hpp"
#include "VeltroCommon/Domain/Cache/CacheManager.hpp"
#include "VeltroCommon/Domain/Session/AccountData.hpp"
#include "VeltroCommon/Shared/Constants/UserDefaultsConstants.hpp"
#include "tests/Authentication/OAuthFixture.hpp"

namespace veltro {
namespace o_auth_interactor_sign_in_tests {

using testing::OAuthFixture;
using OAuthSignInTest = OAuthFixture;

// Covers the whole path of a device session: handed work, one request, storage, then the callback.
TEST_F(OAuthSignInTest, DeviceSessionIsStoredInMemoryAndKeychainBeforeSuccess) {
    answer(kMagURL, 200, tokenAnswer("mag-1", 3600));
    // Collects the work without running it, so the test decides when the request starts.
    std::vector<std::function<void()>> handed;
    auto outcome = std::make_shared<Outcome>();
    bool storedAtSuccess = false;
    // A temporary client: the call must outlive it.
    OAuthInteractor().authenticateMAG(
        [&] {
            ++outcome->successes;
            // Read inside the callback, because a check after the drain could not tell whether
            // storing came before or after the success.
            storedAtSuccess = SessionRepository::sharedInstance()->getMAGSession().has_value() &&
                              keychainItem("magauthtoken") == "mag-1";
        },
        onFailure(outcome), [&](std::function<void()> work) { handed.push_back(std::move(work)); });

    // Nothing happens before the caller runs the work.
    log.drain();
    // One piece of work was handed over even though nothing has been sent, which shows that the
    // request waits for the caller.
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(transport->requestCount(), 0u);
    EXPECT_EQ(outcome->calls(), 0);

    handed[0]();
    handed[0]();  // running it twice still sends one request
    log.drain();
    ASSERT_EQ(outcome->successes, 1);
    EXPECT_EQ(outcome->failures, 0);
    EXPECT_TRUE(storedAtSuccess);

    ASSERT_EQ(transport->requestCount(), 1u);
    const auto request = transport->requests()[0];
    EXPECT_EQ(request.method, "GET");
    EXPECT_EQ(request.url, kMagURL);
    EXPECT_EQ(sentHeader("client_id"), clientKey(AuthTokenType::Mag));
    EXPECT_EQ(sentHeader("mdn"), kMDNDigits);
    EXPECT_EQ(sentHeader("Accept"), "application/json");
    // Not a gateway request: neither signed nor carrying a token.
    EXPECT_FALSE(sentHeader("authorization"));
    EXPECT_FALSE(sentHeader("access_token"));

    const auto session = SessionRepository::sharedInstance()->getMAGSession();
    ASSERT_TRUE(session);
    EXPECT_EQ(session->accessToken(), "mag-1");
    // The stored expiry lies expirationOffset seconds before the one the server gave, so the
    // session counts as expired early rather than late.
    EXPECT_EQ(session->expireDateTime(), inSeconds(3600 - expirationOffset));
    // The defaults hold the same shortened time as the session in memory.
    EXPECT_EQ(stamp(UserDefaultsConstants::magTimestamp), session->expireDateTime());
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
}

// A password sign-in must remove what the previous user left (session, account data, cached
// answers) but keep the device session, whose token its own request needs.
TEST_F(OAuthSignInTest, PasswordSignInStartsCleanAndStoresTheSignInSession) {
    holdMAGSession("mag-1");
    // A previous user's sign-in, with account data.
    auto repository = SessionRepository::sharedInstance();
    repository->setLoginSession(OAuthEntity("old-login", inSeconds(3600)));
    repository->setLoginAccountData(AccountData("OLD-ACCOUNT", std::nullopt, "I", "R", 1,
                                                AccountRoleType::account_owner, AccountRoleType::account_owner,
                                                std::nullopt, std::nullopt, false, std::nullopt, std::nullopt));
    // One of the previous user's answers in the response cache.
    auto disk = CacheManager().getCacheSystem(CacheSystem::disk);
    // Stored and loaded back first, because the check at the end would also pass if the entry had
    // never been written.
    disk->saveEntity(CacheNames::profile, "", std::make_shared<CacheEntity>(R"({"old":"user"})", 3600.0));
    ASSERT_TRUE(disk->loadEntity(CacheNames::profile, ""));
    answer(kLoginURL, 200, tokenAnswer("login-1", 1800, "refresh-1", "success"));

    std::function<void()> work;
    auto outcome = std::make_shared<Outcome>();
    // What the keychain and the session store hold when success is reported.
    std::optional<std::string> tokenAtSuccess;
    // Filled in the success callback for the same reason as the token: it records the state at
    // that moment, not after the drain.
    bool signedInAtSuccess = false;
    // Clearing happens inside this call, not in the handed work, so the old session is already
    // gone when it returns.
    OAuthInteractor().authenticate(
        "amy", "Pa55-word!",
        [&] {
            ++outcome->successes;
            tokenAtSuccess = keychainItem("loginauthtoken");
            signedInAtSuccess = repository->isLoggedIn();
        },
        onFailure(outcome), [&](std::function<void()> w) { work = std::move(w); });
    // The previous sign-in is gone before any request.
    EXPECT_FALSE(repository->isLoggedIn());
    EXPECT_FALSE(repository->getLoginAccountData());
    // Stops the test here if no work was handed over, as calling an empty std::function throws.
    ASSERT_TRUE(work);
    work();
    log.drain();
    ASSERT_EQ(outcome->successes, 1);
    EXPECT_EQ(tokenAtSuccess, "login-1");
    EXPECT_TRUE(signedInAtSuccess);

    ASSERT_EQ(transport->requestCount(), 1u);
    const auto request = transport->requests()[0];
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.url, kLoginURL);
    // Compares the whole object, so an extra or missing field fails as well. The client key is the
    // one for login, not the device key.
    EXPECT_EQ(sentBody(), (nlohmann::json{{"username", "amy"},
                                          {"password", "Pa55-word!"},
                                          {"client_id", clientKey(AuthTokenType::Login)},
                                          {"grant_type", "password"}}));
    // Through the gateway pipeline: signed, with the device session's token.
    EXPECT_TRUE(sentHeader("authorization"));
    EXPECT_EQ(sentHeader("access_token"), "mag-1");

    ASSERT_TRUE(repository->isLoggedIn());
    // The session must carry the refresh token as well, as biometric enrolment later sends it.
    const auto session = repository->getLoginSession();
    EXPECT_EQ(session->accessToken(), "login-1");
    EXPECT_EQ(session->refreshToken(), "refresh-1");
    EXPECT_EQ(session->tfa_status(), OAuthEntity::TFAStatus::SUCCESS);
    EXPECT_EQ(repository->getLoginUserName(), "amy");
    EXPECT_EQ(keychainItem("loginauthtoken"), "login-1");
    EXPECT_EQ(stamp(UserDefaultsConstants::loginTimestamp), session->expireDateTime());
    // The device session stays.
    EXPECT_EQ(repository->getMAGSession()->accessToken(), "mag-1");
    // The new user is not served the previous user's answer.
    EXPECT_FALSE(disk->loadEntity(CacheNames::profile, ""));
}

// Runs device and password failures through the same checks, because both must report errors in
// the same form.
TEST_F(OAuthSignInTest, ServerFailuresCarryTheServersCode) {
    struct Case {
        // Chooses both the call and the address that is scripted for it.
        bool device;  // device session, else password sign-in
        int status;
        std::string code;
        ErrorConstants category;
    };
    // The category follows the HTTP status and not the code: 401 gives AUTH_FAIL, 403 gives
    // FORBIDDEN and 503 gives SYSTEM, whichever code the body holds.
    const Case cases[] = {
        {true, 403, "403_ACCESS_DENIED", ErrorConstants::error_FORBIDDEN},
        {true, 403, "MYVELTRO-1001", ErrorConstants::error_FORBIDDEN},
        {true, 401, "INVALID_CLIENT", ErrorConstants::error_AUTH_FAIL},
        {true, 503, "999", ErrorConstants::error_SYSTEM},
        {false, 401, "MULE-108", ErrorConstants::error_AUTH_FAIL},
        {false, 403, "MULE-106", ErrorConstants::error_FORBIDDEN},
        {false, 503, "999", ErrorConstants::error_SYSTEM},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code + (c.device ? " (device)" : " (password)"));
        // Leaves only the answer of this row in the script, so an earlier row cannot be served
        // again.
        transport->clearScript();
        answer(c.device ? kMagURL : kLoginURL, c.status, errorAnswer(c.code));
        auto outcome = std::make_shared<Outcome>();
        if (c.device) {
            OAuthInteractor().authenticateMAG(onSuccess(outcome), onFailure(outcome), nullptr);
        } else {
            OAuthInteractor().authenticate("amy", "wrong", onSuccess(outcome), onFailure(outcome), nullptr);
        }
        log.drain();
        ASSERT_EQ(outcome->failures, 1);
        EXPECT_EQ(outcome->successes, 0);
        EXPECT_EQ(outcome->error->code, c.code);
        EXPECT_EQ(outcome->error->statusCode, c.status);
        EXPECT_EQ(outcome->error->errorConstant, c.category);
        // No row stores a session, so each one starts from the same empty state as the first.
        EXPECT_FALSE(SessionRepository::sharedInstance()->getMAGSession());
        EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_FALSE(keychainItem("magauthtoken"));
        EXPECT_FALSE(keychainItem("loginauthtoken"));
    }
}

// A 200 status is not enough: the body must be an object with an access token and a numeric
// lifetime.
TEST_F(OAuthSignInTest, SuccessfulAnswerThatIsNoTokenAnswerIsAParserError) {
    // In order: not JSON, no access token, a lifetime given as a string, an array instead of an
    // object, and an empty body.
    const std::string bodies[] = {
        "<html>maintenance</html>",
        R"({"token_type":"Bearer","expires_in":3600})",
        R"({"access_token":"a","expires_in":"3600"})",
        R"(["access_token"])",
        "",
    };
    for (const auto& body : bodies) {
        SCOPED_TRACE(body);
        // Both calls read their answer by the same rules, so each body is tried on both.
        for (bool device : {true, false}) {
            transport->clearScript();
            answer(device ? kMagURL : kLoginURL, 200, body);
            auto outcome = std::make_shared<Outcome>();
            if (device) {
                OAuthInteractor().authenticateMAG(onSuccess(outcome), onFailure(outcome), nullptr);
            } else {
                OAuthInteractor().authenticate("amy", "pw", onSuccess(outcome), onFailure(outcome), nullptr);
            }
            log.drain();
            ASSERT_EQ(outcome->failures, 1);
            EXPECT_EQ(outcome->successes, 0);
            EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_PARSER);
            // The server named no error, so the code stays empty instead of holding an invented
            // one.
            EXPECT_FALSE(outcome->error->code);
            // The error does not repeat the 200 of the answer, which would look like a success to
            // code that reads only the status.
            EXPECT_EQ(outcome->error->statusCode, 999);
            // Neither kind of session may be created from a body that could be read only in part.
            EXPECT_FALSE(SessionRepository::sharedInstance()->currentSession());
        }
    }
}

// A device session that cannot be written to the keychain is still good for the running process,
// so the call reports success.
TEST_F(OAuthSignInTest, KeychainSaveFailureKeepsTheSessionForTheRun) {
    answer(kMagURL, 200, tokenAnswer("mag-1"));
    // Queued before the call, so it meets the write of the new token.
    platform::Keychain::failNext(platform::Keychain::Operation::set, -25308);
    auto outcome = std::make_shared<Outcome>();
    OAuthInteractor().authenticateMAG(onSuccess(outcome), onFailure(outcome), nullptr);
    log.drain();
    EXPECT_EQ(outcome->successes, 1);
    EXPECT_EQ(SessionRepository::sharedInstance()->getMAGSession()->accessToken(), "mag-1");
    // Confirms that the injected failure really took effect; without it the success above would
    // prove nothing.
    EXPECT_FALSE(keychainItem("magauthtoken"));
    EXPECT_TRUE(OAuthInteractor().hasValidSession());
}

// When the environment has no address to ask, the call must still answer through the failure
// callback and not stay silent.
TEST_F(OAuthSignInTest, MissingLinkOrClientKeyFailsWithoutARequest) {
    auto environments = EnvironmentRepository::sharedInstance();
    // Has the same environment key as the sandbox but an empty list of links, so the links are the
    // only thing taken away.
    auto bare = std::make_shared<Environment>("bare", EnvironmentKey::st1, "Bare", std::vector<ApiLink>{});
    // Registers the existing environment again beside the new one, since the list is passed as a
    // whole.
    environments->setEnvironments({environments->environment("sandbox"), bare});
    environments->setCurrentEnvironment("bare");
    // Shared by both calls: the failures add up to 2, while the error kept is that of the call
    // that failed last.
    auto outcome = std::make_shared<Outcome>();
    OAuthInteractor().authenticateMAG(onSuccess(outcome), onFailure(outcome), nullptr);
    OAuthInteractor().authenticate("amy", "pw", onSuccess(outcome), onFailure(outcome), nullptr);
    log.drain();
    EXPECT_EQ(outcome->failures, 2);
    EXPECT_EQ(outcome->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(transport->requestCount(), 0u);
}

} // namespace o_auth_interactor_sign_in_tests
} // namespace veltro
