/*
 * Runs the sign-in, biometric sign-in and status check of AuthenticationInteractorImpl against a
 * scripted OAuth client and scripted gateway answers. The client either refuses or stores a login
 * session and user name, after which the interactor loads the users, the account and its lines
 * over the fake network. The tests look at what remains when a step fails: the cart, the login
 * session, the device session and the current line. Session and current line are reached through
 * shared storage, so the order of setting up, signing in and checking counts.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"
#include "Rizirara/Domain/Sales/ShoppingCartEntity.hpp"
#include "Sandbox/SandboxOptions.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace authentication_interactor_impl_tests {

using veltro::ErrorConstants;
using veltro::SessionRepository;

// An OAuth client that signs in without a network: success stores a sign-in
// session, as the real client does before it reports.
class ScriptedOAuthInteractor : public veltro::OAuthInteractor {
public:
    // When set, both ways of signing in fail with this error and no session is stored.
    std::shared_ptr<ErrorEntity> refusal;
    // Affects the status check alone, so a test can refuse that and leave sign-in working.
    std::shared_ptr<ErrorEntity> statusRefusal;

    void authenticate(const std::string& username, const std::string&, Success success, Failure failure,
                      StatusBlock) override {
        signIn(username, std::move(success), std::move(failure));
    }
    void authenticateBiometric(Success success, Failure failure, StatusBlock) override {
        signIn("biometric-user", std::move(success), std::move(failure));
    }
    void checkAuthStatus(Success success, Failure failure, StatusBlock) override {
        if (statusRefusal) {
            failure(statusRefusal);
            return;
        }
        success();
    }

private:
    // Both sign-ins end here and differ only in the user name that is stored.
    void signIn(const std::string& username, const Success& success, const Failure& failure) {
        if (refusal) {
            failure(refusal);
            return;
        }
        // The expiry is counted from the platform clock, the time source the tests share, and lies
        // one hour ahead so that the session is still valid while the test runs.
        SessionRepository::sharedInstance()->setLoginSession(
            veltro::OAuthEntity("login-token", platform::Clock::current()->now() + std::chrono::hours(1)));
        SessionRepository::sharedInstance()->setLoginUserName(username);
        // Comes last because the interactor goes on from this callback and must find the session
        // and the user name already stored.
        success();
    }
};

// The two sign-ins of a person.
enum class SignIn { password, biometric };

// The owner account's answers, as the Sandbox serves them.
std::string fixture(const std::string& name) {
    // A file that cannot be opened gives an empty string rather than an error, so a wrong name
    // shows up later as an answer that does not decode.
    std::ifstream in(sandbox::SandboxOptions::defaultFixturesDir() / "gateway/accounts/100000001" / (name + ".json"));
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class AuthenticationInteractorImplTest : public DomainTest {
protected:
    // Scripts the three reads that follow a successful sign-in. Tests call it first and then
    // script a single address again to change just that answer.
    void scriptAccount() {
        fake->script(gateway("/api/digital/usr/users"), Answer::respond(200, fixture("users")));
        fake->script(gateway("/api/digital/accounts/100000001"), Answer::respond(200, fixture("account")));
        fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"),
                     Answer::respond(200, fixture("subscriptions")));
    }

    struct Result {
        // Counts success and failure together, so a value of 1 proves that one outcome was
        // reported and reported once.
        int calls = 0;
        std::shared_ptr<UserEntity> user;
        std::shared_ptr<ErrorEntity> error;
    };
    // Works for both kinds of sign-in and returns only after the loop has gone idle, when the
    // callbacks have run. The interactor is a local object that lives until then.
    Result login(const std::shared_ptr<ScriptedOAuthInteractor>& client, SignIn kind = SignIn::password) {
        AuthenticationInteractorImpl interactor;
        interactor.setOAuthInteractor(client);
        // Shared with the callbacks, so a late call would still write to valid memory; the caller
        // receives a copy.
        auto result = std::make_shared<Result>();
        auto success = [result](std::shared_ptr<UserEntity> u) { ++result->calls; result->user = u; };
        auto failure = [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = e; };
        if (kind == SignIn::password) {
            interactor.login("owner1", "secret", success, failure, nullptr);
        } else {
            interactor.biometricLogin(success, failure, nullptr);
        }
        loop->runUntilIdle();
        return *result;
    }
};

TEST_F(AuthenticationInteractorImplTest, AFailedSignInStillEmptiesTheCart) {
    // Keeps the old cart alive. The new one therefore cannot get the same address, and comparing
    // the pointers below is reliable.
    auto cart = ShoppingCartEntity::shared();
    auto client = std::make_shared<ScriptedOAuthInteractor>();
    client->refusal = std::make_shared<ErrorEntity>(ErrorConstants::error_AUTH_FAIL, std::string("MULE-108"));
    auto result = login(client);
    EXPECT_EQ(result.calls, 1);
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, "MULE-108");
    EXPECT_NE(ShoppingCartEntity::shared(), cart);
    // The client's refusal ends the sign-in before any account data is asked for.
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(AuthenticationInteractorImplTest, AFailedFinalUserReadEndsTheSignIn) {
    // Without a cache folder every read goes to the network, so the last read
    // of the primary user can fail after the account data was stored.
    veltro::VeltroCommon::shared()->setDefaultsGroup(std::nullopt);
    for (SignIn kind : {SignIn::password, SignIn::biometric}) {
        SCOPED_TRACE(kind == SignIn::password ? "password" : "biometric");
        scriptAccount();
        // Replaces the single users answer by three: the first two reads succeed and the third,
        // the final one, gets a 503 with code "999".
        fake->script(gateway("/api/digital/usr/users"),
                     std::vector<Answer>{Answer::respond(200, fixture("users")), Answer::respond(200, fixture("users")),
                                         Answer::respond(503, R"({"errors":[{"code":"999"}]})")});
        auto result = login(std::make_shared<ScriptedOAuthInteractor>(), kind);
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->code, "999");
        // The client had stored a login session by this point, so the failure has to take it away
        // again, together with the account data.
        EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_FALSE(SessionRepository::sharedInstance()->getLoginAccountData().has_value());
        // The device session is not the person's: it stays.
        EXPECT_TRUE(SessionRepository::sharedInstance()->getMAGSession().has_value());
    }
}

TEST_F(AuthenticationInteractorImplTest, AFailedStatusCheckEndsNoSession) {
    struct Case {
        const char* name;
        bool clientRefuses;
    };
    // The two cases fail at different stages: the first before any request is made, the second
    // when the users are read.
    for (const Case c : {Case{"the client refuses", true}, Case{"the account data does not load", false}}) {
        SCOPED_TRACE(c.name);
        signIn();
        auto client = std::make_shared<ScriptedOAuthInteractor>();
        if (c.clientRefuses) {
            client->statusRefusal = std::make_shared<ErrorEntity>(ErrorConstants::error_AUTH_FAIL);
        }
        // Scripted in both cases, but only the second one reaches it.
        fake->script(gateway("/api/digital/usr/users"), Answer::respond(503, R"({"errors":[{"code":"503-X"}]})"));
        AuthenticationInteractorImpl interactor;
        interactor.setOAuthInteractor(client);
        int successes = 0;
        std::vector<std::shared_ptr<ErrorEntity>> failures;
        // Capturing locals by reference works because the loop runs to idle while they are still
        // in scope.
        interactor.getAuthStatus([&] { ++successes; }, [&](std::shared_ptr<ErrorEntity> e) { failures.push_back(e); },
                                 nullptr);
        loop->runUntilIdle();
        EXPECT_EQ(successes, 0);
        ASSERT_EQ(failures.size(), 1u);
        ASSERT_TRUE(failures[0]);
        if (c.clientRefuses) {
            EXPECT_EQ(failures[0]->errorConstant, ErrorConstants::error_AUTH_FAIL);
            EXPECT_EQ(fake->requestCount(), 0u);
        } else {
            EXPECT_EQ(failures[0]->code, "503-X");
        }
        // Unlike a failed sign-in, a failed check leaves the person signed in.
        EXPECT_TRUE(SessionRepository::sharedInstance()->isLoggedIn());
        EXPECT_TRUE(SessionRepository::sharedInstance()->getMAGSession().has_value());
        // Empties the request log so that one case's requests are not counted in the next.
        fake->clearRequests();
    }
}

TEST_F(AuthenticationInteractorImplTest, TheCurrentLineChangesOnlyAfterTheChecksPass) {
    // Starts from the second line; if the sign-in changed the line too early, the primary line,
    // ending in 01, would show up below.
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-100000001-02");
    scriptAccount();
    // Only the status differs from the real fixture, so the refusal can have no other cause in the
    // account data.
    auto closed = nlohmann::json::parse(fixture("account"));
    closed["accountStatus"] = "C";
    fake->script(gateway("/api/digital/accounts/100000001"), Answer::respond(200, closed.dump()));
    auto result = login(std::make_shared<ScriptedOAuthInteractor>());
    ASSERT_TRUE(result.error);
    EXPECT_EQ(result.error->code, "ACCOUNT_NOT_OPEN");
    EXPECT_EQ(SubscriberRepositoryImpl().getCurrentSubscriberId(), "SUB-100000001-02");
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());

    // The same sign-in against an open account: the primary line becomes
    // current (the device session holds no account data to compare with).
    fake->script(gateway("/api/digital/accounts/100000001"), Answer::respond(200, fixture("account")));
    auto signedIn = login(std::make_shared<ScriptedOAuthInteractor>());
    // The code is optional, so it is read only when both an error and a code exist; otherwise the
    // message stays empty.
    ASSERT_TRUE(signedIn.user) << (signedIn.error && signedIn.error->code ? *signedIn.error->code : "");
    EXPECT_EQ(SubscriberRepositoryImpl().getCurrentSubscriberId(), "SUB-100000001-01");
}

} // namespace authentication_interactor_impl_tests
} // namespace rizirara::testing
