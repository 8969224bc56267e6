/*
 * Checks the list of users, changes a user makes to itself, and the recovery of a forgotten
 * password or user name. Changes are made signed in as the owner, while recovery uses the token of
 * the device session. After a change of name or password the tests sign in with the old and the
 * new credentials, which shows that the change took effect. A reset needs the transaction id given
 * out by the forgotten-password request before it.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace users_routes_tests {

using nlohmann::json;

constexpr const char* kUsers = "/api/digital/usr/users";
constexpr const char* kForgotPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/password";
// Unlike the two forgotten-credential paths, this one names no account: the transaction id in the
// body says whose password is reset.
constexpr const char* kResetPassword = "/api/digital/mobile/v1/credentialmgmt/accounts/reset/password";
constexpr const char* kForgotUsername = "/api/digital/mobile/v1/credentialmgmt/accounts/100000001/forgot/username";

// Account 100000001 over the shipped fixtures; the device 5555550100 belongs to
// owner1, who recovers a sign-in from the device session and changes it signed in.
class UsersRoutes : public AccountRoutesFixture {
protected:

    httplib::Result put(const std::string& target, const json& body) { return send("PUT", target, body.dump()); }
    // Notes a wrong status without ending the test and returns the body for further checks: null
    // when no response came, a discarded value when it is not JSON.
    json expect(const httplib::Result& res, int status) {
        EXPECT_TRUE(res);
        if (!res) return json();
        EXPECT_EQ(res->status, status) << res->body;
        return json::parse(res->body, nullptr, false);
    }
    json users(const std::string& target = kUsers) { return expect(signedGet(target, token()), 200); }
    // Signs in and reports just the status. -1 stands for no response, a value that no HTTP status
    // has.
    int signInStatus(const std::string& user, const std::string& password) {
        auto res = signedPost("/api/digital/auth/authentication",
                              {{"username", user}, {"password", password}, {"client_id", keys().loginClientKey},
                               {"grant_type", "password"}});
        return res ? res->status : -1;
    }
    // The credential paths nest their code under error.errors[0].errorCode. The 403 answers use
    // errors[0].code instead and are read directly.
    static std::string salesCode(const json& body) { return body["error"]["errors"][0]["errorCode"]; }

};

TEST_F(UsersRoutes, RoleDetailsComeOnlyWithTheQuery) {
    const auto plain = users();
    ASSERT_TRUE(plain.is_array());
    EXPECT_EQ(plain[0]["id"], "u-owner1");
    EXPECT_FALSE(plain[0].contains("isAOExists"));
    EXPECT_FALSE(plain[0].contains("password"));
    const auto details = users("/api/digital/usr/users?fetchRoleDetails=true");
    EXPECT_EQ(details[0]["id"], "u-owner1");
    EXPECT_EQ(details[0]["isAOExists"], true);
}

TEST_F(UsersRoutes, AUserChangesOnlyItself) {
    signInAsOwner();
    // Being signed in is not enough: the id in the path has to be the user's own.
    auto refused = expect(put("/api/digital/usr/users/u-device1", {{"email", "x@example.com"}}), 403);
    EXPECT_EQ(refused["errors"][0]["code"], "403_FORBIDDEN");
    expect(put("/api/digital/usr/users/u-owner1", json::object()), 400);
    // An empty change and an e-mail address that is not text are both bad requests. A user name
    // that is already taken is a conflict.
    expect(put("/api/digital/usr/users/u-owner1", {{"email", 5}}), 400);
    expect(put("/api/digital/usr/users/u-owner1", {{"username", "device1"}}), 409);
    // None of the refused requests left a change behind.
    EXPECT_EQ(users()[0]["email"], "owner1@example.com");
}

TEST_F(UsersRoutes, EmailAndUserNameChangesShowInTheNextAnswer) {
    signInAsOwner();
    // Name and e-mail address are sent one at a time, so a change needs just the member it is
    // about.
    expect(put("/api/digital/usr/users/u-owner1", {{"email", "new@example.com"}}), 200);
    expect(put("/api/digital/usr/users/u-owner1", {{"username", "owner1-new"}}), 200);
    const auto list = users();
    EXPECT_EQ(list[0]["email"], "new@example.com");
    EXPECT_EQ(list[0]["username"], "owner1-new");
    // Sign-in follows the new user name.
    EXPECT_EQ(signInStatus("owner1-new", "test-owner1-pass"), 200);
    EXPECT_NE(signInStatus("owner1", "test-owner1-pass"), 200);
}

TEST_F(UsersRoutes, APasswordChangeRetiresTheOldPassword) {
    signInAsOwner();
    expect(put("/api/digital/usr/users/u-owner1", {{"password", "changed-pass-1"}}), 200);
    EXPECT_NE(signInStatus("owner1", "test-owner1-pass"), 200);
    EXPECT_EQ(signInStatus("owner1", "changed-pass-1"), 200);
    // Passwords stay out of the list, also right after one was changed.
    for (const auto& user : users()) EXPECT_FALSE(user.contains("password"));
}

TEST_F(UsersRoutes, ARecoveryTransactionWorksOnce) {
    // There is no sign-in as the owner here: the device session is enough to start a recovery.
    const auto started = expect(signedPost(kForgotPassword, {{"username", "owner1"}}, token()), 200);
    const std::string transaction = started.value("transactionId", "");
    ASSERT_FALSE(transaction.empty());

    // A password that breaks the policy does not use up the transaction, since the next request
    // succeeds with the same id.
    auto shortPassword = expect(signedPost(kResetPassword, {{"transactionId", transaction}, {"newPassword", "x"}},
                                           token()), 400);
    EXPECT_EQ(salesCode(shortPassword), "PASSWORD_POLICY");
    expect(signedPost(kResetPassword, {{"transactionId", transaction}, {"newPassword", "recovered-pass"}}, token()),
           200);
    EXPECT_EQ(signInStatus("owner1", "recovered-pass"), 200);
    EXPECT_NE(signInStatus("owner1", "test-owner1-pass"), 200);

    // The successful reset ended the transaction. A second use gets the same code as an unknown id
    // does in the next test.
    auto again = expect(signedPost(kResetPassword, {{"transactionId", transaction}, {"newPassword", "another-pass"}},
                                   token()), 400);
    EXPECT_EQ(salesCode(again), "INVALID_TRANSACTION");
    // The refused "another-pass" did not replace the recovered password.
    EXPECT_EQ(signInStatus("owner1", "recovered-pass"), 200);
}

TEST_F(UsersRoutes, RecoveryAndUserNameFailuresAsTheServiceSendsThem) {
    struct Case {
        std::string target;
        json body;
        int status;
        std::string code;
    };
    // An empty body is a bad request (400), while a well-formed one that matches no user is a 404.
    // The unknown transaction comes with a password that is long enough, so the id alone is to
    // blame.
    const std::vector<Case> cases = {
        {kForgotPassword, {{"username", "nobody"}}, 404, "USER_NOT_FOUND"},
        {kForgotPassword, {{"username", "multi1"}}, 404, "USER_NOT_FOUND"},
        {kForgotPassword, json::object(), 400, "INVALID_REQUEST"},
        {kResetPassword, {{"transactionId", "unknown"}, {"newPassword", "long-enough-1"}}, 400, "INVALID_TRANSACTION"},
        {kForgotUsername, {{"ptn", "5555559999"}}, 404, "USER_NOT_FOUND"},
        {kForgotUsername, {{"emailId", "nobody@example.com"}}, 404, "USER_NOT_FOUND"},
        {kForgotUsername, json::object(), 400, "INVALID_REQUEST"},
    };
    // The trace names path and body, because several rows share the same path.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target + " " + c.body.dump());
        EXPECT_EQ(salesCode(expect(signedPost(c.target, c.body, token()), c.status)), c.code);
    }
    // Another account's path is refused.
    auto other = expect(signedPost("/api/digital/mobile/v1/credentialmgmt/accounts/100000002/forgot/username",
                                   {{"ptn", "5555550100"}}, token()),
                        403);
    // The number asked about is the device's own, so the account in the path is what causes this
    // refusal.
    EXPECT_EQ(other["errors"][0]["code"], "403_FORBIDDEN");
}

TEST_F(UsersRoutes, ForgotUserNameFindsTheUserByLineOrEmail) {
    expect(signedPost(kForgotUsername, {{"ptn", "5555550100"}}, token()), 200);
    expect(signedPost(kForgotUsername, {{"emailId", "OWNER1@example.com"}}, token()), 200);
}

} // namespace users_routes_tests
} // namespace sandboxtest
