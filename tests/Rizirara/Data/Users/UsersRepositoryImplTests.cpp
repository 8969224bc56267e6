#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Users/UsersRepositoryImpl.hpp"
#include "Rizirara/Domain/Users/UsersInteractor.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"
#include "tests/support/NestedJSON.hpp"

namespace rizirara::testing {
namespace users_repository_impl_tests {

using veltro::AccountRoleType;
using veltro::CacheNames;
using veltro::ErrorConstants;

constexpr const char* kUsersPath = "/api/digital/usr/users";
constexpr const char* kRolePath = "/api/digital/usr/users?fetchRoleDetails=true";

std::string context(const std::string& accountId, const std::string& role, const std::string& extra = "") {
    return R"({"accountId":")" + accountId + R"(","role":")" + role + "\"" + extra + "}";
}

std::string usersBody(const std::string& contexts, const std::string& firstExtra = "") {
    return R"([{"id":"u1","username":"owner1","email":"owner1@example.com","deviceInHandMDN":"5555550100",)"
           R"("accountSecurityContexts":[)" +
           contexts + "]" + firstExtra + R"(},{"id":"u2","username":"other"}])";
}

// What one call delivered: its callbacks and the error.
template <typename T>
struct Outcome {
    int calls = 0;
    std::optional<T> value;
    std::shared_ptr<ErrorEntity> error;
};

class UsersRepositoryTest : public DomainTest {
protected:
    template <typename T, typename Call>
    Outcome<T> run(Call call) {
        auto outcome = std::make_shared<Outcome<T>>();
        call([outcome](T value) { ++outcome->calls; outcome->value = std::move(value); },
             [outcome](std::shared_ptr<ErrorEntity> error) { ++outcome->calls; outcome->error = std::move(error); },
             countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }

    Outcome<std::shared_ptr<UserEntityList>> getUsers() {
        return run<std::shared_ptr<UserEntityList>>(
            [](auto s, auto f, auto b) { UsersInteractor().getUsers(s, f, b); });
    }
    Outcome<std::shared_ptr<AccountSecurityContexts>> getPrimaryAccount() {
        return run<std::shared_ptr<AccountSecurityContexts>>(
            [](auto s, auto f, auto b) { UsersInteractor().getPrimaryAccount(s, f, b); });
    }
    Outcome<bool> update(void (UsersInteractor::*change)(std::shared_ptr<UserEntity>, VoidBlock, FailureBlock,
                                                         ShowStatusBlock),
                         std::shared_ptr<UserEntity> user) {
        return run<bool>([change, user](auto s, auto f, auto b) {
            (UsersInteractor().*change)(user, [s] { s(true); }, f, b);
        });
    }
    std::shared_ptr<UserEntity> primaryUserFromGateway(const std::string& body) {
        fake->script(gateway(kUsersPath), Answer::respond(200, body));
        return getUsers().value.value()->primaryUser();
    }
};

TEST_F(UsersRepositoryTest, ASecondReadIsServedFromTheCache) {
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "ACCOUNT_OWNER"))));
    auto first = getUsers();
    ASSERT_TRUE(first.value);
    EXPECT_EQ((*first.value)->userList.size(), 2u);
    ASSERT_TRUE(fake->lastRequest());
    EXPECT_EQ(fake->lastRequest()->method, "GET");

    auto second = getUsers();
    EXPECT_EQ(second.calls, 1);
    ASSERT_TRUE(second.value);
    EXPECT_EQ((*second.value)->primaryUser()->id, "u1");
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(UsersRepositoryTest, AnAnswerThatIsNotAListFailsAsParserErrorAndIsNotCached) {
    captureDebugLog();
    fake->script(gateway(kUsersPath), Answer::respond(200, "{}"));
    auto outcome = getUsers();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_EQ(outcome.error->statusCode, 999);
    EXPECT_FALSE(GatewayCache::load(CacheNames::allUsers, ""));
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
}

TEST_F(UsersRepositoryTest, AnAnswerNestedTooDeeplyFailsAsParserErrorAndIsNotCached) {
    captureDebugLog();
    const std::string deep = testsupport::nestedArrays(testsupport::kStackBreakingDepth);
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "ACCOUNT_OWNER"), R"(,"x":)" + deep)));
    auto outcome = getUsers();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(GatewayCache::load(CacheNames::allUsers, ""));
}

TEST_F(UsersRepositoryTest, AnUndecodableCachedEntryIsAMiss) {
    GatewayCache::saveBody(CacheNames::allUsers, "", "{\"not\":\"a list\"}");
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "ACCOUNT_OWNER"))));
    EXPECT_TRUE(getUsers().value);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);
}

TEST_F(UsersRepositoryTest, GatewayErrorsCarryTheEnvelope) {
    fake->script(gateway(kUsersPath),
                 Answer::respond(500, R"({"errors":[{"code":"USR-500","message":"Users are unavailable."}]})"));
    auto outcome = getUsers();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, "USR-500");
    EXPECT_EQ(outcome.error->message, "Users are unavailable.");
    EXPECT_EQ(outcome.error->statusCode, 500);
}

TEST_F(UsersRepositoryTest, WithoutASessionNothingIsSent) {
    endAllSessions();
    auto outcome = getUsers();
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), 0u);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(UsersRepositoryTest, AnEmptyListSucceedsButTheDerivedReadsFailAsInternal) {
    fake->script(gateway(kUsersPath), Answer::respond(200, "[]"));
    auto users = getUsers();
    ASSERT_TRUE(users.value);
    EXPECT_TRUE((*users.value)->userList.empty());

    auto primaryUser = run<std::shared_ptr<UserEntity>>(
        [](auto s, auto f, auto b) { UsersInteractor().getPrimaryUser(s, f, b); });
    auto role = run<AccountRoleType>([](auto s, auto f, auto b) { UsersInteractor().getUserRole(s, f, b); });
    auto deviceUser = run<std::pair<bool, bool>>(
        [](auto s, auto f, auto b) { UsersInteractor().isDeviceUserWithSupportedATST(s, f, b); });
    for (const auto& error : {primaryUser.error, getPrimaryAccount().error, role.error, deviceUser.error}) {
        ASSERT_TRUE(error);
        EXPECT_EQ(error->errorConstant, ErrorConstants::error_INTERNAL);
    }
    // A first user without contexts fails the same way.
    GatewayCache::clear(CacheNames::allUsers, "");
    fake->script(gateway(kUsersPath), Answer::respond(200, R"([{"id":"u1"}])"));
    auto account = getPrimaryAccount();
    ASSERT_TRUE(account.error);
    EXPECT_EQ(account.error->errorConstant, ErrorConstants::error_INTERNAL);
}

TEST_F(UsersRepositoryTest, ThePrimaryContextIsTheFirstMarkedElseTheFirst) {
    struct Case {
        std::string contexts;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {context("A", "ACCOUNT_OWNER") + "," + context("B", "ACCOUNT_OWNER", R"(,"primary":true)"), "B"},
        {context("A", "ACCOUNT_OWNER") + "," + context("B", "ACCOUNT_OWNER"), "A"},
        {context("A", "ACCOUNT_OWNER") + "," + context("B", "ACCOUNT_OWNER", R"(,"primary":true)") + "," +
             context("C", "ACCOUNT_OWNER", R"(,"primary":true)"),
         "B"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.contexts);
        GatewayCache::clear(CacheNames::allUsers, "");
        fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(c.contexts)));
        auto outcome = getPrimaryAccount();
        ASSERT_TRUE(outcome.value);
        EXPECT_EQ((*outcome.value)->accountId, c.expected);
    }
}

TEST_F(UsersRepositoryTest, RoleAndDeviceUserComeFromThePrimaryContext) {
    struct Case {
        std::string context;
        AccountRoleType role;
        std::pair<bool, bool> deviceUser;
    };
    const std::vector<Case> cases = {
        {context("1", "DEVICE_USER"), AccountRoleType::device_user, {true, true}},
        {context("1", "ACCOUNT_OWNER"), AccountRoleType::account_owner, {false, true}},
        {context("1", "DEVICE_USER", R"(,"isSupportedATST":false,"actualRole":"ACCOUNT_OWNER")"),
         AccountRoleType::device_user, {true, false}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.context);
        GatewayCache::clear(CacheNames::allUsers, "");
        fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(c.context)));
        auto role = run<AccountRoleType>([](auto s, auto f, auto b) { UsersInteractor().getUserRole(s, f, b); });
        EXPECT_EQ(role.value, c.role);
        auto deviceUser = run<std::pair<bool, bool>>(
            [](auto s, auto f, auto b) { UsersInteractor().isDeviceUserWithSupportedATST(s, f, b); });
        EXPECT_EQ(deviceUser.value, c.deviceUser);
    }
}

TEST_F(UsersRepositoryTest, RoleDetailsNeedAFirstUserAndAreCachedApart) {
    struct Case {
        std::string body;
        std::optional<bool> exists;
    };
    const std::vector<Case> cases = {
        {R"([{"id":"u1","isAOExists":true}])", true},
        {R"([{"id":"u1","isAAExists":1}])", true},
        {R"([{"id":"u1"}])", false},
        {"[]", std::nullopt},
        {"{}", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body);
        GatewayCache::clear(CacheNames::userRole, "");
        fake->script(gateway(kRolePath), Answer::respond(200, c.body));
        auto outcome =
            run<bool>([](auto s, auto f, auto b) { UsersInteractor().checkIsAAAOProfileExists(s, f, b); });
        EXPECT_EQ(outcome.calls, 1);
        EXPECT_EQ(outcome.value, c.exists);
        if (!c.exists) {
            ASSERT_TRUE(outcome.error);
            EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
        }
        EXPECT_EQ(GatewayCache::load(CacheNames::userRole, "").has_value(), c.exists.has_value());
    }
}

TEST_F(UsersRepositoryTest, ASuccessfulChangeClearsUsersAndProfileButNotRoleDetails) {
    signIn();
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "ACCOUNT_OWNER"))));
    fake->script(gateway(kRolePath), Answer::respond(200, R"([{"id":"u1","isAOExists":true}])"));
    auto user = getUsers().value.value()->primaryUser();
    run<bool>([](auto s, auto f, auto b) { UsersInteractor().checkIsAAAOProfileExists(s, f, b); });
    ProfileCache::save("100000001", "line-1", R"({"profile":1})");
    ProfileCache::save("100000001", "line-2", R"({"profile":2})");
    ASSERT_TRUE(ProfileCache::load("100000001", "line-1"));

    fake->script(gateway("/api/digital/usr/users/u1"), Answer::respond(204, ""), "PUT");
    user->email = "new@example.com";
    auto outcome = update(&UsersInteractor::updateEmailID, user);
    EXPECT_EQ(outcome.value, true);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request);
    EXPECT_EQ(request->method, "PUT");
    EXPECT_EQ(request->url, gateway("/api/digital/usr/users/u1"));
    EXPECT_EQ(nlohmann::json::parse(request->body.value_or("null")), nlohmann::json({{"email", "new@example.com"}}));
    EXPECT_FALSE(GatewayCache::load(CacheNames::allUsers, ""));
    EXPECT_FALSE(ProfileCache::load("100000001", "line-1"));
    EXPECT_FALSE(ProfileCache::load("100000001", "line-2"));
    EXPECT_TRUE(GatewayCache::load(CacheNames::userRole, ""));

    const auto before = fake->requestCount();
    getUsers();
    EXPECT_EQ(fake->requestCount(), before + 1);
}

TEST_F(UsersRepositoryTest, AFailedChangeCarriesTheEnvelopeAndKeepsTheCache) {
    signIn();
    auto user = primaryUserFromGateway(usersBody(context("1", "ACCOUNT_OWNER")));
    fake->script(gateway("/api/digital/usr/users/u1"),
                 Answer::respond(409, R"({"errors":[{"code":"USERNAME_TAKEN","message":"Taken."}]})"), "PUT");
    user->userName = "taken";
    auto outcome = update(&UsersInteractor::updateUsername, user);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->code, "USERNAME_TAKEN");
    EXPECT_EQ(outcome.error->message, "Taken.");
    EXPECT_EQ(nlohmann::json::parse(fake->lastRequest()->body.value_or("null")),
              nlohmann::json({{"username", "taken"}}));
    EXPECT_TRUE(GatewayCache::load(CacheNames::allUsers, ""));
}

TEST_F(UsersRepositoryTest, AChangeForAUserWithoutIdFailsAndSendsNothing) {
    signIn();
    auto user = primaryUserFromGateway(R"([{"username":"nobody"}])");
    const auto before = fake->requestCount();
    for (auto change : {&UsersInteractor::updateEmailID, &UsersInteractor::updateUsername,
                        &UsersInteractor::updatePassword}) {
        statusBlockCalls = 0;
        auto outcome = update(change, user);
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(statusBlockCalls, 0);
    }
    EXPECT_EQ(fake->requestCount(), before);
}

TEST_F(UsersRepositoryTest, APasswordChangeNeverShowsThePasswordInTheLog) {
    signIn();
    auto user = primaryUserFromGateway(usersBody(context("1", "ACCOUNT_OWNER")));
    captureDebugLog();
    fake->script(gateway("/api/digital/usr/users/u1"), Answer::respond(200, "{}"), "PUT");
    user->password = "Secret-Pass-4711";
    EXPECT_EQ(update(&UsersInteractor::updatePassword, user).value, true);
    EXPECT_EQ(nlohmann::json::parse(fake->lastRequest()->body.value_or("null")),
              nlohmann::json({{"password", "Secret-Pass-4711"}}));
    const auto log = joinedLog();
    EXPECT_NE(log.find("HTTP Request"), std::string::npos);
    EXPECT_EQ(log.find("Secret-Pass-4711"), std::string::npos);
}

TEST_F(UsersRepositoryTest, MagUserDataReadsTheDeviceSessionEntryEvenExpired) {
    EXPECT_FALSE(UsersInteractor().getMAGUserData());
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "DEVICE_USER"))));
    getUsers();
    signIn();
    loop->advance(3600);  // past the 600 s lifetime
    auto user = UsersInteractor().getMAGUserData();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->id, "u1");
    EXPECT_EQ(user->deviceMDN, "5555550100");
    EXPECT_EQ(fake->requestCount(), 1u);
}

TEST_F(UsersRepositoryTest, MagUserDataIgnoresListsReadWhileSignedIn) {
    signIn();
    fake->script(gateway(kUsersPath), Answer::respond(200, usersBody(context("1", "ACCOUNT_OWNER"))));
    EXPECT_TRUE(getUsers().value);
    EXPECT_FALSE(UsersRepositoryImpl().getMAGUserData());
}

} // namespace users_repository_impl_tests
} // namespace rizirara::testing
