/*
 * Plays whole chats through the interactors, without screens, and compares what the app reports
 * with what the Sandbox's chat service recorded. The fixture's engage() opens a chat, poll()
 * fetches the next scripted event and kept() reads the service's record of the engagement. The
 * interactors are mostly built as temporaries, so the chat session they share outlives the objects
 * and has to be killed after a test. Calls with an outcome are waited for directly; what the app
 * sends on its own, such as the data pass, is awaited by watching kept().
 */
#include "tests/EndToEnd/DeviceSessionEndToEnd.hpp"

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Rizirara/Domain/Chat/ChatInteractorImpl.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatEngagementEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/ChatReasonsContentEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EligibleEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/EmailTranscriptEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/MessageEntity.hpp"
#include "Rizirara/Domain/Chat/Entities/SendMessageRequestEntity.hpp"
#include "Rizirara/Domain/Chat/PostChat/PostChatInteractorImpl.hpp"
#include "Rizirara/Domain/Login/AuthenticationInteractorImpl.hpp"

namespace veltro::testing {
namespace chat_tests {

using nlohmann::json;
using rizirara::ChatInteractorImpl;
using rizirara::ChatStatus;

// The live chat of account 100000001 against the Sandbox playing the gateway,
// the chat service and the content server.
class Chat : public DeviceSessionEndToEnd {
protected:
    void TearDown() override {
        // The session isn't tied to one interactor object, so it is ended here, while the fixture
        // underneath is still up; otherwise a chat left open by one test could reach the next.
        ChatInteractorImpl().killChatSession();
        DeviceSessionEndToEnd::TearDown();
    }

    std::shared_ptr<rizirara::ChatEngagementEntity> engage() {
        Outcome<std::shared_ptr<rizirara::ChatEngagementEntity>> engagement;
        ChatInteractorImpl().makeChatEngagementRequest("5555550100", "BILL", "My bill", engagement.receive(),
                                                       engagement.fail(), nullptr);
        waitFor(engagement);
        // A failed request is recorded without stopping the test, and the caller gets null. That
        // is why callers wrap engage() in ASSERT_TRUE.
        EXPECT_TRUE(engagement.value) << engagement.code();
        return engagement.value.value_or(nullptr);
    }

    std::shared_ptr<rizirara::MessageEntity> poll() {
        Outcome<std::shared_ptr<rizirara::MessageEntity>> polled;
        ChatInteractorImpl().getMessage(polled.receive(), polled.fail());
        waitFor(polled);
        // Checks that the call succeeded, not that it brought a message: the pointer inside may
        // still be null, so callers test it before use.
        EXPECT_TRUE(polled.value) << polled.code();
        return polled.value.value_or(nullptr);
    }

    // What the chat service kept of the session's engagement (or of `id`).
    json kept(std::optional<std::string> id = std::nullopt) {
        auto all = sandbox_->documents().get("chat-service", "engagements");
        if (!id) id = ChatInteractorImpl().engagementId();
        // Returns a copy, so each call shows the record as it is at that moment. With no
        // engagement, or an id the service doesn't know, the result is a null value; looking up a
        // key in it gives null again, of size 0, so a wait on a count simply goes on.
        return all && id && all->contains(*id) ? (*all)[*id] : json();
    }
};

TEST_F(Chat, AWholeChatFromEligibilityToTheEnd) {
    Outcome<std::shared_ptr<rizirara::EligibleEntity>> eligible;
    ChatInteractorImpl().isEligible(eligible.receive(), eligible.fail(), nullptr);
    waitFor(eligible);
    // Two checks in one: the first asks whether an answer came, the second whether the pointer in
    // it is set. Both must hold before the entity is read.
    ASSERT_TRUE(eligible.value && *eligible.value) << eligible.code();
    EXPECT_TRUE((*eligible.value)->isChatEligible);

    Outcome<std::shared_ptr<rizirara::ChatReasonsContentEntity>> reasons;
    ChatInteractorImpl().getChatReasons(reasons.receive(), reasons.fail(), nullptr);
    waitFor(reasons);
    ASSERT_TRUE(reasons.value && *reasons.value) << reasons.code();

    ChatInteractorImpl().setCustomer("Pat Lee");
    auto engagement = engage();
    ASSERT_TRUE(engagement);
    EXPECT_TRUE(ChatInteractorImpl().isChatSessionAlive());
    EXPECT_EQ(ChatInteractorImpl().currentChatStatus(), ChatStatus::queued);

    // One scripted event per poll: queued, then the agent joins and learns how
    // the customer is known (the data pass), is typing, and writes.
    std::vector<std::string> lines;
    // Messages without text leave no line, so a typing notice can be polled without showing up in
    // the list. The sender is put in front even when it is empty, which is why the queue notice is
    // expected as ": You are next in line.".
    auto collect = [&](const std::shared_ptr<rizirara::MessageEntity>& message) {
        if (message && !message->messageText.empty()) lines.push_back(message->from + ": " + message->messageText);
    };
    collect(poll());
    collect(poll());
    EXPECT_EQ(ChatInteractorImpl().currentChatStatus(), ChatStatus::active);
    // The data pass is set off by the agent's joining, and the test holds no outcome for it, so
    // the service's record is watched until it arrives.
    waitFor([&] { return kept()["dataPasses"].size() == 1; });
    EXPECT_EQ(kept()["dataPasses"][0]["agentId"], "AGENT-7");
    EXPECT_EQ(kept()["dataPasses"][0]["authType"], "DEVICE");
    EXPECT_EQ(kept()["dataPasses"][0]["deviceIdentifiedBAN"], "100000001");
    EXPECT_EQ(ChatInteractorImpl().agentCid(), "12345678");
    // The typing notice and the agent's greeting: two polls, but one new line. After four polls
    // the list holds three lines.
    collect(poll());
    collect(poll());

    Outcome<> said;
    // The plus sign is part of the check: query decoding can turn it into a space, and the record
    // is compared with the exact text at the end.
    ChatInteractorImpl().sendMessageToAgent(std::make_shared<rizirara::SendMessageRequestEntity>("It doubled+1"),
                                            said.succeed(), said.fail());
    waitFor(said);
    ASSERT_TRUE(said.value) << said.code();

    // The agent's two forms, one written as markup, one as JSON; each waits
    // for its answer.
    auto markup = poll();
    ASSERT_TRUE(markup);
    EXPECT_TRUE(markup->isStaticForm());
    ChatInteractorImpl chat;
    Outcome<> answered;
    // The ZIP code is masked by the caller before it is sent; dataPassToAgent() gets it ready
    // wrapped. 90210 is therefore kept as ((masked{[90210]}masked)), while the plain "yes" of the
    // second form is kept as it is.
    chat.dataPassToAgent({{"Form_ID", "2085"}, {"zip", chat.maskDataPass("90210")}}, answered.succeed(),
                         answered.fail());
    waitFor(answered);
    ASSERT_TRUE(answered.value) << answered.code();
    auto dynamic = poll();
    ASSERT_TRUE(dynamic);
    EXPECT_FALSE(dynamic->isStaticForm());
    Outcome<> chose;
    chat.dataPassToAgent({{"Form_ID", "31"}, {"data", "yes"}}, chose.succeed(), chose.fail());
    waitFor(chose);
    ASSERT_TRUE(chose.value) << chose.code();

    collect(poll());  // transfer
    // The transfer brings the last two of the five lines, now under the name Bo, so the sender has
    // to follow the change of agent.
    collect(poll());
    EXPECT_EQ(lines, (std::vector<std::string>{": You are next in line.", "Ann: Ann has joined the chat.",
                                               "Ann: Hi, I am Ann. How can I help?", "Bo: Bo from billing joins the chat.",
                                               "Bo: Thanks, your bill is fixed."}));

    // emailTranscript() is given just the address, so the customer, the engagement and the site
    // have to be set beforehand. This also has to happen while the chat is open, because
    // engagementId() is dereferenced here.
    ChatInteractorImpl().setEmailtranscript(std::make_shared<rizirara::EmailTranscriptEntity>(
        engagement->customerID.value_or(""), "Pat Lee", *ChatInteractorImpl().engagementId(), "",
        engagement->siteID.value_or(""), ChatInteractorImpl().getemailSpecID(), engagement->nuance_access_token.value_or("")));
    Outcome<> mailed;
    rizirara::PostChatInteractorImpl().emailTranscript("pat+chat@example.com", mailed.succeed(), mailed.fail());
    waitFor(mailed);
    ASSERT_TRUE(mailed.value) << mailed.code();

    Outcome<> ended;
    ChatInteractorImpl().endChat(ended.succeed(), ended.fail());
    waitFor(ended);
    ASSERT_TRUE(ended.value) << ended.code();

    // Read once, after the end of the chat was confirmed, so the checks below look at one and the
    // same state. The counts are asserted before the entries are indexed.
    const json record = kept();
    EXPECT_EQ(record["request"]["businessRuleID"], "70010");
    EXPECT_EQ(record["request"]["reasonCode"], "BILL");
    EXPECT_EQ(record["request"]["initialMessage"], "My bill");
    EXPECT_EQ(record["lines"], json::array({"It doubled+1"}));
    ASSERT_EQ(record["forms"].size(), 2u);
    EXPECT_EQ(record["forms"][0]["zip"], "((masked{[90210]}masked))");
    EXPECT_EQ(record["forms"][1]["data"], "yes");
    ASSERT_EQ(record["transcripts"].size(), 1u);
    EXPECT_EQ(record["transcripts"][0]["emailAddress"], "pat+chat@example.com");
    EXPECT_EQ(record["transcripts"][0]["customerName"], "Pat Lee");
    EXPECT_EQ(record["transcripts"][0]["siteID"], "SITE-VLT-1");
    EXPECT_EQ(record["endedByCustomer"], true);
}

// Every line reaches the agent as it was typed, whatever it holds: each
// printable character, the ones an address gives a meaning to, an emoji and
// right-to-left text. The line travels in the request's query, through the
// Sandbox's own HTTP server, which refuses an address holding a second "?".
TEST_F(Chat, EveryLineReachesTheAgentAsTyped) {
    std::string printable;
    // Runs from the space (32) to the tilde (126), 95 characters in all. The counter ends at 127,
    // which still fits a signed char, so the loop stops.
    for (char c = ' '; c <= '~'; ++c) printable += c;
    // The single characters show which one breaks if a line is altered. "%3F%zz+%2B" mixes valid
    // escapes with an invalid one: decoded once too often, its %3F would become a question mark
    // and the comparison would fail.
    const std::vector<std::string> typed{printable,
                                         "Is it working? I hope so",
                                         "Not delivered: https://www.veltro.example/help?topic=bill&lang=en#top",
                                         "?", "&", "#", "+", "%", "/", "=", "%3F%zz+%2B",
                                         "a=b&c=d", "1 + 1 = 2",
                                         "\xF0\x9F\x98\x8A thanks",
                                         "\xD9\x85\xD8\xB1\xD8\xAD\xD8\xA8\xD8\xA7 \xD8\x9F",
                                         "\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D?"};
    ASSERT_TRUE(engage());
    // The first poll brings the queue notice, the second the agent; the lines are sent after that.
    poll();
    poll();  // the agent joins
    for (const auto& line : typed) {
        Outcome<> said;
        ChatInteractorImpl().sendMessageToAgent(std::make_shared<rizirara::SendMessageRequestEntity>(line),
                                                said.succeed(), said.fail());
        waitFor(said);
        // Not fatal, so one refused line is reported with its text and the others are still tried.
        EXPECT_TRUE(said.value) << line << ": " << said.code();
    }
    // Compares the whole list, so a lost, doubled or reordered line fails as well as an altered
    // one.
    EXPECT_EQ(kept()["lines"], json(typed));
    // A form's answer holding them comes as given too.
    Outcome<> answered;
    ChatInteractorImpl().dataPassToAgent({{"Form_ID", "2086"}, {"Device_Name", printable}}, answered.succeed(),
                                         answered.fail());
    waitFor(answered);
    ASSERT_TRUE(answered.value) << answered.code();
    // The whole record is compared, so an added or missing key would fail too. The name goes in
    // unmasked and must come back unmasked.
    EXPECT_EQ(kept()["forms"].back(), (json{{"Form_ID", "2086"}, {"Device_Name", printable}}));
}

TEST_F(Chat, SignOutSendsTheDataPass) {
    Outcome<std::string> login;
    // The success callback ignores what the login yields and just counts the call, so the outcome
    // holds no value. Success is therefore judged by the absence of an error.
    rizirara::AuthenticationInteractorImpl().login(
        "owner1", "test-owner1-pass", [&login](auto) { ++login.calls; }, login.fail(), nullptr);
    waitFor(login);
    ASSERT_FALSE(login.error) << login.code();

    ASSERT_TRUE(engage());
    poll();
    poll();  // the agent joins: the first data pass, as the signed-in user
    waitFor([&] { return kept()["dataPasses"].size() == 1; });
    // USER because the sign-in came before the chat; the chat held in the device session above
    // gives DEVICE.
    EXPECT_EQ(kept()["dataPasses"][0]["authType"], "USER");

    // Signing out tells the agent, ends the chat with the service and forgets
    // it: the next person's chat is their own.
    const auto engagement = ChatInteractorImpl().engagementId();
    // The engagement's id is taken before this call, because kept() without an argument asks for
    // the current engagement, and signing out forgets it. The local state is checked right after
    // the return, the service's record only after a wait.
    rizirara::AuthenticationInteractorImpl().logout();
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    EXPECT_EQ(ChatInteractorImpl().getCustomerName(), "");
    // Signing out sends two things, the second data pass and the end of the chat, and the test has
    // no outcome for either. Waiting for both keeps the checks below from reading a half-written
    // record.
    waitFor([&] { return kept(engagement)["dataPasses"].size() == 2 && kept(engagement).value("endedByCustomer", false); });
    // The second pass is already that of the signed-out device, so the order in the record is
    // USER, then DEVICE.
    EXPECT_EQ(kept(engagement)["dataPasses"][1]["authType"], "DEVICE");
    EXPECT_EQ(kept(engagement)["dataPasses"][1]["agentId"], "AGENT-7");
    EXPECT_TRUE(kept(engagement).value("endedByCustomer", false)) << "the chat's end is sent";
}

// A sign-in to another account ends the chat started for the phone's account.
TEST_F(Chat, ASignInToAnotherAccountEndsTheChatOfThePhonesAccount) {
    // A name is set so that the empty name checked after the sign-in shows that it was cleared.
    ChatInteractorImpl().setCustomer("Pat Lee");
    ASSERT_TRUE(engage());
    poll();
    poll();  // the agent joins
    ASSERT_TRUE(ChatInteractorImpl().isChatSessionAlive());
    const auto engagement = ChatInteractorImpl().engagementId();
    Outcome<std::string> login;
    // Started while the chat is open, with the id of that chat already saved; afterwards the
    // record can be found by that id alone.
    rizirara::AuthenticationInteractorImpl().login(
        "callback1", "test-callback1-pass", [&login](auto) { ++login.calls; }, login.fail(), nullptr);
    waitFor(login);
    ASSERT_FALSE(login.error) << login.code();
    // The local chat has to be gone by the time the sign-in reports back. The service learns of
    // the end separately, hence the wait below.
    EXPECT_FALSE(ChatInteractorImpl().isChatSessionAlive());
    EXPECT_EQ(ChatInteractorImpl().getCustomerName(), "");
    waitFor([&] { return kept(engagement).value("endedByCustomer", false); });
}

} // namespace chat_tests
} // namespace veltro::testing
