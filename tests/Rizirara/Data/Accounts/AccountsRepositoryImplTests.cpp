/*
 * Drives AccountsInteractor against a scripted fake gateway and checks what reaches the caller,
 * what is sent and what GatewayCache holds afterwards. The fixture's call helpers start one call,
 * run the loop until it is idle and hand back an Outcome that the callbacks filled in. The account
 * id comes from the shared session and earlier answers from the shared cache, so what a test puts
 * there first decides whether a call is answered from the cache, sends a request or fails early.
 * The request count and statusBlockCalls add up over a test, so an expected number covers the
 * calls made so far.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Data/Accounts/AccountsRepositoryImpl.hpp"
#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Domain/Accounts/AccountsInteractor.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace accounts_repository_impl_tests {

using nlohmann::json;
using veltro::AccountData;
using veltro::AccountRoleType;
using veltro::CacheNames;
using veltro::ErrorConstants;

// The status "O" decodes to AccountStatus::open. The body is also served for account 100000004
// further down and is accepted there, so its id need not match the one asked for.
constexpr const char* kAccount = R"({"id":"100000001","type":"I","subtype":"R","accountStatus":"O"})";

class AccountsServiceTest : public DomainTest {
protected:
    static AccountData accountData(const std::string& accountId) {
        return AccountData(accountId, std::nullopt, "I", "R", 1, AccountRoleType::account_owner,
                           AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt);
    }
    // Sets the device session's account, which gives the current account id only while no login
    // account is set.
    static void setDeviceAccount(const std::string& accountId) {
        veltro::SessionRepository::sharedInstance()->setMagAccountData(accountData(accountId));
    }
    // The user's single security context is marked primary, which is what makes accountId the
    // current account. The mdn is the device's own number, compared with the text-capable list and
    // sent with the security message.
    static std::string usersAnswer(const std::string& accountId, const std::string& mdn) {
        return json::array({{{"id", "u-1"},
                             {"username", "owner1"},
                             {"accountSecurityContexts",
                              json::array({{{"accountId", accountId}, {"role", "ACCOUNT_OWNER"}, {"primary", true}}})},
                             {"deviceInHandMDN", mdn}}})
            .dump();
    }
    // The users list as the device session cached it.
    static void cacheDeviceUsers(const std::string& mdn) {
        // Written straight into the cache, so the interactor finds a users list without a request.
        // The account id inside does not stand in for the session's: sendNotification still fails
        // until setDeviceAccount is called.
        GatewayCache::saveBody(CacheNames::allUsers, "", usersAnswer("100000001", mdn));
    }

    template <typename T>
    struct Outcome {
        // Counts both callbacks together, so a value of 1 means that exactly one of them ran, and
        // ran once.
        int calls = 0;
        // Starts as false or null, so an expected false proves nothing unless calls is checked
        // too.
        T value{};
        std::shared_ptr<ErrorEntity> error;
    };
    template <typename T>
    std::shared_ptr<Outcome<T>> outcome() {
        // Shared because the callbacks hold their own copies, which keeps the outcome alive for as
        // long as a call may still answer.
        return std::make_shared<Outcome<T>>();
    }
    template <typename T>
    static std::function<void(T)> onSuccess(const std::shared_ptr<Outcome<T>>& o) {
        return [o](T value) { ++o->calls; o->value = std::move(value); };
    }
    template <typename T>
    static FailureBlock onFailure(const std::shared_ptr<Outcome<T>>& o) {
        return [o](std::shared_ptr<ErrorEntity> error) { ++o->calls; o->error = std::move(error); };
    }

    std::shared_ptr<Outcome<std::shared_ptr<AccountEntity>>> getAccount(const std::string& id) {
        auto o = outcome<std::shared_ptr<AccountEntity>>();
        // The interactor is a temporary that is gone before the loop runs, so a pending call
        // cannot depend on it staying alive.
        AccountsInteractor().getAccount(id, onSuccess(o), onFailure(o), countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    std::shared_ptr<Outcome<std::shared_ptr<TextCapablePTNEntity>>> getTextCapablePTNs() {
        auto o = outcome<std::shared_ptr<TextCapablePTNEntity>>();
        AccountsInteractor().getTextCapablePTNs(onSuccess(o), onFailure(o), countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    std::shared_ptr<Outcome<bool>> isDeviceTextCapable() {
        auto o = outcome<bool>();
        AccountsInteractor().isDeviceTextCapable(onSuccess(o), onFailure(o), countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }
    std::shared_ptr<Outcome<std::shared_ptr<NotificationEntity>>> sendNotification() {
        auto o = outcome<std::shared_ptr<NotificationEntity>>();
        AccountsInteractor().sendNotification(NotificationRequest::Setting::SMSPIN, onSuccess(o), onFailure(o),
                                              countingStatusBlock());
        loop->runUntilIdle();
        return o;
    }

    const std::string accountURL = gateway("/api/digital/accounts/100000001");
    const std::string ptnsURL = gateway("/api/digital/accounts/100000001/text-capable-ptns");
    const std::string notificationURL = gateway("/api/digital/accounts/100000001/notification");
};

TEST_F(AccountsServiceTest, CurrentAccountIdIsTheSignedInOneElseTheDeviceOnesElseEmpty) {
    captureDebugLog();
    EXPECT_EQ(AccountsInteractor().getCurrentAccountId(), "");
    loop->runUntilIdle();
    EXPECT_NE(joinedLog().find("No AccountID: the session holds no account data"), std::string::npos);
    // Having no account is logged but is not treated as fatal; the caller just gets an empty id.
    EXPECT_EQ(joinedLog().find("FATAL"), std::string::npos);
    setDeviceAccount("100000001");
    EXPECT_EQ(AccountsInteractor().getCurrentAccountId(), "100000001");
    // The device account is still set here, so the next check shows that the login account takes
    // precedence, not merely that it fills a gap.
    veltro::SessionRepository::sharedInstance()->setLoginAccountData(accountData("100000004"));
    EXPECT_EQ(AccountsInteractor().getCurrentAccountId(), "100000004");
}

TEST_F(AccountsServiceTest, TheAccountAnswerIsStoredBeforeItIsDecoded) {
    captureDebugLog();
    // Valid JSON that does not decode to an account.
    fake->script(accountURL, Answer::respond(200, R"({"type":"I"})"));
    auto first = getAccount("100000001");
    ASSERT_TRUE(first->error);
    EXPECT_EQ(first->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
    // The raw body is in the cache although the caller was given an error.
    EXPECT_EQ(GatewayCache::load(CacheNames::singleAccount, "100000001"), R"({"type":"I"})");

    // The stored answer does not decode: a miss, asked again and replaced.
    fake->script(accountURL, Answer::respond(200, kAccount));
    auto second = getAccount("100000001");
    ASSERT_TRUE(second->value);
    EXPECT_EQ(second->value->accountStatus, AccountEntity::AccountStatus::open);
    auto third = getAccount("100000001");
    EXPECT_EQ(third->calls, 1);
    ASSERT_TRUE(third->value);
    // Three reads make two requests: the first stored a body that does not decode, the second
    // asked again and replaced it, the third came from the cache. The status block ran only for
    // the two that were sent.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(AccountsServiceTest, AFailedAccountReadKeepsTheCacheAsItWas) {
    fake->script(accountURL, Answer::respond(403, R"({"errors":[{"code":"403_FORBIDDEN","message":"no"}]})"));
    auto result = getAccount("100000001");
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->code, "403_FORBIDDEN");
    // Nothing was cached before the call, so keeping the cache as it was means there is still no
    // entry; the error body is not stored.
    EXPECT_FALSE(GatewayCache::load(CacheNames::singleAccount, "100000001"));
}

TEST_F(AccountsServiceTest, TextCapableNumbersAreStoredOnlyOnceTheyDecode) {
    setDeviceAccount("100000001");
    // The number is a JSON number instead of a string, which fails decoding. Unlike the single
    // account, this body must not reach the cache.
    fake->script(ptnsURL, Answer::respond(200, R"({"textCapablePTNs":[5555550100]})"));
    auto bad = getTextCapablePTNs();
    ASSERT_TRUE(bad->error);
    EXPECT_EQ(bad->error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(GatewayCache::load(CacheNames::textCapablePTNs, "100000001"));

    fake->script(ptnsURL, Answer::respond(200, R"({"textCapablePTNs":["5555550100"]})"));
    ASSERT_TRUE(getTextCapablePTNs()->value);
    auto cached = getTextCapablePTNs();
    ASSERT_TRUE(cached->value);
    EXPECT_EQ(cached->value->textCapablePTNs, std::vector<std::string>{"5555550100"});
    // One request for the bad answer and one for the good one; the last read is served from the
    // cache.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(AccountsServiceTest, TextCapableNumbersKeepTheContentLifetimeAndTheAccountTheGatewayOne) {
    setDeviceAccount("100000001");
    fake->script(accountURL, Answer::respond(200, kAccount));
    fake->script(ptnsURL, Answer::respond(200, R"({"textCapablePTNs":["5555550100"]})"));
    // Both entries are stored at the same loop time, so the steps below measure their lifetimes
    // from one starting point.
    ASSERT_TRUE(getAccount("100000001")->value);
    ASSERT_TRUE(getTextCapablePTNs()->value);
    ASSERT_EQ(fake->requestCount(), 2u);

    // Past the gateway lifetime only the account is asked for again.
    loop->advance(kGatewayLifetime + 1);
    ASSERT_TRUE(getAccount("100000001")->value);
    ASSERT_TRUE(getTextCapablePTNs()->value);
    EXPECT_EQ(fake->requestCount(), 3u);
    ASSERT_TRUE(fake->lastRequest());
    // The numbers were read after the account, yet the account is the last request, so the numbers
    // came from the cache.
    EXPECT_EQ(fake->lastRequest()->url, accountURL);

    // Together with the first step this makes kContentLifetime + 1 since the numbers were stored.
    // The read in between did not extend their life, so they are asked for again.
    loop->advance(kContentLifetime - kGatewayLifetime);
    ASSERT_TRUE(getTextCapablePTNs()->value);
    EXPECT_EQ(fake->requestCount(), 4u);
    EXPECT_EQ(fake->lastRequest()->url, ptnsURL);
}

TEST_F(AccountsServiceTest, WithoutAnAccountIdTheTextCapableReadFailsAfterTheStatusBlockWithoutARequest) {
    auto result = getTextCapablePTNs();
    // The status block runs before the missing account id is noticed, so it is counted although
    // nothing is sent.
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(AccountsServiceTest, TheDeviceIsTextCapableOnlyWhenItsExactNumberIsListed) {
    // No users list of the device session: false at once.
    auto none = isDeviceTextCapable();
    // The value starts as false, so only the call count shows that an answer arrived.
    EXPECT_EQ(none->calls, 1);
    EXPECT_FALSE(none->value);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);

    setDeviceAccount("100000001");
    cacheDeviceUsers("5555550100");
    // The first list holds the device number 5555550100 with dashes and with a leading 1. Neither
    // counts, because numbers are compared as they stand, without being normalised.
    const struct {
        const char* list;
        bool expected;
    } cases[] = {
        {R"({"textCapablePTNs":["555-555-0100","15555550100"]})", false},
        {R"({"textCapablePTNs":["5555550101","5555550100"]})", true},
    };
    for (const auto& c : cases) {
        // Without this the second case would be answered from the first case's cached list and
        // give false where true is expected.
        GatewayCache::clear(CacheNames::textCapablePTNs, "100000001");
        fake->script(ptnsURL, Answer::respond(200, c.list));
        auto result = isDeviceTextCapable();
        EXPECT_EQ(result->calls, 1) << c.list;
        EXPECT_EQ(result->value, c.expected) << c.list;
    }
}

TEST_F(AccountsServiceTest, TheCurrentAccountIsThePrimaryAccountOfTheUsersListAndCanShowStatusTwice) {
    // The session's account differs from the one in the users list, so the second request's URL
    // shows which of them was used.
    setDeviceAccount("100000009");
    fake->script(gateway("/api/digital/usr/users"), Answer::respond(200, usersAnswer("100000004", "5555550400")));
    fake->script(gateway("/api/digital/accounts/100000004"), Answer::respond(200, kAccount));
    auto o = outcome<std::shared_ptr<AccountEntity>>();
    AccountsInteractor().getCurrentAccount(onSuccess(o), onFailure(o), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(o->calls, 1);
    EXPECT_TRUE(o->value);
    // Once for the users list and once for the account, since each needed its own request.
    EXPECT_EQ(statusBlockCalls, 2);
    ASSERT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(fake->requests()[1].url, gateway("/api/digital/accounts/100000004"));

    // Both answers are cached now: no status block at all.
    statusBlockCalls = 0;
    auto again = outcome<std::shared_ptr<AccountEntity>>();
    AccountsInteractor().getCurrentAccount(onSuccess(again), onFailure(again), countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_TRUE(again->value);
    EXPECT_EQ(statusBlockCalls, 0);
}

TEST_F(AccountsServiceTest, TheSecurityMessageShowsStatusFirstAndNeedsTheDeviceNumberAndAccount) {
    // No device number, then no account id: error_INTERNAL after the status block, nothing sent.
    auto noNumber = sendNotification();
    ASSERT_TRUE(noNumber->error);
    EXPECT_EQ(noNumber->error->errorConstant, ErrorConstants::error_INTERNAL);
    // Supplies the device number only, so the next failure is due to the missing account id.
    cacheDeviceUsers("5555550100");
    auto noAccount = sendNotification();
    ASSERT_TRUE(noAccount->error);
    EXPECT_EQ(noAccount->error->errorConstant, ErrorConstants::error_INTERNAL);
    // Both failed calls showed status before they gave up, without a request.
    EXPECT_EQ(statusBlockCalls, 2);
    EXPECT_EQ(fake->requestCount(), 0u);

    setDeviceAccount("100000001");
    fake->script(notificationURL, Answer::respond(200, R"({"sendnotificationresponse":{"status":"SUCCESS"}})"));
    auto sent = sendNotification();
    ASSERT_TRUE(sent->value);
    EXPECT_TRUE(sent->value->isSuccess);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(request->method, "POST");
    // The whole object is compared, so an extra or missing field fails the test. The number in
    // preferenceOpted is the one from the cached users list.
    EXPECT_EQ(json::parse(*request->body)["notificationRequest"],
              (json{{"notificationMethod", "SMS"},
                    {"flow", "accountSecurityForgotPinSQASMS"},
                    {"preferenceOpted", "5555550100"},
                    {"notificationSetting", "SECURITYPIN"}}));
    // Text messages never touch the cache: a second one is sent again.
    sendNotification();
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(AccountsServiceTest, TheVideoChoiceLinkGoesOutAsGivenAndTheGatewayDecides) {
    // No account is set, so the id's place in the path stays empty, which gives the double slash.
    // Unlike sendNotification, this call goes out anyway and passes on the gateway's 404.
    fake->script(gateway("/api/digital/accounts//notification"),
                 Answer::respond(404, R"({"errors":[{"code":"404_NOT_FOUND","message":"No such resource."}]})"));
    auto o = outcome<std::shared_ptr<NotificationEntity>>();
    AccountsInteractor().sendVideoChoiceNotification("555 555 0199", onSuccess(o), onFailure(o),
                                                     countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(statusBlockCalls, 1);
    ASSERT_TRUE(o->error);
    EXPECT_EQ(o->error->code, "404_NOT_FOUND");
    auto request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    // The spaces in the number are kept; it is not reformatted on the way.
    EXPECT_EQ(json::parse(*request->body)["notificationRequest"]["vcTextPtn"], "555 555 0199");

    // A 2xx answer that does not read is error_PARSER.
    setDeviceAccount("100000001");
    // The status stands at the top level here instead of inside sendnotificationresponse, so the
    // answer does not decode despite the 200.
    fake->script(notificationURL, Answer::respond(200, R"({"status":"SUCCESS"})"));
    auto unread = outcome<std::shared_ptr<NotificationEntity>>();
    AccountsInteractor().sendVideoChoiceNotification("5555550199", onSuccess(unread), onFailure(unread),
                                                     countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(unread->error);
    EXPECT_EQ(unread->error->errorConstant, ErrorConstants::error_PARSER);
}

TEST_F(AccountsServiceTest, AnUnencodableVideoChoiceNumberFailsWithoutStatusBlock) {
    auto o = outcome<std::shared_ptr<NotificationEntity>>();
    // The byte 0xFE never occurs in valid UTF-8, so the number cannot be written into a JSON body.
    AccountsInteractor().sendVideoChoiceNotification(std::string("555\xfe"), onSuccess(o), onFailure(o),
                                                     countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(o->error);
    EXPECT_EQ(o->error->errorConstant, ErrorConstants::error_INTERNAL);
    // This failure comes before the status block, whereas sendNotification without an account
    // fails after it.
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace accounts_repository_impl_tests
} // namespace rizirara::testing
