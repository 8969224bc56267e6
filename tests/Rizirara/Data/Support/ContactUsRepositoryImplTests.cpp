/*
 * Drives ContactUsInteractor through its real repositories against a scripted network (`fake`),
 * covering call-back reasons, the early-life flag, the current line's phone number and call-back
 * submission. The fixture first puts an account and a current line into shared session state,
 * because the request URLs and the line lookup depend on them. A test then scripts answers by URL,
 * calls the interactor and runs `loop` until idle, which lets the pending callbacks fire.
 * Callbacks record into a shared Result, whose counter shows that a request ended in one outcome
 * and not two.
 */
#include <gtest/gtest.h>

#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Rizirara/Data/Subscribers/SubscriberRepositoryImpl.hpp"
#include "Rizirara/Domain/Support/ContactUs/ContactUsInteractor.hpp"
#include "tests/Rizirara/support/DomainTest.hpp"

namespace rizirara::testing {
namespace contact_us_repository_impl_tests {

using veltro::ErrorConstants;

// An entry is filled as a whole or left blank. The object without a title loses its code "X" too,
// and the one with the numeric code 7 loses its title "t", yet both still take a place in the
// list, so three objects give three entries.
TEST(CallbackReasonsEntity, EveryObjectGivesAnEntry) {
    auto reasons = CallbackReasonsEntity::parse(R"([{"code":"BILL","title":"Billing"},{"code":"X"},{"code":7,"title":"t"}])");
    ASSERT_TRUE(reasons);
    ASSERT_EQ(reasons->callbackReasons.size(), 3u);
    EXPECT_EQ(reasons->callbackReasons[0].id, "BILL");
    EXPECT_EQ(reasons->callbackReasons[0].label, "Billing");
    EXPECT_FALSE(reasons->callbackReasons[1].id || reasons->callbackReasons[1].label);
    EXPECT_FALSE(reasons->callbackReasons[2].id || reasons->callbackReasons[2].label);
    ASSERT_TRUE(CallbackReasonsEntity::parse("[]"));
    EXPECT_TRUE(CallbackReasonsEntity::parse("[]")->callbackReasons.empty());
    // Three different ways to fail the whole parse: an object where a list is expected, a list
    // holding something other than an object, and text that is not JSON.
    for (const char* body : {R"({"code":"a","title":"b"})", "[1]", "nope"}) {
        EXPECT_FALSE(CallbackReasonsEntity::parse(body)) << body;
    }
}

class ContactUsTest : public DomainTest {
protected:
    void SetUp() override {
        DomainTest::SetUp();
        // The account number here is also written into the subscriptions URLs that the tests
        // script, so the two have to change together.
        veltro::SessionRepository::sharedInstance()->setMagAccountData(veltro::AccountData(
            "100000001", std::nullopt, "I", "R", 2, veltro::AccountRoleType::account_owner,
            veltro::AccountRoleType::account_owner, std::nullopt, std::nullopt, std::nullopt, std::nullopt));
        // The scripted line lists put SUB-2 after SUB-1, so code that simply took the first line
        // would give the wrong number.
        SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-2");
    }
    void scriptLines(const std::string& body) {
        fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"), Answer::respond(200, body));
    }
    std::string reasonsURL(const std::string& language) const {
        return std::string(kContent) + "/etc/appcontent.callback.veltro.any." + language + ".json";
    }
    // Success and failure callbacks both raise `calls`, so a value of 1 means exactly one of them
    // ran, once. A field still unset means that its callback has not run.
    struct Result {
        int calls = 0;
        std::optional<bool> flag;
        std::optional<std::string> text;
        std::shared_ptr<CallbackReasonsEntity> reasons;
        std::shared_ptr<ErrorEntity> error;
    };
    // Callbacks copy this pointer when they are made. A test that needs a clean slate therefore
    // clears fields or assigns through the pointer; pointing `result` at a new object would leave
    // earlier callbacks writing to the old one.
    std::shared_ptr<Result> result = std::make_shared<Result>();
    FailureBlock onFailure() { return [r = result](auto e) { ++r->calls; r->error = e; }; }
    void getReasons() {
        // The interactor is a temporary that is destroyed before the loop runs, so whatever is
        // still pending has to finish without it.
        ContactUsInteractor().getReasons([r = result](auto reasons) { ++r->calls; r->reasons = reasons; }, onFailure(),
                                         countingStatusBlock());
        loop->runUntilIdle();
    }
};

constexpr const char* kLines = R"([{"id":"SUB-1","ptn":"9135550101","nickName":"Pat Lee","itemId":"I-1"},{"id":"SUB-2","ptn":"9135550102","nickName":"Sam Roe","itemId":"I-2"}])";

TEST_F(ContactUsTest, ReasonsComeFromTheCacheAndAStaleCopyCoversAFailedDownload) {
    // The two answers are used in order: the first download succeeds and the next one fails.
    fake->script(reasonsURL("en_us"), {Answer::respond(200, R"([{"code":"B","title":"Billing"}])"), Answer::respond(503, "")});
    getReasons();
    ASSERT_TRUE(result->reasons);
    getReasons();
    // The second read falls within the lifetime of the kept copy, so it sends no request and does
    // not run the status block; both counts stay where the first read left them.
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    // One step past the lifetime makes the copy stale. The third read goes out, meets the 503 and
    // falls back to that stale copy without reporting an error.
    loop->advance(kContentLifetime + 1);
    // Without this reset the reasons from the earlier reads would satisfy the checks below even if
    // the third read delivered nothing.
    result->reasons.reset();
    getReasons();
    EXPECT_EQ(fake->requestCount(), 2u);
    ASSERT_TRUE(result->reasons);
    EXPECT_EQ(result->reasons->callbackReasons.at(0).label, "Billing");
    EXPECT_FALSE(result->error);
}

// The reasons come in the device's language, and each language keeps its own copy.
TEST_F(ContactUsTest, ReasonsAreAskedForAndKeptInTheDeviceLanguage) {
    fake->script(reasonsURL("en_us"), Answer::respond(200, R"([{"code":"B","title":"Billing"}])"));
    fake->script(reasonsURL("es_us"), Answer::respond(200, R"([{"code":"B","title":"Facturación"}])"));
    struct Step {
        bool spanish;
        std::string label;
        std::size_t requests;  // so far: the second Spanish read is the copy kept for es_us
        const char* language;  // of the last request
    };
    // The third step goes back to Spanish: the count stays at 2 and the last URL is still the
    // English one, because nothing new was sent. A single copy shared by both languages would
    // already fail at the second step, with a count of 1 and the Spanish label.
    for (const Step& step : {Step{true, "Facturación", 1, "es_us"}, Step{false, "Billing", 2, "en_us"},
                             Step{true, "Facturación", 2, "en_us"}}) {
        speakSpanish(step.spanish);
        result->reasons.reset();
        getReasons();
        ASSERT_TRUE(result->reasons) << step.label;
        EXPECT_EQ(result->reasons->callbackReasons.at(0).label, step.label);
        EXPECT_EQ(fake->requestCount(), step.requests) << step.label;
        EXPECT_EQ(fake->lastRequest()->url, reasonsURL(step.language)) << step.label;
    }
}

TEST_F(ContactUsTest, AnUnreadableReasonsAnswerFailsAndIsAskedForAgain) {
    // The first body is valid JSON but an object and not a list, so it fails as an entity although
    // the status is 200.
    fake->script(reasonsURL("en_us"), {Answer::respond(200, R"({"code":"B"})"), Answer::respond(500, "")});
    getReasons();
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_INTERNAL);
    getReasons();
    // Had the unreadable answer been kept, the second read would have been served from the cache
    // and the count would still be 1.
    EXPECT_EQ(fake->requestCount(), 2u);
    EXPECT_EQ(result->calls, 2);
}

// An unreadable answer takes nothing away: the reasons read before still cover
// it, and a failed download after it.
TEST_F(ContactUsTest, AnUnreadableReasonsAnswerLeavesTheReadableCopy) {
    fake->script(reasonsURL("en_us"), {Answer::respond(200, R"([{"code":"B","title":"Billing"}])"),
                                       Answer::respond(200, R"({"code":"B"})"), Answer::respond(503, "")});
    getReasons();
    ASSERT_TRUE(result->reasons);
    for (int download = 2; download <= 3; ++download) {
        // Each pass has to outlive the kept copy, or no download would happen. Download 2 gets the
        // unreadable object and download 3 the 503; the latter can still fall back to "Billing"
        // only if download 2 did not replace the copy.
        loop->advance(kContentLifetime + 1);
        result->reasons.reset();
        getReasons();
        EXPECT_EQ(fake->requestCount(), static_cast<std::size_t>(download));
        ASSERT_TRUE(result->reasons) << "download " << download;
        EXPECT_EQ(result->reasons->callbackReasons.at(0).label, "Billing");
        EXPECT_FALSE(result->error);
    }
}

TEST_F(ContactUsTest, TheEarlyLifeFlagIsReadFromTheFirstUserOnly) {
    // Each row expects either a flag or an error and leaves the other empty, which also checks
    // that the wrong callback stayed silent.
    struct Case {
        const char* body;
        std::optional<bool> flag;
        std::optional<ErrorConstants> error;
    };
    // The kind of error tells where reading stopped. A proper list of objects whose first user has
    // no boolean flag, or which has no user at all, gives error_INTERNAL; a body of the wrong
    // shape gives error_PARSER.
    const Case cases[] = {
        {R"([{"earlyLifeUser":true},{"earlyLifeUser":false}])", true, std::nullopt},
        {R"([{"earlyLifeUser":false}])", false, std::nullopt},
        {R"([{"earlyLifeUser":"true"}])", std::nullopt, ErrorConstants::error_INTERNAL},
        {R"([{}])", std::nullopt, ErrorConstants::error_INTERNAL},
        {R"([])", std::nullopt, ErrorConstants::error_INTERNAL},
        {R"({"earlyLifeUser":true})", std::nullopt, ErrorConstants::error_PARSER},
        // A list that holds anything but user objects is no users answer.
        {R"([{"earlyLifeUser":true},5])", std::nullopt, ErrorConstants::error_PARSER},
    };
    for (const auto& c : cases) {
        fake->script(gateway("/api/digital/usr/users"), Answer::respond(200, c.body));
        // A new Result for each row keeps the flag or error of one row from passing as the answer
        // of the next.
        auto r = std::make_shared<Result>();
        ContactUsInteractor().isEarlyLifeUser([r](bool v) { ++r->calls; r->flag = v; },
                                              [r](auto e) { ++r->calls; r->error = e; }, countingStatusBlock());
        loop->runUntilIdle();
        EXPECT_EQ(r->calls, 1) << c.body;
        EXPECT_EQ(r->flag, c.flag) << c.body;
        // Reduces the error to its constant, so that a row without an error compares equal to an
        // empty optional.
        EXPECT_EQ(r->error ? std::optional(r->error->errorConstant) : std::nullopt, c.error) << c.body;
    }
    // The status block runs once per row, the failing rows included.
    EXPECT_EQ(statusBlockCalls, static_cast<int>(std::size(cases)));
}

TEST_F(ContactUsTest, ThePhoneNumberOfTheCurrentLineIsAnsweredOnce) {
    // A list that names the current line twice still gives one answer, the first.
    scriptLines(R"([{"id":"SUB-1","ptn":"9135550101","nickName":"Pat Lee","itemId":"I-1"},)"
                R"({"id":"SUB-2","ptn":"9135550102","nickName":"Sam Roe","itemId":"I-2"},)"
                R"({"id":"SUB-2","ptn":"9135550199","nickName":"Sam Roe","itemId":"I-3"}])");
    ContactUsInteractor().getPTN([r = result](std::string ptn) { ++r->calls; r->text = ptn; }, onFailure(),
                                 countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(result->text, "9135550102");
    EXPECT_EQ(result->calls, 1);

    // SUB-9 is not in the list, so the lookup ends in the failure callback and the count goes from
    // 1 to 2. The text from the first call is still set, which is why the error is what gets
    // checked.
    SubscriberRepositoryImpl().setCurrentSubscriberId("SUB-9");
    ContactUsInteractor().getPTN([r = result](std::string ptn) { ++r->calls; r->text = ptn; }, onFailure(),
                                 countingStatusBlock());
    loop->runUntilIdle();
    EXPECT_EQ(result->calls, 2);
    ASSERT_TRUE(result->error);
    EXPECT_EQ(result->error->errorConstant, ErrorConstants::error_INTERNAL);
}

TEST_F(ContactUsTest, TheCallBackRequestCarriesTheLineAndTheCustomersName) {
    captureDebugLog();
    scriptLines(kLines);
    const std::string callback = gateway("/api/digital/v1/clicktoCallback/callback/");
    // A prefix is scripted because the URL ends in the phone number, which differs between the two
    // submissions.
    fake->scriptPrefix(callback, Answer::respond(202, "ignored"));
    // Submits, lets the loop finish and returns the inner object of the body. The lines are read
    // before the call-back goes out, so the last request is the POST.
    auto send = [this](const std::string& ptn, std::optional<std::string> number) {
        ContactUsInteractor().submitCallback(ptn, "Billing", number, [r = result](bool v) { ++r->calls; r->flag = v; },
                                             onFailure(), countingStatusBlock());
        loop->runUntilIdle();
        auto request = fake->lastRequest();
        EXPECT_EQ(request->url, gateway("/api/digital/v1/clicktoCallback/callback/" + ptn));
        EXPECT_EQ(request->method, "POST");
        EXPECT_EQ(platform::headerValue(request->headers, "Location"), "uniqueLocationInfo");
        return nlohmann::json::parse(*request->body)["clickToCallBack"];
    };
    // With no number given, the call-back number falls back to the line's own. The name belongs to
    // the line passed in (SUB-1, "Pat Lee") and not to the current line SUB-2, whose name is "Sam
    // Roe".
    auto body = send("9135550101", std::nullopt);
    EXPECT_EQ(result->flag, true);
    EXPECT_EQ(body["customerName"], "Pat Lee");
    EXPECT_EQ(body["callbackNumber"], "9135550101");
    EXPECT_EQ(body["banPtn"], "9135550101");
    EXPECT_EQ(body["intent"], "Billing");
    EXPECT_EQ(body["isAuthenticated"], true);
    EXPECT_EQ(body["callbackType"], "I");
    EXPECT_EQ(body["brand"], "Veltro");
    EXPECT_EQ(body["location"], "uniqueLocationInfo");
    EXPECT_EQ(body["sessionId"], "QRT4419026635128Z");

    // This number is on none of the scripted lines, so the name becomes empty and the log says so.
    // An empty call-back number is sent as it is; the fallback applies to a missing one.
    body = send("9135550199", std::string());
    EXPECT_EQ(body["customerName"], "");
    EXPECT_EQ(body["callbackNumber"], "");
    EXPECT_EQ(body["banPtn"], "9135550199");
    EXPECT_NE(joinedLog().find("Name Not Found Will be Defaulted to Empty String"), std::string::npos);
}

// The customer's name only fills the request: lines that cannot be read still
// let the call-back go, and the call-back's own refusal is told as a failure.
TEST_F(ContactUsTest, TheCallBackGoesWithoutANameAndItsRefusalIsAFailure) {
    captureDebugLog();
    fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"),
                 Answer::respond(503, R"({"errors":[{"code":"503-X"}]})"));
    const std::string callback = gateway("/api/digital/v1/clicktoCallback/callback/9135550101");
    // The first submission is accepted and the second refused, while the line list fails with a
    // 503.
    fake->script(callback, std::vector<Answer>{Answer::respond(202, "ignored"), Answer::respond(500, "")});
    auto submit = [this] {
        ContactUsInteractor().submitCallback("9135550101", "Billing", std::nullopt,
                                             [r = result](bool v) { ++r->calls; r->flag = v; }, onFailure(),
                                             countingStatusBlock());
        loop->runUntilIdle();
    };
    submit();
    // The failed line read does not reach the caller: one callback ran, and it was the success
    // one.
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(result->flag, true);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(request->url, callback);
    EXPECT_EQ(nlohmann::json::parse(*request->body)["clickToCallBack"]["customerName"], "");
    EXPECT_NE(joinedLog().find("Name Not Found Will be Defaulted to Empty String"), std::string::npos);

    *result = {};
    // The Result was cleared in place just before, so the flag of the accepted submission cannot
    // hide that this one reported failure alone.
    submit();
    EXPECT_EQ(result->calls, 1);
    EXPECT_FALSE(result->flag);
    EXPECT_TRUE(result->error);
}

// A call-back is a change: a person who leaves the screen (or whose screen
// loads anew) while the account's lines are read for the customer's name
// still has it sent with the name.
TEST_F(ContactUsTest, TheLineReadOfACallBackRunsOnWhenTheScreenStopsWaiting) {
    // The answer is held back so that the line read is still under way when the screen stops
    // waiting.
    fake->script(gateway("/api/digital/sub/accounts/100000001/subscriptions"),
                 Answer::hold(Answer::respond(200, kLines)));
    fake->scriptPrefix(gateway("/api/digital/v1/clicktoCallback/callback/"), Answer::respond(202, "ignored"));
    screenStopsWaitingDuring([this](const auto&) {
        ContactUsInteractor().submitCallback("9135550101", "Billing", std::nullopt,
                                             [r = result](bool v) { ++r->calls; r->flag = v; }, onFailure(),
                                             countingStatusBlock());
    });
    // Neither the line read nor the POST was cancelled. The name checked at the end proves that
    // the held list was really used, since a failed read would have sent an empty name.
    EXPECT_TRUE(fake->cancelledTasks().empty());
    EXPECT_EQ(result->calls, 1);
    EXPECT_EQ(result->flag, true);
    auto request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(request->method, "POST");
    EXPECT_EQ(nlohmann::json::parse(*request->body)["clickToCallBack"]["customerName"], std::string("Pat Lee"));
}

} // namespace contact_us_repository_impl_tests
} // namespace rizirara::testing
