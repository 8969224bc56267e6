/*
 * Takes the chat session through its life against a scripted server: engagement, message polls,
 * lines and form answers to the agent, data passes, and the eligibility and chat-reason lookups. A
 * test that reaches the server scripts answers by address, calls ChatInteractorImpl or session(),
 * lets the loop run, then compares the callbacks, the session's state and the requests sent. The
 * session is shared state: an engagement gives it an id and a token, polls give it a status and an
 * agent, and later calls depend on those. So the order of steps inside a test matters, and an
 * answer has to be scripted before the step that asks for it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Dispatch/DispatchQueue.hpp"
#include "Platform/Dispatch/Timer.hpp"
#include "Platform/System/DeviceInfo.hpp"
#include "VeltroCommon/Domain/Configuration/ConfigManager.hpp"
#include "tests/Rizirara/support/ChatTest.hpp"

namespace rizirara::testing {
namespace chat_repository_impl_tests {

using nlohmann::json;
using veltro::ErrorConstants;
using Query = std::map<std::string, std::string>;

// The helpers bring a chat to a known stage, engaged or assigned, so that a test starts from
// there. An assertion that fails inside them returns from the helper only; the test body still
// goes on, so later failures in the same test may just follow from the first.
class ChatSessionTest : public ChatTest {
protected:
    // Taken when the fixture is built, which googletest does on the thread that then runs the test
    // body, so a callback can compare its own thread with it.
    const std::thread::id windowsThread = std::this_thread::get_id();
    // An engagement with the default answer (queued, token "chat-token-1").
    void engaged() { ASSERT_TRUE(engage(engagementAnswer()).value); }
    // Engaged, and an agent has taken the chat.
    void assigned(const std::string& agent = "AG-1") {
        engaged();
        // The first poll that names an agent in the assigned state sends a data pass on its own,
        // so the answer to it must be in place before the poll.
        fake->script(dataPassURL(), Answer::respond(200, "{}"));
        ASSERT_TRUE(poll(messages({{"state", "assigned"}, {"agentID", agent}})).value);
    }
    json engagementBody() const {
        // Looks at the newest engagement request, so a test that engages several times sees the
        // last one. With no request, or one without a body, the result is null JSON: looking up a
        // key in it gives null, and the comparison fails instead of the test crashing.
        auto sent = sentTo(engagementURL());
        return sent.empty() || !sent.back().body ? json() : json::parse(*sent.back().body);
    }
};

// The first block pins the values of a session nobody has used, so that the checks after the kill
// can tell a reset field from a kept one.
TEST_F(ChatSessionTest, KillingTheSessionKeepsTheTokenIconAndUIFlag) {
    auto chat = session();
    EXPECT_FALSE(chat->isChatSessionAlive());
    EXPECT_EQ(chat->currentChatStatus(), ChatStatus::inactive);
    EXPECT_EQ(chat->chatIcon(), "chat-icon-active");
    EXPECT_EQ(chat->agentCid(), "999999999");
    EXPECT_TRUE(chat->canModifyUI());
    EXPECT_EQ(chat->accessToken(), "");

    assigned();
    // The digits after the underscore in the agent's last name become the cid, 12345678, in place
    // of the default 999999999. The callbacks are null, so the session must take the name without
    // a listener.
    fake->scriptPrefix(messageURL(), Answer::respond(200, messages({{"event.agent_last_name", "Lee_12345678"}})), "GET");
    ChatInteractorImpl().getMessage(nullptr, nullptr);
    loop->runUntilIdle();
    // Each of these moves a field off its starting value. A field left at its default would pass
    // the checks after the kill even if the kill never touched it.
    chat->setCustomer("Amy");
    chat->setCustomerEmail("amy@example.com");
    chat->setChatStatus(true);
    chat->setChatIconFor(true);
    chat->setCanModify(false);
    // Called for its side effect: it counts one failure, so the zero expected after the kill can
    // only come from a reset.
    chat->shouldTerminateChat();
    chat->setEmailtranscript(std::make_shared<EmailTranscriptEntity>("C", "Amy", "ENG-1", "a@b", "S", "4", "t"));
    EXPECT_EQ(chat->agentCid(), "12345678");
    EXPECT_EQ(chat->chatIcon(), "chat-icon-active-notification");

    // Clears what belongs to one chat: engagement, status, agent, customer, failure count and
    // transcript record. The token, the icon and the UI flag stay as they were, so code that
    // starts another chat can't take them for fresh values.
    chat->killChatSession();
    EXPECT_FALSE(chat->isChatSessionAlive());
    EXPECT_FALSE(chat->isChatInitiated());
    EXPECT_EQ(chat->currentChatStatus(), ChatStatus::inactive);
    EXPECT_EQ(chat->agentCid(), "999999999");
    EXPECT_EQ(chat->customerName(), "");
    EXPECT_EQ(chat->customerEmail(), "");
    EXPECT_FALSE(chat->agentID());
    EXPECT_EQ(chat->systemErrorCount(), 0);
    EXPECT_FALSE(chat->emailTranscriptEntity());
    EXPECT_EQ(chat->accessToken(), "chat-token-1");
    EXPECT_EQ(chat->chatIcon(), "chat-icon-active-notification");
    EXPECT_FALSE(chat->canModifyUI());
    // The engagement answer stays cached for its readers.
    EXPECT_TRUE(ChatEngagementEntity::getFromCache());
}

// The call both counts and answers. Calls one to five raise the count to 5 and return false; the
// sixth finds 5 and returns true without raising it, and so does any call after it until the count
// is reset.
TEST_F(ChatSessionTest, TheSixthFailureInARowEndsTheChat) {
    auto chat = session();
    for (int i = 0; i < 5; ++i) {
        EXPECT_FALSE(chat->shouldTerminateChat()) << i;
    }
    EXPECT_TRUE(chat->shouldTerminateChat());
    EXPECT_TRUE(chat->shouldTerminateChat());
    EXPECT_EQ(chat->systemErrorCount(), 5);
    chat->resetSystemErrorCount();
    EXPECT_FALSE(chat->shouldTerminateChat());
}

// Eight threads make 200 calls each, 1600 in all, and exactly five of them may be told to go on.
// If the comparison and the increment were separate steps, two threads could both see a count of 4
// and both continue, giving six or more.
TEST_F(ChatSessionTest, TheFailureCountHoldsUnderCallsFromManyThreads) {
    auto chat = session();
    std::atomic<int> continued{0};
    std::vector<std::thread> threads;
    for (int t = 0; t < 8; ++t) {
        threads.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (!chat->shouldTerminateChat()) {
                    ++continued;
                }
                // Writing and reading the name from all threads at once puts the session's text
                // fields under the same load as the counter.
                chat->setCustomer("name " + std::to_string(i));
                (void)chat->customerName();
            }
        });
    }
    // The threads use locals of this test by reference, so they must all have ended before the
    // totals are read and the locals go away.
    for (auto& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(continued.load(), 5);
    EXPECT_EQ(chat->systemErrorCount(), 5);
}

// The steps run on one session without a reset between them, so each row starts from the status
// the row before it left.
TEST_F(ChatSessionTest, StatusFollowsTheLatestStateWhateverCameBefore) {
    using S = ChatEngagementEntity::EngagementStatus;
    struct Step {
        std::optional<S> engagement;
        std::optional<MessageState> message;
        ChatStatus expected;
    };
    // An engagement state moves the status only when it is queued; accepted leaves it inactive.
    // Typing keeps whatever status there is: inactive in the second row, active in the fifth.
    // Closed is not final, since a queued message after it gives queued again. Where a row has
    // both, the message decides: denied with a transfer ends active, queued with a close ends
    // closed.
    const Step steps[] = {
        {S::Accepted, std::nullopt, ChatStatus::inactive},
        {std::nullopt, MessageState::AGENT_IS_TYPING, ChatStatus::inactive},
        {S::Queued, std::nullopt, ChatStatus::queued},
        {std::nullopt, MessageState::ASSIGNED, ChatStatus::active},
        {std::nullopt, MessageState::AGENT_IS_TYPING, ChatStatus::active},
        {std::nullopt, MessageState::CLOSED, ChatStatus::closed},
        {std::nullopt, MessageState::QUEUED, ChatStatus::queued},
        {S::Denied, MessageState::TRANSFER, ChatStatus::active},
        {S::Queued, MessageState::CLOSED, ChatStatus::closed},
    };
    for (const auto& step : steps) {
        session()->setCurrentStatus(step.engagement, step.message);
        EXPECT_EQ(session()->currentChatStatus(), step.expected);
    }
}

TEST_F(ChatSessionTest, AgentCidIsTheNumericPieceAfterTheLastUnderscore) {
    struct Case {
        std::optional<std::string> lastName;
        std::optional<std::string> cid;
    };
    // The piece must be 8 to 10 digits and must not start with zero: seven or eleven digits give
    // nothing, and neither does 01234567 although it has eight. A name without an underscore is
    // taken whole. In "Lee_12345678_Smith" the last piece is "Smith", so the digits before it
    // don't count.
    const Case cases[] = {
        {"Lee_12345678", "12345678"},
        {"Lee_123456789", "123456789"},
        {"Lee_1234567890", "1234567890"},
        {"Lee_1234567", std::nullopt},
        {"Lee_12345678901", std::nullopt},
        {"12345678", "12345678"},
        {"Lee_", std::nullopt},
        {"Lee_1234567a", std::nullopt},
        {"Lee_01234567", std::nullopt},
        {"Lee_12345678_Smith", std::nullopt},
        {std::nullopt, std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ChatRepositoryImpl::getAgentCidFrom(c.lastName), c.cid) << c.lastName.value_or("(none)");
    }
}

TEST_F(ChatSessionTest, AQueuedEngagementWithATokenStartsTheSession) {
    session()->setCustomer("Amy");
    veltro::ConfigManager::setConfigurationDict({{"chat_default_message", "Hi, I am %@."}});
    auto result = engage(engagementAnswer());
    ASSERT_TRUE(result.value);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_EQ(session()->getEngagementId(), "ENG-1");
    EXPECT_EQ(session()->accessToken(), "chat-token-1");
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::queued);
    auto cached = ChatEngagementEntity::getFromCache();
    ASSERT_TRUE(cached);
    EXPECT_EQ(cached->siteID, "SITE-1");
    // Compares the complete object, so a field added to the engagement body fails here just as a
    // missing or changed one does.
    EXPECT_EQ(engagementBody(), (json{{"ptn", "5555550123"}, {"businessRuleID", "70010"},
                                      {"businessRuleName", "VLT-CR-APPCHAT-R-ContactUs"},
                                      {"initialMessage", "I need help"}, {"opener", "Hi, I am Amy."},
                                      {"reasonCode", "12"}, {"launchType", "DTSP"}}));

    // An accepted engagement leaves the status to the polls.
    session()->killChatSession();
    // The kill before this put the status back to inactive. Without it the queued status of the
    // first engagement could still be standing, and the last check would say nothing about the
    // accepted answer.
    ASSERT_TRUE(engage(engagementAnswer({{"status", "accepted"}, {"engagementID", "ENG-2"}})).value);
    EXPECT_EQ(session()->getEngagementId(), "ENG-2");
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::inactive);
}

// The configured text is a template with one place for the name, and is not run through a
// formatter. Only the first %@ is replaced; other percent signs, in the template or in the name,
// go out unchanged, and without a configured text the line is empty.
TEST_F(ChatSessionTest, TheOpeningLineTakesTheNameLiterally) {
    struct Case {
        std::optional<std::string> configured;
        std::string opener;
    };
    const Case cases[] = {
        {std::nullopt, ""},
        {"Hello", "Hello"},
        {"Hi %@, %@ again", "Hi 100% Amy %d, %@ again"},
        {"%d%% off for %@ %s", "%d%% off for 100% Amy %d %s"},
    };
    // A name with percent signs of its own: if the result were formatted again, its "%d" would be
    // read as a placeholder.
    session()->setCustomer("100% Amy %d");
    for (const auto& c : cases) {
        veltro::ConfigManager::setConfigurationDict(c.configured ? json{{"chat_default_message", *c.configured}}
                                                                 : json::object());
        ASSERT_TRUE(engage(engagementAnswer()).value);
        EXPECT_EQ(engagementBody()["opener"], c.opener);
    }
    // The name at the call counts, not one set later.
    veltro::ConfigManager::setConfigurationDict({{"chat_default_message", "Hi %@"}});
    // The answer is held back so that the request is still open while the name changes. The
    // opening line must already be fixed when makeChatEngagementRequest is called, not when the
    // loop gets to the request.
    fake->script(engagementURL(), Answer::hold(Answer::respond(200, engagementAnswer())));
    ChatInteractorImpl().makeChatEngagementRequest("5555550123", "12", "m", nullptr, nullptr, countingStatusBlock());
    session()->setCustomer("Later");
    loop->runUntilIdle();
    EXPECT_EQ(engagementBody()["opener"], "Hi 100% Amy %d");
    // Lets the held answer through, so that this engagement is finished before the next one
    // starts.
    fake->releaseAll();
    loop->runUntilIdle();

    // An iPad launches as "DTT".
    auto info = platform::DeviceInfo::current();
    // Changes a copy, which takes effect only once it is set as the current device. The launch
    // type is read again for each engagement, so the next request already carries the new value.
    info.model = "iPad";
    platform::DeviceInfo::setCurrent(info);
    ASSERT_TRUE(engage(engagementAnswer()).value);
    EXPECT_EQ(engagementBody()["launchType"], "DTT");
}

// The first engagement gives the session values worth keeping. The second answer differs in id and
// status, so any part of it that leaked into the session or the cache would show as ENG-2 or as a
// status other than queued.
TEST_F(ChatSessionTest, AnEngagementWithoutATokenFailsAndChangesNothing) {
    engaged();
    for (const json& token : {json(nullptr), json("")}) {
        auto result = engage(engagementAnswer({{"engagementID", "ENG-2"}, {"nuance_access_token", token},
                                               {"status", "accepted"}}));
        // One call in total, so the failure is reported once and success is not reported as well.
        EXPECT_EQ(result.calls, 1);
        ASSERT_TRUE(result.error);
        EXPECT_EQ(result.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(session()->getEngagementId(), "ENG-1");
        EXPECT_EQ(session()->accessToken(), "chat-token-1");
        EXPECT_EQ(session()->currentChatStatus(), ChatStatus::queued);
        EXPECT_EQ(ChatEngagementEntity::getFromCache()->engagementID, "ENG-1");
    }
}

TEST_F(ChatSessionTest, EngagementFailures) {
    // Undecodable, refused, and a body that cannot be written.
    auto undecodable = engage(engagementAnswer({{"chat_available", nullptr}}));
    ASSERT_TRUE(undecodable.error);
    EXPECT_EQ(undecodable.error->errorConstant, ErrorConstants::error_PARSER);
    auto refused = engage(R"({"errors":[{"code":"CHAT_CLOSED","message":"Closed"}]})", 503);
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "CHAT_CLOSED");
    EXPECT_FALSE(session()->isChatSessionAlive());
    EXPECT_FALSE(ChatEngagementEntity::getFromCache());

    const int blocks = statusBlockCalls;
    const auto requests = fake->requestCount();
    // The byte FF can't occur in UTF-8, so the JSON body can't be written. The call must turn that
    // into an internal error through the failure callback, with no request sent.
    auto unwritable = call([](auto ok, auto fail) {
        ChatInteractorImpl().makeChatEngagementRequest("555", "12", "bad \xff", [ok](auto) { ok(); }, fail, nullptr);
    });
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(statusBlockCalls, blocks);
    EXPECT_EQ(fake->requestCount(), requests);

    // A token without an engagement id: success, yet no session, so lines are dropped.
    auto noId = engage(engagementAnswer({{"engagementID", nullptr}}));
    ASSERT_TRUE(noId.value);
    EXPECT_FALSE(session()->isChatSessionAlive());
}

TEST_F(ChatSessionTest, PollsMoveTheSessionAndTheFirstAssignmentSendsTheDataPass) {
    engaged();
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    // An agent id in a queued message is ignored: AG-0 must not become the session's agent, or a
    // later call would address someone who has not taken the chat.
    auto queued = poll(messages({{"state", "queued"}, {"agentID", "AG-0"}, {"queueDepth", "2"}}));
    ASSERT_TRUE(queued.value && *queued.value);
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::queued);
    EXPECT_FALSE(session()->agentID());
    EXPECT_EQ(SentRequests::query(fake->lastRequest()->url), (Query{{"output", "json"}, {"engagementID", "ENG-1"}}));

    // Assigned without an agent id makes the chat active, yet there is nobody to pass data for, so
    // the data pass waits for the poll that names the agent.
    auto noAgent = poll(messages({{"state", "assigned"}}));
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::active);
    EXPECT_TRUE(sentTo(dataPassURL()).empty());

    // "Lee_x" ends in no number, so the cid keeps its default of 999999999 while the agent id is
    // taken. The two are read from separate fields and one can arrive without the other.
    poll(messages({{"state", "assigned"}, {"agentID", "AG-1"}, {"event.agent_last_name", "Lee_x"}}));
    EXPECT_EQ(session()->agentID(), "AG-1");
    EXPECT_EQ(session()->agentCid(), "999999999");
    auto passes = sentTo(dataPassURL());
    ASSERT_EQ(passes.size(), 1u);
    auto body = json::parse(*passes[0].body);
    EXPECT_EQ(body["engagementId"], "ENG-1");
    EXPECT_EQ(body["agentId"], "AG-1");
    EXPECT_EQ(body["authType"], "DEVICE");
    EXPECT_EQ(body["deviceIdentifiedBAN"], kAccount);

    // No readable message: success without one, nothing changes.
    for (const char* empty : {R"({"messages":[]})", "<html>"}) {
        // The outer value says that success was called, the inner one that it came with no
        // message. A listener for polls therefore has to expect a null message on success.
        auto nothing = poll(empty);
        EXPECT_EQ(nothing.calls, 1);
        ASSERT_TRUE(nothing.value);
        EXPECT_FALSE(*nothing.value);
    }
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::active);

    // A failed poll reports the chat service's error and changes nothing.
    auto failed = poll(R"({"errors":[{"code":"401","message":"Bad token"}]})", 401);
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->errorConstant, ErrorConstants::error_AUTH_FAIL);
    EXPECT_EQ(failed.error->message, "Bad token");
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::active);

    poll(messages({{"state", "closed"}}));
    EXPECT_EQ(session()->currentChatStatus(), ChatStatus::closed);
}

// An agent's line of ten megabytes is read away from the window's thread
// and passed on cut to a part far longer than a bubble shows, where a
// character starts.
TEST_F(ChatSessionTest, AHugePolledLineIsReadOffTheWindowsThreadAndPassedOnCut) {
    engaged();
    std::string text = "\xC3\xB1";  // "ñ": a character across the cut
    while (text.size() < 10u * 1024 * 1024) text += "The charge is higher than the plan, ";
    // Puts a two-byte character on the last byte that may be kept and the one after it. Cutting at
    // the limit would leave half a character, so the line must end one byte earlier, which is the
    // size expected below.
    text.insert(ChatRepositoryImpl::kLongestKeptLine - 1, "\xC3\xB1");
    fake->scriptPrefix(messageURL(), Answer::respond(200, messages({{"agent.alias", "Ann"}, {"messageText", text}})), "GET");
    // Has the background work done on real threads; the check that the line was read on a worker
    // depends on it.
    loop->setGlobalWorkOnThreads(true);
    // Atomic because the worker writes it and the test reads it. It starts as true so that a
    // callback that never ran can't pass for one that ran on a worker.
    std::atomic<bool> onWindowsThread{true};
    std::shared_ptr<MessageEntity> got;
    bool arrived = false;
    // The line is handed back to the main queue, as the chat screens do: the
    // loop sleeps until something is posted to it, and a flag set on the
    // worker alone would leave it asleep to the limit.
    ChatInteractorImpl().getMessage(
        [&](std::shared_ptr<MessageEntity> message) {
            onWindowsThread = std::this_thread::get_id() == windowsThread;
            // Both locals are written only in this block on the main queue, so they need no lock.
            // The message is captured by value because the callback's parameter is gone by the
            // time the block runs.
            platform::DispatchQueue::main()->async([&, message] {
                got = message;
                arrived = true;
            });
        },
        [](std::shared_ptr<veltro::ErrorEntity>) {});
    ASSERT_TRUE(loop->runUntil([&] { return arrived; }, 60));
    EXPECT_FALSE(onWindowsThread) << "read on a worker";
    ASSERT_TRUE(got);
    EXPECT_EQ(got->messageText.size(), ChatRepositoryImpl::kLongestKeptLine - 1) << "cut before the character that did not fit";
    EXPECT_EQ(got->messageText.compare(0, 100, text, 0, 100), 0);
}

// Unlike sending a line or ending the chat, a poll without an engagement is not dropped: it goes
// out with an empty id, and its answer is reported as usual.
TEST_F(ChatSessionTest, APollWithoutAnEngagementAsksWithAnEmptyId) {
    auto result = poll(messages({{"state", "queued"}}));
    EXPECT_TRUE(result.value);
    EXPECT_EQ(SentRequests::query(fake->lastRequest()->url), (Query{{"output", "json"}, {"engagementID", ""}}));
}

TEST_F(ChatSessionTest, PollingOnTheTimerFollowsTheChatToItsEnd) {
    engaged();
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    // One answer for each poll, in this order. The third and fourth carry no new assignment, so
    // the chat has to stay active through them.
    fake->scriptPrefix(messageURL(),
                       {Answer::respond(200, messages({{"state", "queued"}, {"queueDepth", "1"}})),
                        Answer::respond(200, messages({{"state", "assigned"}, {"agentID", "AG-1"}})),
                        Answer::respond(200, messages({{"state", "agentIsTyping"}, {"type", "2"}})),
                        Answer::respond(200, messages({{"messageText", "Hello"}, {"agent.alias", "Ann"}})),
                        Answer::respond(200, messages({{"state", "closed"}}))},
                       "GET");
    std::vector<ChatStatus> seen;
    std::vector<std::string> lines;
    auto timer = platform::Timer::scheduled(3.0, true, [&](platform::Timer& t) {
        ChatInteractorImpl().getMessage(
            [&](std::shared_ptr<MessageEntity> message) {
                // The session is moved before the callback runs, so the status read here already
                // belongs to the message just received. That is what lets the callback stop the
                // timer on the very poll that brings the close.
                seen.push_back(session()->currentChatStatus());
                if (message && !message->messageText.empty()) {
                    lines.push_back(message->from + ": " + message->messageText);
                }
                if (session()->currentChatStatus() == ChatStatus::closed) {
                    t.invalidate();
                }
            },
            nullptr);
    });
    // Nothing is asked at the start: the first poll comes at 3 seconds, between 2.9 and 3.1. The
    // next 30 seconds reach 33.1, time for ten more ticks, but the close arrives with the fifth
    // poll at 15 seconds and ends them. Five requests in all show that the timer really stopped.
    loop->advance(2.9);
    EXPECT_TRUE(seen.empty());
    loop->advance(0.2);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0], ChatStatus::queued);
    loop->advance(30);
    EXPECT_EQ(seen, (std::vector<ChatStatus>{ChatStatus::queued, ChatStatus::active, ChatStatus::active,
                                             ChatStatus::active, ChatStatus::closed}));
    EXPECT_EQ(lines, std::vector<std::string>{"Ann: Hello"});
    EXPECT_FALSE(timer->isValid());
    EXPECT_EQ(sentTo(messageURL()).size(), 5u);
    // Several polls find the chat active, but only the one that first named the agent sent a data
    // pass.
    EXPECT_EQ(sentTo(dataPassURL()).size(), 1u);
}

// Dropped means that neither callback runs, so a caller that shows a spinner until it hears back
// would wait for ever. The calls count tells this apart from a failure.
TEST_F(ChatSessionTest, CallsThatNeedAnEngagementOrAgentAreDroppedSilently) {
    auto line = std::make_shared<SendMessageRequestEntity>("Hello");
    auto dropped = [&] {
        // The entries of a braced list are evaluated from left to right, so the calls run in this
        // order and the indexes below match it. In the second round the data pass follows the end
        // request and is still answered, so ending the chat does not take the engagement away.
        std::vector<Outcome<bool>> outcomes{
            call([&](auto ok, auto fail) { session()->sendMessageToAgent(line, ok, fail); }),
            call([](auto ok, auto fail) { session()->endChat(ok, fail); }),
            call([](auto ok, auto fail) { session()->dataPass(ok, fail); }),
            call([](auto ok, auto fail) { session()->dataPassToAgent(json{{"data", "Yes"}}, ok, fail); }),
        };
        return outcomes;
    };
    for (const auto& outcome : dropped()) {
        EXPECT_EQ(outcome.calls, 0);
    }
    EXPECT_EQ(fake->requestCount(), 0u);

    // With an engagement but no agent yet, only the form answer waits.
    engaged();
    fake->scriptPrefix(messageURL(), Answer::respond(200, "{}"), "POST");
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    auto outcomes = dropped();
    EXPECT_EQ(outcomes[0].calls, 1);
    // Sending fills the engagement id into the caller's own object, not into a copy.
    EXPECT_EQ(line->engagementId, "ENG-1");
    EXPECT_EQ(outcomes[1].calls, 1);
    EXPECT_EQ(outcomes[2].calls, 1);
    EXPECT_EQ(outcomes[3].calls, 0);
    EXPECT_TRUE(sentTo(agentDataPassURL()).empty());
}

// A line as long as the chat service carries goes in the message's query,
// as the service takes it; a longer one is refused before anything is sent,
// with an error that says a second send cannot mend it.
TEST_F(ChatSessionTest, ALineLongerThanTheServiceCarriesIsRefusedBeforeItIsSent) {
    engaged();
    fake->scriptPrefix(messageURL(), Answer::respond(200, "{}"), "POST");
    // Every byte of it written as three characters in the address: the longest it gets.
    std::string widest;
    while (widest.size() < SendMessageRequestEntity::kLongestMessageBytes) widest += "\xC3\xB1";  // "ñ"
    auto sent = call([&](auto ok, auto fail) {
        session()->sendMessageToAgent(std::make_shared<SendMessageRequestEntity>(widest), ok, fail);
    });
    EXPECT_TRUE(sent.value);
    auto posted = sentTo(messageURL());
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(SentRequests::query(posted[0].url).at("messageText"), widest);
    EXPECT_LT(posted[0].url.size(), 8000u) << "the line's address fits what a server takes";
    // Each byte is written as three characters, "%C3%B1" for the two bytes of one letter, so the
    // address must be longer than three times the text. This shows that the escaping took place
    // and that the upper bound above was tried at its worst.
    EXPECT_GT(posted[0].url.size(), 3 * widest.size());

    auto refused = call([&](auto ok, auto fail) {
        // One byte over the limit is enough for the refusal. The count is in bytes, not in
        // characters.
        session()->sendMessageToAgent(std::make_shared<SendMessageRequestEntity>(widest + "a"), ok, fail);
    });
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, SendMessageRequestEntity::kTooLongCode);
    EXPECT_TRUE(ChatInteractorImpl::sendingAgainCannotHelp(*refused.error));
    EXPECT_EQ(sentTo(messageURL()).size(), 1u) << "nothing more was sent";
}

// Which failures of a send a second send cannot mend: the service's refusals
// of the request itself, not a lost sign-in, a time-out, a request to wait,
// a fault of the server or of the connection.
TEST_F(ChatSessionTest, ARefusalOfTheLineIsToldFromAFailureASecondSendMayMend) {
    struct Case {
        ErrorConstants constant;
        long long status;
        bool refused;
    };
    // The constant alone can't decide: error_EXTERNAL stands for 413, 414 and 422, which are
    // refusals, and also for 408 and 429, which are not. The status has to be looked at.
    const Case cases[] = {
        {ErrorConstants::error_INTERNAL, 400, true},  {ErrorConstants::error_EXTERNAL, 413, true},
        {ErrorConstants::error_EXTERNAL, 414, true},  {ErrorConstants::error_EXTERNAL, 422, true},
        {ErrorConstants::error_AUTH_FAIL, 401, false}, {ErrorConstants::error_EXTERNAL, 408, false},
        {ErrorConstants::error_EXTERNAL, 429, false},  {ErrorConstants::error_SYSTEM, 503, false},
        {ErrorConstants::error_NO_CONNECTIVITY, 999, false}, {ErrorConstants::error_NETWORK_TIMEOUT, 999, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_EQ(ChatInteractorImpl::sendingAgainCannotHelp(veltro::ErrorEntity(c.constant, std::nullopt, std::nullopt,
                                                                                 c.status)),
                  c.refused);
    }
}

TEST_F(ChatSessionTest, FormAnswersGoToTheAgentWithTheSessionsIds) {
    // The agent id comes from the poll, and dataPassToAgent takes it from the session. Both ids go
    // into the address, and the form fields alone make up the body.
    assigned("AG-7");
    fake->scriptPrefix(agentDataPassURL(), Answer::respond(200, "{}"));
    auto sent = call([](auto ok, auto fail) {
        session()->dataPassToAgent(json{{"Form_ID", "2085"}, {"Zip_Code", "60601"}}, ok, fail);
    });
    EXPECT_TRUE(sent.value);
    auto request = sentTo(agentDataPassURL()).at(0);
    EXPECT_EQ(SentRequests::query(request.url), (Query{{"engagementID", "ENG-1"}, {"agentID", "AG-7"}}));
    EXPECT_EQ(SentRequests::form(*request.body), (Query{{"Form_ID", "2085"}, {"Zip_Code", "60601"}}));

    // C3 opens a two-byte character that never comes, so the text is not valid UTF-8. The answer
    // is refused before it is sent, and the count stays at the one request from above.
    auto unwritable = call([](auto ok, auto fail) { session()->dataPassToAgent(json{{"Email", "\xc3"}}, ok, fail); });
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(sentTo(agentDataPassURL()).size(), 1u);
}

TEST_F(ChatSessionTest, TheDataPassTellsHowTheCustomerIsKnown) {
    engaged();
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    auto lastPass = [&] { return json::parse(*sentTo(dataPassURL()).back().body); };
    ASSERT_TRUE(call([](auto ok, auto fail) { session()->dataPass(ok, fail); }).value);
    EXPECT_EQ(lastPass()["authType"], "DEVICE");
    // Before an agent is known the id is sent as an empty text, not left out.
    EXPECT_EQ(lastPass()["agentId"], "");
    EXPECT_EQ(lastPass()["deviceIdentifiedBAN"], kAccount);

    signIn();
    ASSERT_TRUE(call([](auto ok, auto fail) { session()->dataPass(ok, fail); }).value);
    EXPECT_EQ(lastPass()["authType"], "USER");

    // Without this session the account number is missing from the body altogether, rather than
    // sent empty, so a reader has to test for the key.
    veltro::SessionRepository::sharedInstance()->invalidateSession("MAG");
    ASSERT_TRUE(call([](auto ok, auto fail) { session()->dataPass(ok, fail); }).value);
    EXPECT_FALSE(lastPass().contains("deviceIdentifiedBAN"));

    fake->script(dataPassURL(), Answer::respond(500, R"({"errors":[{"code":"DP-1","message":"no"}]})"));
    auto failed = call([](auto ok, auto fail) { session()->dataPass(ok, fail); });
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "DP-1");
}

TEST_F(ChatSessionTest, ADataPassFromAnAgentsLinkUsesTheLinksIds) {
    captureDebugLog();
    engaged();
    fake->script(dataPassURL(), Answer::respond(200, "{}"));
    auto linked = call([](auto ok, auto fail) {
        session()->dataPass("CH-1", "https://chat.example/auth?sessionId=S1&agentId=A1&userId=U1&messageId=M1&licallback=x&agentId=A2",
                            ok, fail);
    });
    ASSERT_TRUE(linked.value);
    auto request = sentTo(dataPassURL()).back();
    // The first argument travels as a header, while the ids from the link go into the body.
    EXPECT_EQ(SentRequests::header(request, "channelId"), "CH-1");
    auto body = json::parse(*request.body);
    EXPECT_EQ(body["engagementId"], "S1");
    // agentId appears twice in the link, and the later one wins: A2, not A1.
    EXPECT_EQ(body["agentId"], "A2");
    EXPECT_EQ(body["networkUserId"], "U1");
    EXPECT_EQ(body["chatMessageId"], "M1");
    EXPECT_NE(joinedLog().find("Warning: unhandled query parameter - licallback"), std::string::npos);
    // The link's ids serve this one request. The session keeps its own engagement and still has no
    // agent, so its next poll is not sent to the link's chat.
    EXPECT_EQ(session()->getEngagementId(), "ENG-1");
    EXPECT_FALSE(session()->agentID());

    // Names without a value are treated differently: the engagement id is sent as an empty text,
    // the user id is left out.
    ASSERT_TRUE(call([](auto ok, auto fail) { session()->dataPass("CH-1", "https://h/a?sessionId&userId", ok, fail); }).value);
    body = json::parse(*sentTo(dataPassURL()).back().body);
    EXPECT_EQ(body["engagementId"], "");
    EXPECT_FALSE(body.contains("networkUserId"));

    struct Bad {
        const char* url;
        const char* message;
    };
    // The first address is well formed but has no query. The second has a space in its path and
    // can't be parsed at all, so it fails earlier and with the other message.
    for (const Bad& bad : {Bad{"https://h/a", "Error submitting login data.  No query items available."},
                           Bad{"https://h/a b?x=1", "Error submitting login data. No Components available."}}) {
        auto failed = call([&](auto ok, auto fail) { session()->dataPass("CH-1", bad.url, ok, fail); });
        ASSERT_TRUE(failed.error) << bad.url;
        EXPECT_EQ(failed.error->errorConstant, ErrorConstants::error_INTERNAL);
        EXPECT_EQ(failed.error->message, bad.message);
    }

    // A value that decodes to text that is not UTF-8 cannot be written as the
    // body: refused, and no data pass without a body goes out.
    const auto passesSent = sentTo(dataPassURL()).size();
    auto unwritable = call([](auto ok, auto fail) { session()->dataPass("CH-1", "https://h/a?sessionId=%FF", ok, fail); });
    ASSERT_TRUE(unwritable.error);
    EXPECT_EQ(unwritable.error->errorConstant, ErrorConstants::error_INTERNAL);
    EXPECT_EQ(sentTo(dataPassURL()).size(), passesSent);
}

TEST_F(ChatSessionTest, EligibilityIsKeptInMemoryPerAccountAndSignInState) {
    const std::string url = gateway("/api/digital/treatment/v1/accounts/100000001/treatment-eligibility");
    fake->scriptPrefix(url, Answer::respond(200, R"({"chat_treatment":true})"));
    auto ask = [&] {
        std::shared_ptr<EligibleEntity> read;
        ChatInteractorImpl().isEligible([&](auto entity) { read = entity; }, nullptr, countingStatusBlock());
        loop->runUntilIdle();
        return read;
    };
    // Asks twice with a single status block call between them, so the second answer came from
    // memory.
    ASSERT_TRUE(ask() && ask()->isChatEligible);
    EXPECT_EQ(statusBlockCalls, 1);
    EXPECT_TRUE(EligibleEntity::getFromCache(kAccount));

    // Signed in, the same account is asked again; another account too.
    signIn();
    EXPECT_TRUE(ask());
    EXPECT_EQ(statusBlockCalls, 2);
    // Signing out leads back to the entry made before the sign-in. It was kept beside the
    // signed-in one, so nothing is asked and the count stays at 2.
    veltro::SessionRepository::sharedInstance()->invalidateSession("LOGIN");
    EXPECT_TRUE(ask());
    EXPECT_EQ(statusBlockCalls, 2);

    // An undecodable answer is kept, yet counts as no entry.
    useAccount("100000002");
    const std::string other = gateway("/api/digital/treatment/v1/accounts/100000002/treatment-eligibility");
    // The list can't be decoded; the empty object can, and a missing chat_treatment reads as not
    // eligible. The second ask gets the second answer, which shows that the bad one did not stop
    // the account from being asked again.
    fake->scriptPrefix(other, {Answer::respond(200, "[]"), Answer::respond(200, "{}")});
    std::shared_ptr<ErrorEntity> error;
    ChatInteractorImpl().isEligible(nullptr, [&](auto e) { error = e; }, countingStatusBlock());
    loop->runUntilIdle();
    ASSERT_TRUE(error);
    EXPECT_EQ(error->errorConstant, ErrorConstants::error_PARSER);
    EXPECT_FALSE(EligibleEntity::getFromCache("100000002"));
    auto second = ask();
    ASSERT_TRUE(second);
    EXPECT_FALSE(second->isChatEligible);
}

TEST_F(ChatSessionTest, ChatReasonsAreKeptOnDiskAndReplacedOnlyByAReadableDocument) {
    const std::string url =
        std::string(kContent) + "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json";
    const std::string document =
        R"({"components":[{"ComponentProperties":{"chatReasons":[{"code":"9","title":"Bill","initialMessage":"m"}]}}]})";
    auto load = [&] {
        Outcome<std::shared_ptr<ChatReasonsContentEntity>> outcome;
        ChatInteractorImpl().getChatReasons([&](auto r) { ++outcome.calls; outcome.value = r; },
                                            [&](auto e) { ++outcome.calls; outcome.error = e; },
                                            countingStatusBlock());
        loop->runUntilIdle();
        return outcome;
    };
    // Used up in this order by the loads that reach the server. The first has an object where the
    // list of components belongs, so it fails to parse and must not be kept.
    fake->script(url, {Answer::respond(200, R"({"components":{}})"), Answer::respond(200, document),
                       Answer::respond(500, R"({"errors":[{"code":"DOWN","message":"m"}]})")});
    auto bad = load();
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, ErrorConstants::error_PARSER);
    ASSERT_TRUE(load().value);
    // This load is served from the kept document. The count of 2 covers the unreadable answer and
    // the good one, not this read.
    EXPECT_EQ(load().value.value()->components[0].ComponentProperties.chatReasons[0].code, "9");
    EXPECT_EQ(statusBlockCalls, 2);

    // After the content lifetime (900 s here) the document is asked again; a
    // failure leaves no entry behind and reports the server's error.
    loop->advance(901);
    auto failed = load();
    ASSERT_TRUE(failed.error);
    EXPECT_EQ(failed.error->code, "DOWN");
    // Four loads, three requests: unreadable, good and failed. The one in between came from the
    // store.
    EXPECT_EQ(fake->requestCount(), 3u);
}

} // namespace chat_repository_impl_tests
} // namespace rizirara::testing
