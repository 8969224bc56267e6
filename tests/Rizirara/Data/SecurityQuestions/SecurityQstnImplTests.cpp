/*
 * Drives SecurityQstnInteractor against scripted gateway answers and checks what is sent, what is
 * cached and what a change removes. The current question is read from the cached profile, so a
 * test must run loadProfile for the selected line first; the catalogue of questions is fetched and
 * cached separately, per account. PIN and question changes both go out as a PUT to one URL. The
 * helpers start a call, drain the loop and return a record of the callbacks that ran.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "Rizirara/Data/Common/GatewayCache.hpp"
#include "Rizirara/Data/Profile/ProfileCache.hpp"
#include "Rizirara/Domain/Profile/ProfileInteractorImpl.hpp"
#include "Rizirara/Domain/SecurityQuestions/SecurityQstnInteractor.hpp"
#include "tests/Rizirara/support/ProfileFixture.hpp"

namespace rizirara::testing {
namespace security_qstn_impl_tests {

using nlohmann::json;
using veltro::CacheNames;
using veltro::ErrorConstants;

class SecurityQstnTest : public ProfileFixture {
protected:
    std::string questionsURL(const std::string& accountId = "100000001") const {
        return gateway("/api/digital/accounts/" + accountId + "/security/questions");
    }
    std::string securityURL() const { return gateway("/api/digital/accounts/100000001/security"); }

    // Loads and caches the current line's profile.
    void loadProfile(const std::string& line = "SUB-1", const std::string& pin = kPin) {
        // The PIN goes into the scripted body, so a later currentQuestion can tell by its PIN
        // which line's profile answered.
        fake->script(profileURL("100000001", line), Answer::respond(200, profileJSON(line, pin).dump()));
        bool loaded = false;
        ProfileInteractorImpl().getProfileInfo([&](std::shared_ptr<ProfileEntity> p) { loaded = p != nullptr; },
                                               nullptr, nullptr);
        loop->runUntilIdle();
        ASSERT_TRUE(loaded);
    }
    // The loop is not run here: the success block has to run inside the call, which is also why it
    // may capture locals by reference. Null means that no profile is cached for the current line.
    std::shared_ptr<SecurityEntity> currentQuestion() {
        std::shared_ptr<SecurityEntity> result;
        bool called = false;
        SecurityQstnInteractor().getCurrentSecurityQuestion([&](std::shared_ptr<SecurityEntity> s) {
            called = true;
            result = std::move(s);
        });
        EXPECT_TRUE(called);  // before the call returns
        return result;
    }

    // Success and failure share one counter, so 1 with a null error means that success ran exactly
    // once.
    struct Result {
        int calls = 0;
        std::shared_ptr<QuestionListEntity> list;
        std::shared_ptr<ErrorEntity> error;
    };
    Result catalogue() {
        // Both blocks share ownership of the record, so a block that runs late still writes to a
        // living object.
        auto result = std::make_shared<Result>();
        SecurityQstnInteractor().getSecurityQstn(
            [result](std::shared_ptr<QuestionListEntity> l) { ++result->calls; result->list = std::move(l); },
            [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = std::move(e); },
            countingStatusBlock());
        loop->runUntilIdle();
        return *result;
    }
    // Gives submitPin and submitAnswer one recording path. Success carries no value here, so only
    // the null error tells a finished change from a failed one.
    template <typename Call>
    Result change(Call call) {
        auto result = std::make_shared<Result>();
        call(SecurityQstnInteractor(), [result] { ++result->calls; },
             [result](std::shared_ptr<ErrorEntity> e) { ++result->calls; result->error = std::move(e); });
        loop->runUntilIdle();
        return *result;
    }
    Result submitPin(const std::string& current, const std::string& next) {
        return change([&](SecurityQstnInteractor interactor, VoidBlock ok, FailureBlock failed) {
            interactor.submitPin(current, next, ok, failed, countingStatusBlock());
        });
    }
    Result submitAnswer(std::shared_ptr<SecurityQstnsEntity> entity) {
        return change([&](SecurityQstnInteractor interactor, VoidBlock ok, FailureBlock failed) {
            interactor.submitAnswer(entity, ok, failed, countingStatusBlock());
        });
    }
    // The order is new type, new answer, current type, current answer: FIRST_CAR and new-answer-77
    // are sent as type and answer, FIRST_PET and kAnswer as currentQuestionType and currentAnswer.
    static std::shared_ptr<SecurityQstnsEntity> newQuestion() {
        return std::make_shared<SecurityQstnsEntity>(
            SecurityQstnsEntity::Question("FIRST_CAR", "new-answer-77", "FIRST_PET", kAnswer));
    }
};

TEST_F(SecurityQstnTest, CurrentQuestionComesFromTheCurrentLinesCachedProfile) {
    EXPECT_FALSE(currentQuestion());
    loadProfile("SUB-1", "111111");
    auto security = currentQuestion();
    ASSERT_TRUE(security);
    EXPECT_EQ(security->pin, "111111");
    ASSERT_TRUE(security->questionList);
    EXPECT_EQ(security->questionList->answer, kAnswer);

    // Another line: never the first line's PIN.
    useLine("SUB-2");
    EXPECT_FALSE(currentQuestion());
    loadProfile("SUB-2", "222222");
    EXPECT_EQ(currentQuestion()->pin, "222222");

    // An expired entry still answers.
    loop->advance(3600);
    EXPECT_EQ(currentQuestion()->pin, "222222");
    // The two requests are the two loadProfile calls; the five currentQuestion reads sent nothing.
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SecurityQstnTest, TheCatalogueIsCachedPerAccount) {
    fake->script(questionsURL(), Answer::respond(200, R"([{"questionCode":"FIRST_PET","questionContent":"Pet?"}])"));
    auto first = catalogue();
    ASSERT_TRUE(first.list);
    EXPECT_EQ(first.list->questions->at(0).questionCode, "FIRST_PET");
    // The second read leaves the request count and the status block count at 1, so a cached
    // catalogue is delivered without running the status block.
    EXPECT_EQ(catalogue().list->questions->size(), 1u);
    EXPECT_EQ(fake->requestCount(), 1u);
    EXPECT_EQ(statusBlockCalls, 1);

    useAccount("100000004");
    fake->script(questionsURL("100000004"), Answer::respond(200, "[]"));
    // An empty array is a valid catalogue and reaches the success block as an empty list, not as
    // an error.
    EXPECT_TRUE(catalogue().list->questions->empty());
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SecurityQstnTest, AnUndecodableCatalogueFailsAndIsAskedForAgain) {
    // An object where an array is expected does not decode. The answers are given out in order, so
    // the second call succeeds only by asking again.
    fake->script(questionsURL(), {Answer::respond(200, R"({"questionCode":"FIRST_PET"})"), Answer::respond(200, "[]")});
    auto bad = catalogue();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_TRUE(catalogue().list);
    EXPECT_EQ(fake->requestCount(), 2u);
}

TEST_F(SecurityQstnTest, ASuccessfulChangeClearsUsersAndEveryProfileButNotTheCatalogue) {
    // Both kinds of change must clear the same entries, so the second round refills what the first
    // one emptied.
    for (const char* kind : {"pin", "question"}) {
        SCOPED_TRACE(kind);
        fake->script(questionsURL(), Answer::respond(200, "[]"));
        catalogue();
        GatewayCache::saveBody(CacheNames::allUsers, "", "[]");
        useLine("SUB-2");
        loadProfile("SUB-2");
        useLine("SUB-1");
        // SUB-1 is loaded last and stays current during the change; SUB-2's profile shows that
        // clearing reaches beyond the current line.
        loadProfile("SUB-1");
        fake->script(securityURL(), Answer::respond(200, "{}"), "PUT");
        auto result = std::string(kind) == "pin" ? submitPin(kPin, "135790") : submitAnswer(newQuestion());
        EXPECT_EQ(result.calls, 1);
        EXPECT_FALSE(result.error);
        EXPECT_FALSE(currentQuestion());
        // This lookup also accepts expired entries, so false means that the profile was removed
        // and not merely aged.
        EXPECT_FALSE(ProfileCache::loadIncludingExpired("100000001", "SUB-2"));
        EXPECT_FALSE(GatewayCache::load(CacheNames::allUsers, ""));
        EXPECT_TRUE(GatewayCache::load(CacheNames::securityQuestion, "100000001"));
    }
}

TEST_F(SecurityQstnTest, ChangeBodies) {
    fake->script(securityURL(), Answer::respond(200, "{}"), "PUT");
    submitPin("", "");
    auto request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(request->method, "PUT");
    EXPECT_EQ(json::parse(*request->body), (json{{"pin", ""}, {"currentPin", ""}}));

    submitAnswer(newQuestion());
    request = fake->lastRequest();
    ASSERT_TRUE(request && request->body);
    EXPECT_EQ(json::parse(*request->body),
              (json{{"question",
                     {{"type", "FIRST_CAR"}, {"answer", "new-answer-77"}, {"currentQuestionType", "FIRST_PET"},
                      {"currentAnswer", kAnswer}}}}));
    EXPECT_EQ(statusBlockCalls, 2);
}

TEST_F(SecurityQstnTest, ARefusedOrImpossibleChangeKeepsTheCache) {
    captureDebugLog();
    loadProfile();
    GatewayCache::saveBody(CacheNames::allUsers, "", "[]");
    const auto requestsBefore = fake->requestCount();

    // Without a question nothing is sent.
    auto refused = submitAnswer(std::make_shared<SecurityQstnsEntity>(std::nullopt, "1"));
    EXPECT_EQ(refused.calls, 1);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(fake->requestCount(), requestsBefore);
    // loadProfile passes no status block, so this call belongs to the refused change: the status
    // block runs even when nothing is sent.
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_NE(joinedLog().find("Question or Answer did not reach Data Layer"), std::string::npos);

    fake->script(securityURL(), Answer::respond(400, R"({"errors":[{"code":"400_INVALID_PIN","message":"Wrong PIN."}]})"),
                 "PUT");
    auto rejected = submitPin("000000", "135790");
    ASSERT_TRUE(rejected.error);
    EXPECT_EQ(rejected.error->code, "400_INVALID_PIN");
    // Clearing depends on the gateway accepting the change, so after the 400 the profile and the
    // users are still cached.
    EXPECT_TRUE(currentQuestion());
    EXPECT_TRUE(GatewayCache::load(CacheNames::allUsers, ""));
}

TEST_F(SecurityQstnTest, PinsAndAnswersNeverReachTheLog) {
    // Capture starts before the profile is loaded, so lines logged while the PIN and answer come
    // in are searched too.
    captureDebugLog();
    loadProfile();
    fake->script(securityURL(), Answer::respond(200, "{}"), "PUT");
    submitPin(kPin, "135790");
    submitAnswer(newQuestion());
    fake->script(securityURL(), Answer::respond(400, R"({"errors":[{"code":"400","message":"no"}]})"), "PUT");
    submitPin(kPin, "135790");
    // On an empty log the searches below would pass without proving anything.
    ASSERT_FALSE(log.empty());
    const auto all = joinedLog();
    for (const char* secret : {kPin, "135790", kAnswer, "new-answer-77"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }
    expectNoFileHolds(kPin);
    expectNoFileHolds(kAnswer);
}

} // namespace security_qstn_impl_tests
} // namespace rizirara::testing
