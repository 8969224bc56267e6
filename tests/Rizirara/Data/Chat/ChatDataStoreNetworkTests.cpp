/*
 * Sends requests through ChatDataStoreNetwork and inspects what the transport received: method,
 * address, query, headers and body. Calls go to three places with different headers: the chat
 * service takes the chat session's bearer token, the gateway takes the session store's token, and
 * the chat reasons come from the content server. Most checks go through sent(), which makes one
 * call, drains the loop and returns the request while the replies are ignored. The last test looks
 * at the replies instead, to see two polls share one request.
 */
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "Platform/System/DeviceInfo.hpp"
#include "Rizirara/Data/Chat/DataStore/ChatDataStoreNetwork.hpp"
#include "VeltroCommon/Data/Connection/ConnectionErrorResponse.hpp"
#include "VeltroCommon/Data/Connection/ConnectionResponse.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "tests/Rizirara/support/ChatTest.hpp"

namespace rizirara::testing {
namespace chat_data_store_network_tests {

using nlohmann::json;
using Query = std::map<std::string, std::string>;

class ChatRequestsTest : public ChatTest {
protected:
    // Sends one request of the data store and gives what the transport got.
    template <typename Send>
    platform::HttpRequest sent(Send send) {
        const auto before = fake->requestCount();
        ChatDataStoreNetwork store;
        send(store);
        loop->runUntilIdle();
        // Exactly one new request makes sure that the last one belongs to this call and is not
        // left over from an earlier send.
        EXPECT_EQ(fake->requestCount(), before + 1);
        return *fake->lastRequest();
    }
    // Static members can be named inside the lambdas without capturing this, so those with nothing
    // else to capture stay captureless.
    static void ignore(std::shared_ptr<veltro::ConnectionResponse>) {}
    static void ignoreError(std::shared_ptr<veltro::ConnectionErrorResponse>) {}
};

TEST_F(ChatRequestsTest, ChatServiceRequestsCarryTheSessionsBearerTokenOnly) {
    // Without a token: neither header.
    auto bare = sent([](auto& store) { store.getMessage("ENG-1", ignore, ignoreError); });
    EXPECT_FALSE(SentRequests::header(bare, "Authorization"));
    EXPECT_FALSE(SentRequests::header(bare, "Content-Type"));
    EXPECT_FALSE(SentRequests::header(bare, "access_token"));

    // The token is set after the bare request because the session keeps it for the rest of the
    // test.
    session()->setAccessToken("chat-token-1");
    SendMessageRequestEntity line("Hello");
    const platform::HttpRequest requests[] = {
        sent([](auto& store) { store.getMessage("ENG-1", ignore, ignoreError); }),
        sent([&](auto& store) { store.sendMessageToAgent(line, ignore, ignoreError); }),
        sent([](auto& store) { store.endChat("ENG-1", [] {}, ignoreError); }),
        sent([](auto& store) { store.dataPassToAgent(json{{"engagementID", "E"}}, json{{"a", "b"}}, ignore, ignoreError); }),
    };
    for (const auto& request : requests) {
        EXPECT_EQ(SentRequests::header(request, "Authorization"), "Bearer chat-token-1") << request.url;
        EXPECT_EQ(SentRequests::header(request, "Content-Type"), "application/x-www-form-urlencoded") << request.url;
        // No gateway header, signature or cookie.
        for (const char* gatewayHeader : {"access_token", "ApplicationId", "Cookie", "MessageId"}) {
            EXPECT_FALSE(SentRequests::header(request, gatewayHeader)) << gatewayHeader << " " << request.url;
        }
    }
    // Gateway requests keep the session store's token and never the chat one.
    auto engagement = sent([](auto& store) {
        store.makeChatEngagementRequest(kAccount, ChatEngagementRequestEntity("1", "2", "3", "4", "5", "6", "7"),
                                        ignore, ignoreError);
    });
    EXPECT_EQ(SentRequests::header(engagement, "access_token"), "mag-token");
    EXPECT_FALSE(SentRequests::header(engagement, "Authorization"));
}

TEST_F(ChatRequestsTest, AddressesQueriesAndBodies) {
    // The id holds a space and an ampersand on purpose: sent unencoded, the & would end the value
    // and start a second parameter named x. The query is compared after decoding, so the original
    // text must come back.
    auto poll = sent([](auto& store) { store.getMessage("ENG 1&x", ignore, ignoreError); });
    EXPECT_EQ(poll.method, "GET");
    EXPECT_EQ(SentRequests::path(poll.url), messageURL());
    EXPECT_EQ(SentRequests::query(poll.url), (Query{{"output", "json"}, {"engagementID", "ENG 1&x"}}));

    SendMessageRequestEntity line("a+b = c & d");
    line.messageType = UserMessageType::chatLine;
    auto chatLine = sent([&](auto& store) { store.sendMessageToAgent(line, ignore, ignoreError); });
    EXPECT_EQ(chatLine.method, "POST");
    // Although this is a POST, the message text travels in the query and there is no body.
    EXPECT_FALSE(chatLine.body);
    // The whole map is compared, so this also shows what is left out: the chatLine type set above
    // adds no messageType parameter, while the id that was never set is still sent, with an empty
    // value.
    EXPECT_EQ(SentRequests::query(chatLine.url),
              (Query{{"engagementID", ""}, {"messageText", "a+b = c & d"}, {"output", "json"}}));

    auto end = sent([](auto& store) { store.endChat("ENG-1", [] {}, ignoreError); });
    EXPECT_EQ(end.method, "POST");
    // Ending a chat uses the same address as the poll; the method and the stateChange and closed
    // values set it apart.
    EXPECT_EQ(SentRequests::path(end.url), messageURL());
    EXPECT_EQ(SentRequests::query(end.url), (Query{{"engagementID", "ENG-1"}, {"messageType", "stateChange"},
                                                   {"state", "closed"}, {"output", "json"}}));

    // Form answers: ids in the query (a value that is not text goes empty),
    // the answer as a form body with each name and value encoded.
    auto form = sent([](auto& store) {
        store.dataPassToAgent(json{{"engagementID", "E"}, {"agentID", 7}},
                              json{{"Form_ID", "2085"}, {"Zip+Code", "a+b&c=d é"}}, ignore, ignoreError);
    });
    EXPECT_EQ(form.method, "POST");
    EXPECT_EQ(SentRequests::path(form.url), agentDataPassURL());
    EXPECT_EQ(SentRequests::query(form.url), (Query{{"engagementID", "E"}, {"agentID", ""}}));
    ASSERT_TRUE(form.body);
    // The raw text is checked as well as the decoded form, because in form encoding a bare + reads
    // as a space. Here + becomes %2B, & %26, = %3D, the space %20, and é the two UTF-8 bytes
    // %C3%A9.
    EXPECT_NE(form.body->find("Zip%2BCode=a%2Bb%26c%3Dd%20%C3%A9"), std::string::npos) << *form.body;
    EXPECT_EQ(SentRequests::form(*form.body), (Query{{"Form_ID", "2085"}, {"Zip+Code", "a+b&c=d é"}}));

    // The engagement body and the two data passes go to the gateway as JSON.
    auto engagement = sent([](auto& store) {
        // The space in the account must be escaped inside the path: "100 2" becomes 100%202, that
        // is %20 followed by the 2.
        store.makeChatEngagementRequest("100 2", ChatEngagementRequestEntity("p", "r", "n", "m", "o", "c", "l"),
                                        ignore, ignoreError);
    });
    EXPECT_EQ(engagement.method, "POST");
    EXPECT_EQ(engagement.url, gateway("/api/digital/treatment/v1/accounts/100%202/chat-engagement"));
    // The constructor takes seven texts in a row, so swapped arguments would still compile. This
    // pins the sixth, "c", to reasonCode.
    EXPECT_EQ(json::parse(*engagement.body)["reasonCode"], "c");
    DataPassRequestEntity record("E", "A", DataPassAuthType::DEVICE, std::string(kAccount));
    auto plain = sent([&](auto& store) { store.dataPass(record, ignore, ignoreError); });
    // The overload with a leading channel id changes the headers only: address and body match the
    // plain call, and CH-9 goes out as channelId.
    auto linked = sent([&](auto& store) { store.dataPass("CH-9", record, ignore, ignoreError); });
    for (const auto& request : {plain, linked}) {
        EXPECT_EQ(request.method, "POST");
        EXPECT_EQ(request.url, dataPassURL());
        EXPECT_EQ(SentRequests::header(request, "Content-Type"), "application/json");
        EXPECT_EQ(json::parse(*request.body), record.toDictionary());
    }
    EXPECT_FALSE(SentRequests::header(plain, "channelId"));
    EXPECT_EQ(SentRequests::header(linked, "channelId"), "CH-9");
}

TEST_F(ChatRequestsTest, EligibilityCarriesTheAccountKindsAndTheFixedHeaders) {
    const auto& settings = veltro::BuildSettings::current();
    auto check = [&](const platform::HttpRequest& request, const Query& query) {
        EXPECT_EQ(request.method, "GET");
        EXPECT_EQ(SentRequests::path(request.url),
                  gateway("/api/digital/treatment/v1/accounts/100000001/treatment-eligibility"));
        EXPECT_EQ(SentRequests::query(request.url), query);
        EXPECT_EQ(SentRequests::header(request, "brandcode"), settings.chatBrandCode());
        EXPECT_EQ(SentRequests::header(request, "Location"), settings.chatLocationInfo());
        EXPECT_EQ(SentRequests::header(request, "SessionId"), settings.chatSessionId());
        EXPECT_EQ(SentRequests::header(request, "Content-Type"), "application/json");
        auto zone = SentRequests::header(request, "timezone");
        // The assertion returns from the lambda alone, which is enough to keep a missing header
        // from being dereferenced on the next line.
        ASSERT_TRUE(zone);
        EXPECT_TRUE(*zone == "CST" || *zone == "PST" || *zone == "MST" || *zone == "EST") << *zone;
    };
    check(sent([](auto& store) { store.isEligible(kAccount, ignore, ignoreError); }), Query{{"AT", "I"}, {"ST", "R"}});
    endAllSessions();
    startDeviceSession();
    check(sent([](auto& store) { store.isEligible(kAccount, ignore, ignoreError); }), Query{{"AT", ""}, {"ST", ""}});
}

TEST_F(ChatRequestsTest, ChatReasonsComeFromTheContentServerInEveryLanguage) {
    const std::string reasons =
        std::string(kContent) + "/content/app/veltro/en_us/support/chatreasonscura/_jcr_content.components.json";
    auto english = sent([](auto& store) { store.getChatReasons(ignore, ignoreError); });
    EXPECT_EQ(english.url, reasons);
    EXPECT_EQ(SentRequests::header(english, "ApplicationId"), "DEVU");
    auto info = platform::DeviceInfo::current();
    // This changes a copy of the device info, which takes effect once setCurrent puts it back.
    info.preferredLanguages = {"es-US"};
    platform::DeviceInfo::setCurrent(info);
    // The address keeps en_us although the device now prefers Spanish, unlike documents whose path
    // follows the language.
    EXPECT_EQ(sent([](auto& store) { store.getChatReasons(ignore, ignoreError); }).url, reasons);
}

TEST_F(ChatRequestsTest, TwoPollsInFlightShareOneRequest) {
    // Holding the answer keeps the first poll open while the second is made, which is the
    // condition for sharing the request.
    fake->scriptPrefix(messageURL(), Answer::hold(Answer::respond(200, R"({"messages":[]})")));
    int answers = 0;
    ChatDataStoreNetwork store;
    store.getMessage("ENG-1", [&](auto) { ++answers; }, ignoreError);
    store.getMessage("ENG-1", [&](auto) { ++answers; }, ignoreError);
    loop->runUntilIdle();
    EXPECT_EQ(fake->requestCount(), 1u);
    fake->releaseAll();
    loop->runUntilIdle();
    // The one reply reaches both callers, each through its own callback.
    EXPECT_EQ(answers, 2);
}

} // namespace chat_data_store_network_tests
} // namespace rizirara::testing
