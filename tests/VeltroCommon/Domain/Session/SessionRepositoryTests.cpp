#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"
#include "tests/support/FakeKeychainInteractor.hpp"

namespace veltro {
namespace session_repository_tests {

using Status = OAuthEntity::TFAStatus;
using Tokens = std::vector<std::optional<std::string>>;
using Items = std::vector<std::string>;

AccountData account(const std::string& id) {
    return AccountData(id, std::nullopt, "I", "R", 1, AccountRoleType::account_owner, AccountRoleType::account_owner,
                       std::nullopt, std::nullopt, std::nullopt, std::nullopt);
}

OAuthEntity session(const std::string& token, double secondsFromNow = 3600) {
    return OAuthEntity(token, platform::Clock::current()->now() +
                                  std::chrono::duration_cast<platform::TimePoint::duration>(
                                      platform::Seconds(secondsFromNow)));
}

OAuthEntity sessionWithStatus(const char* tfa) {
    return *OAuthEntity::fromData({{"access_token", "tok"}, {"expires_in", 3600}, {"tfa_status", tfa}});
}

struct TokenResult {
    Tokens tokens;
    std::vector<std::shared_ptr<ErrorEntity>> errors;
};

std::shared_ptr<TokenResult> askToken(const SessionRepository& repository) {
    auto result = std::make_shared<TokenResult>();
    repository.getAuthToken([result](std::optional<std::string> token) { result->tokens.push_back(std::move(token)); },
                            [result](std::shared_ptr<ErrorEntity> error) { result->errors.push_back(std::move(error)); });
    return result;
}

// The repository under test is the shared one, over a fake keychain.
class SessionRepositoryTest : public ::testing::Test {
protected:
    void SetUp() override { SessionRepository::setSharedInstance(repository); }
    void TearDown() override { SessionRepository::setSharedInstance(nullptr); }

    void fill() {
        repository->setMAGSession(session("mag"));
        repository->setLoginSession(session("login"));
        repository->setMagAccountData(account("mag"));
        repository->setLoginAccountData(account("login"));
        repository->setLoginUserName("user");
    }

    testing::LogCapture log;
    std::shared_ptr<testing::FakeKeychainInteractor> keychain = std::make_shared<testing::FakeKeychainInteractor>();
    std::shared_ptr<SessionRepository> repository = std::make_shared<SessionRepository>(keychain);
};

TEST_F(SessionRepositoryTest, FreshRepositoryReadsTheDeviceItem) {
    EXPECT_FALSE(repository->isLoggedIn());
    EXPECT_EQ(repository->currentSession(), std::nullopt);
    EXPECT_EQ(repository->currentAccountData(), std::nullopt);
    EXPECT_EQ(repository->is2FA(), (SessionRepository::TwoFactorState{false, Status::UNKNOWN}));

    auto missing = askToken(*repository);
    EXPECT_EQ(keychain->reads, Items{"magauthtoken"});
    EXPECT_EQ(missing->tokens, Tokens{""}) << "an empty item answers before the call returns";

    keychain->tokens["magauthtoken"] = "stored";
    auto stored = askToken(*repository);
    EXPECT_TRUE(stored->tokens.empty()) << "a stored token comes later";
    log.loop->runUntilIdle();
    EXPECT_EQ(stored->tokens, Tokens{"stored"});
    EXPECT_TRUE(stored->errors.empty());
}

TEST_F(SessionRepositoryTest, KeychainFailurePassesThroughUnchanged) {
    keychain->hold = true;
    auto result = askToken(*repository);
    auto error = std::make_shared<ErrorEntity>(ErrorConstants::error_PARSER);
    keychain->fail(error);
    log.loop->runUntilIdle();
    EXPECT_TRUE(result->tokens.empty());
    ASSERT_EQ(result->errors.size(), 1u);
    EXPECT_EQ(result->errors[0], error);
}

TEST_F(SessionRepositoryTest, SessionsInMemoryAnswerBeforeTheCallReturns) {
    repository->setMAGSession(session("mag-token"));
    EXPECT_EQ(repository->currentSession()->accessToken(), "mag-token");
    EXPECT_EQ(askToken(*repository)->tokens, Tokens{"mag-token"});
    EXPECT_FALSE(repository->isLoggedIn());

    repository->setLoginSession(session("login-token", -60));  // expired: still signed in
    EXPECT_TRUE(repository->isLoggedIn());
    EXPECT_EQ(repository->currentSession()->accessToken(), "login-token");
    EXPECT_EQ(askToken(*repository)->tokens, Tokens{"login-token"});
    EXPECT_TRUE(keychain->reads.empty());
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "LOGIN");
}

TEST_F(SessionRepositoryTest, SignedInWithoutTheSessionHeldReadsTheSignInItem) {
    // Another repository counts as signed in while the shared one holds no
    // sign-in session: the sign-in item is read, never the device session.
    repository->setMAGSession(session("mag-token"));
    auto otherKeychain = std::make_shared<testing::FakeKeychainInteractor>();
    SessionRepository other(otherKeychain);
    other.setLoginSession(session("other"));
    auto result = askToken(other);
    EXPECT_EQ(otherKeychain->reads, Items{"loginauthtoken"});
    EXPECT_EQ(result->tokens, Tokens{""});
    EXPECT_TRUE(keychain->reads.empty());
}

TEST_F(SessionRepositoryTest, SignInAccountDataWinsOverTheDeviceOne) {
    repository->setMagAccountData(account("mag"));
    EXPECT_EQ(repository->currentAccountData()->accountId(), "mag");
    repository->setLoginAccountData(account("login"));
    EXPECT_EQ(repository->currentAccountData()->accountId(), "login");
    EXPECT_EQ(repository->currentSession(), std::nullopt) << "account data does not make a session";
    EXPECT_FALSE(repository->isLoggedIn());
}

TEST_F(SessionRepositoryTest, TwoFactorNeedsSuccessASignInAndOneAccount) {
    struct Row {
        const char* what;
        const char* magTfa;    // device session's status, nullptr: none
        const char* loginTfa;  // sign-in session's status, nullptr: none
        const char* magAccount;
        const char* loginAccount;
        SessionRepository::TwoFactorState expected;
    };
    const std::vector<Row> rows = {
        {"no session", nullptr, nullptr, "A", "A", {false, Status::UNKNOWN}},
        {"success while signed out", "success", nullptr, "A", "A", {false, Status::SUCCESS}},
        {"success, one account", nullptr, "success", "A", "A", {true, Status::SUCCESS}},
        {"success, two accounts", nullptr, "success", "A", "B", {false, Status::SUCCESS}},
        {"success, no device account", nullptr, "success", nullptr, "A", {false, Status::SUCCESS}},
        {"success, no sign-in account", nullptr, "success", "A", nullptr, {false, Status::SUCCESS}},
        {"sign-in status wins", "success", "failure", "A", "A", {false, Status::FAILURE}},
        {"error", nullptr, "error", "A", "A", {false, Status::ERROR}},
        {"unknown text", nullptr, "SUCCESS", "A", "A", {false, Status::UNKNOWN}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        repository->invalidateSession("LOGIN");
        repository->invalidateSession("MAG");
        if (row.magTfa) repository->setMAGSession(sessionWithStatus(row.magTfa));
        if (row.loginTfa) repository->setLoginSession(sessionWithStatus(row.loginTfa));
        if (row.magAccount) repository->setMagAccountData(account(row.magAccount));
        if (row.loginAccount) repository->setLoginAccountData(account(row.loginAccount));
        EXPECT_EQ(repository->is2FA(), row.expected);
        EXPECT_EQ(SessionRepository(keychain).is2FA(), row.expected) << "any instance answers for the shared one";
    }
}

TEST_F(SessionRepositoryTest, InvalidateDropsOnlyTheNamedKind) {
    fill();
    repository->invalidateSession("LOGIN");
    EXPECT_FALSE(repository->isLoggedIn());
    EXPECT_EQ(repository->getLoginSession(), std::nullopt);
    EXPECT_EQ(repository->getLoginAccountData(), std::nullopt);
    EXPECT_EQ(repository->getMAGSession()->accessToken(), "mag");
    EXPECT_EQ(repository->getMagAccountData()->accountId(), "mag");
    EXPECT_EQ(repository->getLoginUserName(), "user");
    EXPECT_EQ(keychain->removed, Items{"loginauthtoken"});

    fill();
    keychain->removed.clear();
    repository->invalidateSession("MAG");
    EXPECT_EQ(repository->getMAGSession(), std::nullopt);
    EXPECT_EQ(repository->getMagAccountData(), std::nullopt);
    EXPECT_EQ(repository->getLoginSession()->accessToken(), "login");
    EXPECT_EQ(repository->getLoginAccountData()->accountId(), "login");
    EXPECT_EQ(repository->getLoginUserName(), "user");
    EXPECT_EQ(keychain->removed, Items{"magauthtoken"});

    fill();
    keychain->removed.clear();
    for (const char* other : {"login", "mag", "Login", "", "LOGIN ", "magauthtoken"}) {
        repository->invalidateSession(other);
    }
    EXPECT_TRUE(repository->isLoggedIn());
    EXPECT_TRUE(repository->getMAGSession().has_value());
    EXPECT_TRUE(repository->getMagAccountData().has_value());
    EXPECT_TRUE(repository->getLoginAccountData().has_value());
    EXPECT_TRUE(keychain->removed.empty());
}

TEST_F(SessionRepositoryTest, InvalidatingAnEmptyRepositoryStillRemovesTheItems) {
    repository->invalidateSession("LOGIN");
    repository->invalidateSession("MAG");
    EXPECT_EQ(keychain->removed, (Items{"loginauthtoken", "magauthtoken"}));
}

TEST_F(SessionRepositoryTest, UserNameCanBeCleared) {
    repository->setLoginUserName("user");
    EXPECT_EQ(repository->getLoginUserName(), "user");
    repository->setLoginUserName(std::nullopt);
    EXPECT_EQ(repository->getLoginUserName(), std::nullopt);
}

TEST_F(SessionRepositoryTest, ConcurrentReadersAndWritersSeeWholeRecords) {
    const platform::TimePoint expiry = platform::Clock::current()->now();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t) {
        threads.emplace_back([this, t, expiry] {
            for (int i = 0; i < 200; ++i) {
                const std::string token = "t" + std::to_string(t) + "-" + std::to_string(i);
                repository->setMAGSession(OAuthEntity(token, expiry));
                repository->setMagAccountData(account(token));
                const auto held = repository->currentSession();
                ASSERT_TRUE(held.has_value());
                EXPECT_EQ(held->accessToken().front(), 't');
                EXPECT_TRUE(repository->currentAccountData().has_value());
            }
        });
    }
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_FALSE(repository->isLoggedIn());
}

TEST(SessionRepositoryShared, IsMadeOnceAndDecidesTheAuthType) {
    testing::LogCapture log;
    auto shared = SessionRepository::sharedInstance();
    EXPECT_EQ(shared, SessionRepository::sharedInstance());
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
    shared->setLoginSession(session("t"));
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "LOGIN");
    shared->invalidateSession("LOGIN");
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
}

// The auth type is the shared instance's: a repository's sign-in counts from
// the moment it becomes the shared one and stops counting when it is replaced.
TEST(SessionRepositoryShared, TheAuthTypeFollowsOnlyTheSharedInstance) {
    testing::LogCapture log;
    auto keychain = std::make_shared<testing::FakeKeychainInteractor>();
    auto first = std::make_shared<SessionRepository>(keychain);
    auto second = std::make_shared<SessionRepository>(keychain);
    second->setLoginSession(session("second"));
    SessionRepository::setSharedInstance(first);
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
    SessionRepository::setSharedInstance(second);
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "LOGIN") << "shared while signed in";
    first->setLoginSession(session("first"));
    second->invalidateSession("LOGIN");
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG") << "a repository no longer shared signed in";
    SessionRepository::setSharedInstance(first);
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "LOGIN");
    second->setLoginSession(session("second again"));
    first->invalidateSession("LOGIN");
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
    first->setLoginSession(session("first again"));
    SessionRepository::setSharedInstance(nullptr);
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG") << "the next shared instance is made empty";
    EXPECT_FALSE(SessionRepository::sharedInstance()->isLoggedIn());
    SessionRepository::setSharedInstance(nullptr);
}

// Sign-ins and sign-outs on the shared instance racing with its replacement:
// once they are done the auth type is what the shared instance holds.
TEST(SessionRepositoryShared, TheAuthTypeAgreesWithTheSharedInstanceAfterRacingChanges) {
    testing::LogCapture log;
    // One thread changes each repository's sessions: each has its own keychain.
    const std::vector<std::shared_ptr<SessionRepository>> repositories = {
        std::make_shared<SessionRepository>(std::make_shared<testing::FakeKeychainInteractor>()),
        std::make_shared<SessionRepository>(std::make_shared<testing::FakeKeychainInteractor>())};
    for (int round = 0; round < 20; ++round) {
        std::vector<std::thread> threads;
        for (const auto& repository : repositories) {
            threads.emplace_back([repository, round] {
                for (int i = 0; i < 50; ++i) {
                    if ((i + round) % 2 == 0) {
                        repository->setLoginSession(session("t"));
                    } else {
                        repository->invalidateSession("LOGIN");
                    }
                }
            });
        }
        threads.emplace_back([&repositories] {
            for (int i = 0; i < 50; ++i) {
                SessionRepository::setSharedInstance(repositories[static_cast<std::size_t>(i) % 2]);
            }
        });
        for (auto& thread : threads) {
            thread.join();
        }
        EXPECT_EQ(VeltroCommonUtils::getAuthType(), SessionRepository::sharedInstance()->isLoggedIn() ? "LOGIN" : "MAG")
            << "round " << round;
    }
    SessionRepository::setSharedInstance(nullptr);
}

TEST(SessionRepositoryShared, OwnKeychainAnswersAnEmptyTokenWhenNothingIsStored) {
    testing::LogCapture log;
    auto result = askToken(*SessionRepository::sharedInstance());
    EXPECT_EQ(result->tokens, Tokens{""}) << "no stamp: empty text before the call returns";
    log.loop->runUntilIdle();
    EXPECT_EQ(result->tokens.size() + result->errors.size(), 1u);
}

} // namespace session_repository_tests
} // namespace veltro
