/*
 * Checks the profile page and the changes to PIN, security question and addresses for account
 * 100000001. SetUp() signs in as the owner, and the requests then run with that session unless a
 * test replaces token_. The common pattern is to send refused changes first, read the profile to
 * see that nothing moved, then send a good change and read it again. Some tests reach into the
 * server's documents directly, to prepare a state or to compare what is stored before and after.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/SandboxOptions.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace security_routes_tests {

using nlohmann::json;

// Account 100000001 over the shipped fixtures, as owner1 signed in on their phone sees it.
class SecurityRoutes : public AccountRoutesFixture {
protected:
    // The base SetUp() runs first, and the owner's sign-in then comes on top of what it prepared.
    void SetUp() override {
        AccountRoutesFixture::SetUp();
        signInAsOwner();
    }
    static std::string profile(const std::string& line, const std::string& account = "100000001") {
        return "/api/digital/sub/accounts/" + account + "/subscriptions/" + line + "/profile";
    }
    static std::string security(const std::string& account = "100000001") {
        return "/api/digital/accounts/" + account + "/security";
    }
};

// Plants a password in the stored user and then searches the whole profile text for the key and
// for both the planted and the sign-in password, so a leak under another key is caught too. Unlike
// the password, the PIN is expected in the profile.
TEST_F(SecurityRoutes, TheProfileIsPerLineAndCarriesNoPassword) {
    // A stored user that carries its password.
    server().documents().update("100000001", "users",
                                [](json& users) { users[0]["password"] = "stored-owner-pass"; });
    auto first = answer("GET", profile("SUB-100000001-01"), 200);
    auto second = answer("GET", profile("SUB-100000001-02"), 200);
    EXPECT_EQ(first["subscription"]["id"], "SUB-100000001-01");
    EXPECT_EQ(second["subscription"]["id"], "SUB-100000001-02");
    EXPECT_EQ(first["security"]["pin"], "739164");
    EXPECT_EQ(first["security"]["question"]["type"], "FIRST_PET");
    EXPECT_EQ(first["account"]["id"], "100000001");
    EXPECT_TRUE(first["billingContact"].contains("address"));
    ASSERT_TRUE(first["users"].is_array());
    EXPECT_EQ(first.dump().find("password"), std::string::npos);
    EXPECT_EQ(first.dump().find("test-owner1-pass"), std::string::npos);
    EXPECT_EQ(first.dump().find("stored-owner-pass"), std::string::npos);

    // An unknown line of the caller's own account is a 404, while a line of another account is a
    // 403.
    EXPECT_EQ(errorCodeOf(answer("GET", profile("SUB-999"), 404)), "404_SUBSCRIPTION_NOT_FOUND");
    EXPECT_EQ(errorCodeOf(answer("GET", profile("SUB-100000002-01", "100000002"), 403)), "403_FORBIDDEN");
    // The body is no valid PIN change, and the answer is still 403: the account is checked before
    // the PIN is.
    EXPECT_EQ(errorCodeOf(answer("PUT", security("100000002"), 403, R"({"pin":"1","currentPin":"2"})")),
              "403_FORBIDDEN");
    EXPECT_EQ(errorCodeOf(answer("GET", security("100000002") + "/questions", 403)), "403_FORBIDDEN");
}

// The profile's billing contact is the account's one: the billing page's,
// with the changes made there.
TEST_F(SecurityRoutes, TheProfileShowsTheBillingContactOfTheBillingPage) {
    const std::string contact = "/api/digital/accounts/100000001/billing-contact";
    json billing = answer("GET", contact, 200);
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["billingContact"], billing);
    EXPECT_EQ(billing["firstName"], "ALEX");
    // The contact read above is edited and sent back whole, so the fields that do not change go
    // along with the new street.
    billing["address"]["address1"] = "200 New Street";
    answer("PUT", contact, 200, billing.dump());
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["billingContact"]["address"]["address1"],
              "200 New Street");
}

// The phone's device session, with no one signed in, may neither read the
// profile (the PIN and the security answer are in it) nor change the sign-in,
// the PIN, the security question or an address: the person signs in first.
TEST_F(SecurityRoutes, ADeviceSessionMayNotReadTheProfileNorChangeWhatOnlyThePersonMay) {
    token_ = magToken("5555550100");
    const json address = {{"address1", "1 Elsewhere Road"}, {"city", "Peoria"}, {"state", "IL"}, {"zip", "61602"}};
    json everyLine = address;
    everyLine["addressUpdateType"] = "A";
    // A null body means that the request is sent without one, as for the GET of the profile.
    struct Case {
        const char* what;
        const char* method;
        std::string target;
        json body;
    };
    const Case refused[]{
        {"the profile", "GET", profile("SUB-100000001-01"), nullptr},
        {"the password", "PUT", "/api/digital/usr/users/u-owner1", {{"password", "Taken-Over-1"}}},
        {"the user name", "PUT", "/api/digital/usr/users/u-owner1", {{"username", "taken-over"}}},
        {"the e-mail", "PUT", "/api/digital/usr/users/u-owner1", {{"email", "taken@example.com"}}},
        {"the PIN", "PUT", security(), {{"pin", "135790"}, {"currentPin", "739164"}}},
        {"the security question", "PUT", security(),
         {{"question", {{"type", "BIRTH_CITY"}, {"answer", "Nowhere"}, {"currentQuestionType", "FIRST_PET"},
                        {"currentAnswer", "biscuit"}}}}},
        {"the billing address", "PUT", "/api/digital/accounts/100000001/billing-contact",
         {{"address", address}, {"phoneNumber", "5555550100"}}},
        {"the lines' address", "PUT", "/api/digital/accounts/100000001/subscriber-contact",
         {{"address", everyLine}}},
    };
    // Called on the spot, so that the copies are taken before the first refused request and before
    // itself is const. They hold the four documents that the requests below would touch.
    const auto before = [this] {
        json held;
        for (const char* name : {"users", "security", "billing", "subscriptions"}) {
            held[name] = *server().documents().get("100000001", name);
        }
        return held;
    }();
    // The PIN case carries the right current PIN, so it is the kind of session that is refused and
    // not the proof.
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(errorCodeOf(answer(c.method, c.target, 403, c.body.is_null() ? "" : c.body.dump())),
                  "403_SIGN_IN_REQUIRED");
    }
    // A 403 alone would not show that nothing was written, so the stored documents are compared
    // with the copies, one by one.
    for (const auto& [name, document] : before.items()) {
        EXPECT_EQ(*server().documents().get("100000001", name), document) << name;
    }
    EXPECT_TRUE(login("owner1", "test-owner1-pass").contains("access_token")) << "the password is still the owner's";
    // The security questions themselves are the carrier's list, the same for all.
    answer("GET", security() + "/questions", 200);
}

TEST_F(SecurityRoutes, TheCatalogue) {
    auto list = answer("GET", security() + "/questions", 200);
    ASSERT_TRUE(list.is_array());
    ASSERT_FALSE(list.empty());
    for (const auto& question : list) {
        EXPECT_TRUE(question["questionCode"].is_string());
        EXPECT_TRUE(question["questionContent"].is_string());
    }
}

// Together the cases fix the length at 6 to 10 digits: 3, 5 and 11 are refused here, and 6 and 10
// are accepted further down. A wrong current PIN, a letter in the new one and a missing new one
// give the same code, but an empty body gets 400_BAD_REQUEST.
TEST_F(SecurityRoutes, APinChangeShowsInTheNextProfileAndTheOldPinNoLongerWorks) {
    struct Case {
        json body;
        int status;
        const char* code;
    };
    const Case refused[]{
        {{{"pin", "135790"}, {"currentPin", "000000"}}, 400, "VALIDATION_EXCEPTION"},
        {{{"pin", "12ab56"}, {"currentPin", "739164"}}, 400, "VALIDATION_EXCEPTION"},
        {{{"pin", "123"}, {"currentPin", "739164"}}, 400, "VALIDATION_EXCEPTION"},
        {{{"pin", "12345"}, {"currentPin", "739164"}}, 400, "VALIDATION_EXCEPTION"},
        {{{"pin", "12345678901"}, {"currentPin", "739164"}}, 400, "VALIDATION_EXCEPTION"},
        {json::object(), 400, "400_BAD_REQUEST"},
        {{{"currentPin", "739164"}}, 400, "VALIDATION_EXCEPTION"},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.body.dump());
        EXPECT_EQ(errorCodeOf(answer("PUT", security(), c.status, c.body.dump())), c.code);
    }
    // After seven refusals the profile still has to show the first PIN.
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["security"]["pin"], "739164");

    answer("PUT", security(), 200, json{{"pin", "135790"}, {"currentPin", "739164"}}.dump());
    EXPECT_EQ(answer("GET", profile("SUB-100000001-02"), 200)["security"]["pin"], "135790");
    // The new PIN has six digits like the accepted one, so what is refused is the old PIN given as
    // the current one.
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, json{{"pin", "111111"}, {"currentPin", "739164"}}.dump())),
              "VALIDATION_EXCEPTION");
    // The longest PIN the form allows.
    answer("PUT", security(), 200, json{{"pin", "2468013579"}, {"currentPin", "135790"}}.dump());
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["security"]["pin"], "2468013579");
}

TEST_F(SecurityRoutes, AQuestionChangeShowsInTheNextProfile) {
    // The new answer and the current question type are fixed, and only the wanted type and the
    // current answer vary between the calls.
    const auto change = [](const char* type, const char* currentAnswer) {
        return json{{"question",
                     {{"type", type}, {"answer", "new-answer"}, {"currentQuestionType", "FIRST_PET"},
                      {"currentAnswer", currentAnswer}}}}
            .dump();
    };
    // The current answer is right here and only the new type is unknown. In the next request the
    // type is known and the answer is wrong, which gives the other code.
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, change("NO_SUCH", "biscuit-owl-1"))), "400_INVALID_QUESTION");
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, change("FIRST_CAR", "wrong"))), "400_INVALID_SECURITY_ANSWER");
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, R"({"question":{"type":"FIRST_CAR","answer":null}})")),
              "400_BAD_REQUEST");
    // The account has a question: a change without its current answer is refused.
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, R"({"question":{"type":"FIRST_CAR","answer":"new-answer"}})")),
              "400_CURRENT_ANSWER_REQUIRED");
    // None of the four refusals may have changed the question, which the next step relies on by
    // naming FIRST_PET as the current one.
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["security"]["question"]["type"], "FIRST_PET");

    answer("PUT", security(), 200, change("FIRST_CAR", "biscuit-owl-1"));
    auto question = answer("GET", profile("SUB-100000001-01"), 200)["security"]["question"];
    EXPECT_EQ(question["type"], "FIRST_CAR");
    // The request sent only the type; the wording of the question is filled in by the server.
    EXPECT_EQ(question["content"], "What was the make of your first car?");
    EXPECT_EQ(question["answer"], "new-answer");
    // The old answer no longer proves the user.
    EXPECT_EQ(errorCodeOf(answer("PUT", security(), 400, change("FIRST_SCHOOL", "biscuit-owl-1"))),
              "400_INVALID_SECURITY_ANSWER");
}

// An account without a question takes its first one without a current answer.
TEST_F(SecurityRoutes, AFirstQuestionNeedsNoCurrentAnswer) {
    // Removes the question from the stored document, as the requirement for a current answer
    // depends on there being one. The same kind of body, a type and an answer alone, is refused
    // with 400 in the test above.
    server().documents().update("100000001", "security", [](json& document) { document["question"] = nullptr; });
    answer("PUT", security(), 200, R"({"question":{"type":"BIRTH_CITY","answer":"first-answer"}})");
    EXPECT_EQ(answer("GET", profile("SUB-100000001-01"), 200)["security"]["question"]["type"], "BIRTH_CITY");
}

} // namespace security_routes_tests
} // namespace sandboxtest
