#include <gtest/gtest.h>

#include <vector>

#include "VeltroCommon/Domain/Errors/ErrorEntity.hpp"
#include "VeltroCommon/Domain/Session/SessionRepository.hpp"
#include "VeltroCommon/Shared/Utilities/VeltroCommonUtils.hpp"
#include "tests/VeltroCommon/Shared/LogCapture.hpp"

namespace veltro {
namespace {

using testing::LogCapture;

// Records what the repository asks of the token store.
class RecordingTokenStore : public TokenStore {
public:
    void getToken(AuthType type, Success success, Failure) override {
        reads.push_back(type);
        if (success) {
            success(std::string("stored-token"));
        }
    }
    void removeTokenItem(AuthType type) override { removed.push_back(type); }

    std::vector<AuthType> reads;
    std::vector<AuthType> removed;
};

AccountData account(const std::string& id) {
    AccountData data;
    data.accountId = id;
    data.accountType = "I";
    data.accountSubType = "R";
    return data;
}

OAuthEntity session(const std::string& token, double secondsFromNow = 3600) {
    return OAuthEntity(token, platform::Clock::current()->now() +
                                  std::chrono::duration_cast<std::chrono::microseconds>(platform::Seconds(secondsFromNow)));
}

struct TokenResult {
    std::vector<std::optional<std::string>> tokens;
    std::vector<std::shared_ptr<ErrorEntity>> errors;
};

TokenResult askToken(const SessionRepository& repository) {
    TokenResult result;
    repository.getAuthToken([&result](std::optional<std::string> token) { result.tokens.push_back(std::move(token)); },
                            [&result](std::shared_ptr<ErrorEntity> error) { result.errors.push_back(std::move(error)); });
    return result;
}

class SessionRepositoryTest : public ::testing::Test {
protected:
    LogCapture log;
    std::shared_ptr<RecordingTokenStore> store = std::make_shared<RecordingTokenStore>();
    SessionRepository repository{store};
};

TEST_F(SessionRepositoryTest, FreshRepositoryAsksTheStoreForTheDeviceToken) {
    EXPECT_FALSE(repository.isLoggedIn());
    EXPECT_EQ(repository.currentSession(), std::nullopt);
    EXPECT_EQ(repository.currentAccountData(), std::nullopt);
    auto result = askToken(repository);
    EXPECT_EQ(store->reads, (std::vector<AuthType>{AuthType::MAGAUTHTOKEN}));
    EXPECT_EQ(result.tokens, (std::vector<std::optional<std::string>>{"stored-token"}));
}

TEST(SessionRepositoryDefaultStore, WithoutAStoredTokenFailsLaterOnTheMainQueue) {
    LogCapture log;
    SessionRepository repository;
    auto result = std::make_shared<TokenResult>();
    repository.getAuthToken([result](std::optional<std::string> token) { result->tokens.push_back(token); },
                            [result](std::shared_ptr<ErrorEntity> error) { result->errors.push_back(error); });
    EXPECT_TRUE(result->errors.empty()) << "not before the call returns";
    log.loop->runUntilIdle();
    EXPECT_TRUE(result->tokens.empty());
    ASSERT_EQ(result->errors.size(), 1u);
    ASSERT_NE(result->errors[0], nullptr);
    EXPECT_EQ(result->errors[0]->errorConstant, ErrorConstants::error_AUTH_FAIL);
}

TEST_F(SessionRepositoryTest, TokensHeldInMemoryArriveBeforeTheCallReturns) {
    repository.setMAGSession(session("mag-token"));
    auto result = askToken(repository);
    EXPECT_EQ(result.tokens, (std::vector<std::optional<std::string>>{"mag-token"}));
    EXPECT_FALSE(repository.isLoggedIn());

    repository.setLoginSession(session("login-token", -60));  // expired: still signed in
    EXPECT_TRUE(repository.isLoggedIn());
    EXPECT_EQ(repository.currentSession()->accessToken, "login-token");
    result = askToken(repository);
    EXPECT_EQ(result.tokens, (std::vector<std::optional<std::string>>{"login-token"}));
    EXPECT_TRUE(store->reads.empty());
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG") << "the shared repository is another one";
}

TEST_F(SessionRepositoryTest, SignInAccountDataWinsOverTheDeviceOne) {
    repository.setMagAccountData(account("mag"));
    EXPECT_EQ(repository.currentAccountData()->accountId, "mag");
    repository.setLoginAccountData(account("login"));
    EXPECT_EQ(repository.currentAccountData()->accountId, "login");
    EXPECT_EQ(repository.currentSession(), std::nullopt) << "account data does not make a session";
}

TEST_F(SessionRepositoryTest, InvalidateDropsOnlyTheNamedKind) {
    auto fill = [this] {
        repository.setMAGSession(session("mag"));
        repository.setLoginSession(session("login"));
        repository.setMagAccountData(account("mag"));
        repository.setLoginAccountData(account("login"));
        repository.setLoginUserName("user");
    };
    fill();
    repository.invalidateSession("LOGIN");
    EXPECT_FALSE(repository.isLoggedIn());
    EXPECT_EQ(repository.getLoginAccountData(), std::nullopt);
    EXPECT_EQ(repository.getMAGSession()->accessToken, "mag");
    EXPECT_EQ(repository.getMagAccountData()->accountId, "mag");
    EXPECT_EQ(repository.getLoginUserName(), "user");
    EXPECT_EQ(store->removed, (std::vector<AuthType>{AuthType::LOGINAUTHTOKEN}));

    fill();
    store->removed.clear();
    repository.invalidateSession("MAG");
    EXPECT_EQ(repository.getMAGSession(), std::nullopt);
    EXPECT_EQ(repository.getMagAccountData(), std::nullopt);
    EXPECT_TRUE(repository.isLoggedIn());
    EXPECT_EQ(repository.getLoginAccountData()->accountId, "login");
    EXPECT_EQ(store->removed, (std::vector<AuthType>{AuthType::MAGAUTHTOKEN}));

    fill();
    store->removed.clear();
    for (const char* other : {"login", "mag", "", "LOGIN "}) {
        repository.invalidateSession(other);
    }
    EXPECT_TRUE(repository.isLoggedIn());
    EXPECT_TRUE(repository.getMAGSession().has_value());
    EXPECT_TRUE(store->removed.empty());
}

TEST_F(SessionRepositoryTest, InvalidateOnAnEmptyRepositoryStillRemovesTheStoredToken) {
    repository.invalidateSession("LOGIN");
    EXPECT_EQ(store->removed, (std::vector<AuthType>{AuthType::LOGINAUTHTOKEN}));
}

TEST(SessionRepositoryShared, AuthTypeFollowsTheSharedSignIn) {
    LogCapture log;
    auto shared = SessionRepository::sharedInstance();
    EXPECT_EQ(shared, SessionRepository::sharedInstance());
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
    shared->setLoginSession(session("t"));
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "LOGIN");
    shared->invalidateSession("LOGIN");
    EXPECT_EQ(VeltroCommonUtils::getAuthType(), "MAG");
}

TEST_F(SessionRepositoryTest, UserNameCanBeCleared) {
    repository.setLoginUserName("user");
    repository.setLoginUserName(std::nullopt);
    EXPECT_EQ(repository.getLoginUserName(), std::nullopt);
}

} // namespace
} // namespace veltro
