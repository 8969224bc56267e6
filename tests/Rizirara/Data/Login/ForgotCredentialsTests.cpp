/*
 * Drives the forgot-password, reset-password and forgot-username calls against a scripted fake
 * gateway and checks both the request that leaves and the value or error that comes back. A test
 * scripts an answer on the fake, starts the call through run, which turns the loop until it is
 * idle, and then reads the returned Outcome beside the fake's last request. The script has to
 * stand before the call, because the answer has already been delivered when run returns. The fake,
 * the loop and the status block counter belong to the fixture, so they add up over several calls
 * of one test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Login/ForgotUsernmeRepositoryImpl.hpp"
#include "Rizirara/Data/Login/PasswordRepositoryImpl.hpp"
#include "Rizirara/Domain/Login/ForgotUsernameInteractorImpl.hpp"
#include "Rizirara/Domain/Login/PasswordInteractor.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace forgot_credentials_tests {

using veltro::ErrorConstants;
using nlohmann::json;

// The account number in this path and in the username path is the one SetUp puts into the session;
// change them together or the scripted URLs no longer match. The reset path carries no account.
constexpr const char* kForgotPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/password";
constexpr const char* kResetPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password";
constexpr const char* kForgotUsername = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/username";

// Both callbacks raise the same counter, so calls == 1 proves that exactly one of success and
// failure ran, and ran once.
template <typename T>
struct Outcome {
    int calls = 0;
    // Empty until success is called. For bool, a comparison with true therefore fails both on a
    // missing answer and on an answer of false.
    std::optional<T> value;
    std::shared_ptr<ErrorEntity> error;
};

class ForgotCredentialsTest : public DomainTest {
protected:
    // The account has to be in the session before a test makes its interactor, as the id is read
    // at that moment and not when the request is sent.
    void SetUp() override {
        DomainTest::SetUp();
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            "100000001", std::nullopt, "I", "R", 3, veltro::AccountRoleType::device_user,
            veltro::AccountRoleType::device_user, "5555550100", std::nullopt, false, std::nullopt));
    }

    // T appears only in the result, so it cannot be deduced and each caller names it. The call
    // receives the success, failure and status callbacks in that order.
    template <typename T, typename Call>
    Outcome<T> run(Call call) {
        // Shared with both callbacks, so an answer that arrives after this function has returned
        // still writes into living memory. The caller gets a copy, which such a late answer does
        // not change.
        auto outcome = std::make_shared<Outcome<T>>();
        call([outcome](T value) { ++outcome->calls; outcome->value = std::move(value); },
             [outcome](std::shared_ptr<ErrorEntity> error) { ++outcome->calls; outcome->error = std::move(error); },
             countingStatusBlock());
        loop->runUntilIdle();
        return *outcome;
    }
    // Takes the interactor from outside because the moment it is made matters to the account id
    // test.
    Outcome<std::shared_ptr<PasswordEntity>> forgotPassword(PasswordInteractor& interactor) {
        return run<std::shared_ptr<PasswordEntity>>(
            [&](auto s, auto f, auto b) { interactor.forgotPassword("owner1", s, f, b); });
    }
    // The interactor is a temporary that is gone before run turns the loop, so an answer delivered
    // by the loop has to arrive without it.
    Outcome<bool> forgotUsername(std::optional<std::string> ptn, std::optional<std::string> email) {
        return run<bool>([&](auto s, auto f, auto b) {
            ForgotUsernameInteractorImpl().postForgotUsername(ptn, email, s, f, b);
        });
    }
    // A request without a body reads as JSON null and simply fails the comparison. If no request
    // was sent at all, value() throws.
    json lastBody() const { return json::parse(fake->lastRequest().value().body.value_or("null")); }
};

TEST_F(ForgotCredentialsTest, ForgotPasswordSendsTheUserNameAndReadsTheTransaction) {
    fake->script(gateway(kForgotPassword), Answer::respond(200, R"({"transactionId":"tx-1"})"), "POST");
    PasswordInteractor interactor;
    // Making the interactor sends nothing; the request belongs to the call.
    EXPECT_EQ(fake->requestCount(), 0u);
    auto outcome = forgotPassword(interactor);
    ASSERT_TRUE(outcome.value);
    EXPECT_EQ((*outcome.value)->transactionID, "tx-1");
    EXPECT_EQ(lastBody(), json({{"username", "owner1"}}));
    EXPECT_EQ(statusBlockCalls, 1);
}

// An answer names the reset by a transaction id of its own; without one,
// empty text included, nothing could be reset: a parser error.
TEST_F(ForgotCredentialsTest, ATransactionAnswerWithoutTextIdIsAParserError) {
    captureDebugLog();
    // No id, a number, null, empty text and a body that is not JSON. Each comes with status 200,
    // so the error can only stem from reading the body.
    for (const char* body :
         {"{}", R"({"transactionId":42})", R"({"transactionId":null})", R"({"transactionId":""})", "not json"}) {
        SCOPED_TRACE(body);
        fake->script(gateway(kForgotPassword), Answer::respond(200, body), "POST");
        PasswordInteractor interactor;
        auto outcome = forgotPassword(interactor);
        EXPECT_EQ(outcome.calls, 1);
        ASSERT_TRUE(outcome.error);
        EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_PARSER);
        // The status is 999 and not the 200 the gateway gave, so statusCode is not always the HTTP
        // status.
        EXPECT_EQ(outcome.error->statusCode, 999);
    }
    EXPECT_NE(joinedLog().find("Could not create entity"), std::string::npos);
}

// The two bodies differ in shape on purpose: "errors" is a list with "errorDescription" in the
// first and a single object with "description" in the second. Both must end up in the same code
// and message fields.
TEST_F(ForgotCredentialsTest, FailuresAreReadAsSalesErrorBodies) {
    fake->script(gateway(kForgotPassword),
                 Answer::respond(404, R"({"error":{"errors":[{"errorCode":"USER_NOT_FOUND","errorDescription":"No user."}]}})"),
                 "POST");
    fake->script(gateway(kForgotUsername),
                 Answer::respond(400, R"({"error":{"errors":{"errorCode":"INVALID_REQUEST","description":"Bad."}}})"),
                 "POST");
    PasswordInteractor interactor;
    auto password = forgotPassword(interactor);
    ASSERT_TRUE(password.error);
    EXPECT_EQ(password.error->code, "USER_NOT_FOUND");
    EXPECT_EQ(password.error->message, "No user.");
    EXPECT_EQ(password.error->statusCode, 404);

    auto username = forgotUsername("5555550100", std::nullopt);
    ASSERT_TRUE(username.error);
    EXPECT_EQ(username.error->code, "INVALID_REQUEST");
    EXPECT_EQ(username.error->message, "Bad.");
    // A 400 is error_INTERNAL in the pipeline; sales bodies report it as external.
    EXPECT_EQ(username.error->errorConstant, ErrorConstants::error_EXTERNAL);
}

TEST_F(ForgotCredentialsTest, ResetSendsTransactionAndNewPasswordAndNeverLogsIt) {
    captureDebugLog();
    // An empty body is enough here: a reset succeeds by its status and yields true, unlike forgot
    // password, which needs a transaction id.
    fake->script(gateway(kResetPassword), Answer::respond(200, ""), "POST");
    PasswordInteractor interactor;
    auto outcome = run<bool>([&](auto s, auto f, auto b) {
        interactor.resetPassword("tx-1", "New-Secret-99", s, f, b);
    });
    EXPECT_EQ(outcome.value, true);
    EXPECT_EQ(lastBody(), json({{"transactionId", "tx-1"}, {"newPassword", "New-Secret-99"}}));
    // Shows that requests were logged at all; without it the next check would also pass on an
    // empty log.
    EXPECT_NE(joinedLog().find("HTTP Request"), std::string::npos);
    EXPECT_EQ(joinedLog().find("New-Secret-99"), std::string::npos);
}

TEST_F(ForgotCredentialsTest, TheAccountIdIsTakenWhenTheRepositoryIsMade) {
    // The session must lose its account before the interactor is made. The id is then empty text,
    // and "accounts/" + "" + "/forgot/password" gives the double slash scripted below.
    veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    startDeviceSession();
    PasswordInteractor early;
    fake->script(gateway("/api/digital/mobile/v1/credentialmgmt/accounts//forgot/password"),
                 Answer::respond(200, R"({"transactionId":"tx"})"), "POST");
    EXPECT_TRUE(forgotPassword(early).value);
    EXPECT_EQ(fake->lastRequest()->url,
              gateway("/api/digital/mobile/v1/credentialmgmt/accounts//forgot/password"));
}

// The phone number wins when both are given, and what counts is whether it is present, not whether
// it has text: an empty ptn is still sent as {"ptn": ""}. The email goes out, as emailId, only
// when ptn is absent.
TEST_F(ForgotCredentialsTest, ForgotUsernameSendsExactlyOneKey) {
    fake->script(gateway(kForgotUsername), Answer::respond(200, ""), "POST");
    struct Case {
        std::optional<std::string> ptn, email;
        json body;
    };
    const std::vector<Case> cases = {
        {"5555550100", "a@example.com", {{"ptn", "5555550100"}}},
        {"", std::nullopt, {{"ptn", ""}}},
        {std::nullopt, "a@example.com", {{"emailId", "a@example.com"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.body.dump());
        auto outcome = forgotUsername(c.ptn, c.email);
        EXPECT_EQ(outcome.value, true);
        EXPECT_EQ(lastBody(), c.body);
        EXPECT_EQ(fake->lastRequest()->url, gateway(kForgotUsername));
    }
}

// Nothing is scripted because nothing may leave. The failure still arrives exactly once, and the
// status block, which belongs to a request, stays untouched.
TEST_F(ForgotCredentialsTest, ForgotUsernameWithoutInputFailsAtOnce) {
    auto outcome = forgotUsername(std::nullopt, std::nullopt);
    EXPECT_EQ(outcome.calls, 1);
    ASSERT_TRUE(outcome.error);
    EXPECT_EQ(outcome.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

} // namespace forgot_credentials_tests
} // namespace rizirara::testing
