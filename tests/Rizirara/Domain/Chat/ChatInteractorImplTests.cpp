/*
 * Exercises the chat interactor through short-lived instances that all work on one shared session.
 * Most tests engage a chat, poll until an agent is assigned and then send form answers, since an
 * answer goes nowhere before a session is live. The rest cover masking, the transcript spec, card
 * tokens and what the log may hold.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Chat/Entities/ChatConstants.hpp"
#include "tests/Rizirara/support/ChatTest.hpp"

namespace rizirara::testing {
namespace chat_interactor_impl_tests {

// Whether the log holds the value as a value of its own: a short code such as
// "737" may well occur inside a generated id or a time and say nothing.
bool holdsValue(const std::string& log, const std::string& value) {
    // The cast is needed because isalnum is undefined for negative values, which a plain char can
    // have.
    const auto isPart = [](char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0; };
    // The search goes on after a match that is only part of a longer word, since a later one may
    // stand alone. For "737", the text "a7371" does not count but "[737]" does.
    for (auto at = log.find(value); at != std::string::npos; at = log.find(value, at + 1)) {
        const bool startsAlone = at == 0 || !isPart(log[at - 1]);
        const auto end = at + value.size();
        const bool endsAlone = end == log.size() || !isPart(log[end]);
        if (startsAlone && endsAlone) return true;
    }
    return false;
}

using nlohmann::json;

using ChatInteractorTest = ChatTest;

// Each line uses a new instance, so a value can only be read back if it lives in the shared
// session. Ending the chat must clear the engagement id for all of them.
TEST_F(ChatInteractorTest, EveryInstanceSeesTheOneSession) {
    ChatInteractorImpl().setCustomer("Amy");
    ChatInteractorImpl().setCustomerEmail("amy@example.com");
    EXPECT_EQ(ChatInteractorImpl().getCustomerName(), "Amy");
    EXPECT_EQ(ChatInteractorImpl().getCustomerEmail(), "amy@example.com");
    EXPECT_FALSE(ChatInteractorImpl().engagementId());
    ASSERT_TRUE(engage(engagementAnswer()).value);
    EXPECT_EQ(ChatInteractorImpl().engagementId(), "ENG-1");
    EXPECT_EQ(ChatInteractorImpl().currentChatStatus(), ChatStatus::queued);
    ChatInteractorImpl().killChatSession();
    EXPECT_FALSE(ChatInteractorImpl().engagementId());
}

TEST_F(ChatInteractorTest, FormAnswersNeedALiveSession) {
    int calls = 0;
    // Both callbacks raise the same counter, so 0 means that neither ran and 1 that exactly one
    // did.
    auto answer = [&calls] {
        ChatInteractorImpl().dataPassToAgent(json{{"data", "Yes"}}, [&calls] { ++calls; },
                                             [&calls](auto) { ++calls; });
    };
    answer();
    loop->runUntilIdle();
    // Without a live session the answer is dropped silently: no request goes out and not even the
    // failure callback is called.
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);

    ASSERT_TRUE(engage(engagementAnswer()).value);
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    // The poll reports agent AG-1 as assigned, and the form answer that follows is expected at the
    // agent's address.
    poll(messages({{"state", "assigned"}, {"agentID", "AG-1"}}));
    fake->scriptPrefix(agentDataPassURL(), Answer::respond(200, "{}"));
    answer();
    loop->runUntilIdle();
    EXPECT_EQ(sentTo(agentDataPassURL()).size(), 1u);
    EXPECT_EQ(calls, 1);
}

TEST_F(ChatInteractorTest, MaskingWrapsTheWholeValue) {
    ChatInteractorImpl chat;
    EXPECT_EQ(chat.maskDataPass("1234"), "((masked{[1234]}masked))");
    // The wrapper adds ten characters on each side, so a value of 4 gives 24 and an empty one
    // gives 20. A number is written without quotes, as "[42]".
    EXPECT_EQ(chat.maskDataPass("1234").size(), 24u);
    EXPECT_EQ(chat.maskDataPass("").size(), 20u);
    EXPECT_EQ(chat.maskDataPass(42), "((masked{[42]}masked))");
}

TEST_F(ChatInteractorTest, TheTranscriptSpecFollowsQAMode) {
    // The mode is a flag on a shared object, so it outlives each interactor. The test leaves it
    // false.
    veltro::VeltroCommon::shared()->setIsQAMode(true);
    EXPECT_EQ(ChatInteractorImpl().getemailSpecID(), "200010");
    veltro::VeltroCommon::shared()->setIsQAMode(false);
    EXPECT_EQ(ChatInteractorImpl().getemailSpecID(), "4");
}

// A card typed into a chat form can be turned into the tokenizer's token; the
// chat session is neither asked nor changed.
TEST_F(ChatInteractorTest, ACardsTokenComesFromTheTokenizer) {
    const std::string tokenizer = gateway("/api/tokenizer/ephtokTokenizer/Tokenizer/v1/tokens");
    // The three answers are used up in order, one for each call of token() below: a token, a
    // server error and a body without a token.
    fake->script(tokenizer, {Answer::respond(200, json{{"token", "tok-4111"}, {"ttl", 300}}.dump()),
                             Answer::respond(503, R"({"errors":[{"code":"TOK-503","message":"Busy"}]})"),
                             Answer::respond(200, R"({"ttl":300})")});
    // The outcome is shared because the callbacks run later, inside the loop. Once the loop is
    // idle a copy is returned, so the three results stay separate.
    auto token = [this] {
        auto outcome = std::make_shared<Outcome<std::string>>();
        ChatInteractorImpl().getEphemeralTokenForChat(
            "4111111111111111", [outcome](std::string value) { ++outcome->calls; outcome->value = std::move(value); },
            [outcome](auto error) { ++outcome->calls; outcome->error = std::move(error); });
        loop->runUntilIdle();
        return *outcome;
    };
    auto issued = token();
    EXPECT_EQ(issued.calls, 1);
    EXPECT_EQ(issued.value, "tok-4111");
    ASSERT_TRUE(fake->lastRequest()->body);
    EXPECT_NE(fake->lastRequest()->body->find("4111111111111111"), std::string::npos);

    auto busy = token();
    ASSERT_TRUE(busy.error);
    EXPECT_EQ(busy.error->code, "TOK-503");
    // A 200 answer that lacks the token must end as a parser error, reported once, and not as an
    // empty token.
    auto unreadable = token();
    EXPECT_EQ(unreadable.calls, 1);
    ASSERT_TRUE(unreadable.error);
    EXPECT_EQ(unreadable.error->errorConstant, veltro::ErrorConstants::error_PARSER);
    EXPECT_FALSE(session()->isChatSessionAlive());
    EXPECT_EQ(session()->accessToken(), "");
}

TEST_F(ChatInteractorTest, SecretsOfTheChatNeverReachTheLog) {
    // Capturing has to start before the chat is engaged, because the access token arrives with the
    // engagement answer.
    captureDebugLog();
    ASSERT_TRUE(engage(engagementAnswer({{"nuance_access_token", "bearer-secret-77"}})).value);
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    poll(messages({{"state", "assigned"}, {"agentID", "AG-1"}}));
    fake->scriptPrefix(agentDataPassURL(), Answer::respond(200, "{}"));
    ChatInteractorImpl chat;
    const json card = {{ChatConstants::FormKeys::FORM_ID, "2100"},
                       {ChatConstants::FormKeys::CARD_NUMBER, chat.maskDataPass("4111111111111111")},
                       {ChatConstants::FormKeys::EXP_DATE, chat.maskDataPass("11/2031")},
                       {ChatConstants::FormKeys::SECURITY_CODE, chat.maskDataPass("737")},
                       {ChatConstants::FormKeys::ZIP_CODE, "60601"}};
    chat.dataPassToAgent(card, nullptr, nullptr);
    chat.dataPassToAgent(json{{ChatConstants::FormKeys::FORM_ID, "2084"},
                              {ChatConstants::FormKeys::EXP_DATE, chat.maskDataPass("12/2029")}},
                         nullptr, nullptr);
    chat.dataPassToAgent(json{{ChatConstants::FormKeys::FORM_ID, "2158"},
                              {ChatConstants::FormKeys::PIN, chat.maskDataPass("9876")}},
                         nullptr, nullptr);
    loop->runUntilIdle();
    // All three forms must really have been sent, or the search of the log would prove nothing.
    ASSERT_EQ(sentTo(agentDataPassURL()).size(), 3u);
    // The agent gets the values whole.
    EXPECT_NE(sentTo(agentDataPassURL())[0].body->find("4111111111111111"), std::string::npos);

    const std::string all = joinedLog();
    // Guards against an empty capture, in which no secret could be found either.
    EXPECT_NE(all.find("HTTP Request"), std::string::npos);
    // Dates are also looked for in percent-encoded form, where "/" becomes "%2F", since a logged
    // form body would carry them that way.
    for (const char* secret : {"4111111111111111", "11/2031", "11%2F2031", "737", "12/2029", "12%2F2029", "9876",
                               "bearer-secret-77"}) {
        EXPECT_FALSE(holdsValue(all, secret)) << secret << " in " << all;
    }
}

} // namespace chat_interactor_impl_tests
} // namespace rizirara::testing
