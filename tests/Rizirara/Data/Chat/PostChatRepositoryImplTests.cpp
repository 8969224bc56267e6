/*
 * Sends the chat transcript by e-mail through PostChatInteractorImpl and checks the request, the
 * log and the errors. The call works on the record held by the shared session: it writes the
 * address into that record, builds the query from it and takes the bearer from the session's
 * token, or from the record if the session has none. A test therefore sets the record first, and
 * without one the call ends in silence.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "Rizirara/Domain/Chat/PostChat/PostChatInteractorImpl.hpp"
#include "tests/Rizirara/support/ChatTest.hpp"

namespace rizirara::testing {
namespace post_chat_repository_impl_tests {

using Query = std::map<std::string, std::string>;

class PostChatTest : public ChatTest {
protected:
    std::string transcriptURL() const { return chatService("/engagementAPI/v2/customer/emailTranscript"); }
    // The address differs from the ones the tests send to, so an old address left in the request
    // would show. The name contains a space and an ampersand to try the escaping.
    static std::shared_ptr<EmailTranscriptEntity> record(const std::string& token = "record-token") {
        return std::make_shared<EmailTranscriptEntity>("CUST-1", "Amy Lee & Co", "ENG-1", "old@example.com", "SITE-1",
                                                       "200010", token);
    }
    Outcome<bool> send(const std::string& address) {
        return call([&](auto ok, auto fail) { PostChatInteractorImpl().emailTranscript(address, ok, fail); });
    }
};

// Neither callback runs, so a caller can't wait for an answer here.
TEST_F(PostChatTest, WithoutARecordNothingIsSent) {
    EXPECT_EQ(send("amy@example.com").calls, 0);
    EXPECT_EQ(fake->requestCount(), 0u);
}

TEST_F(PostChatTest, TheRequestCarriesTheRecordInItsQuery) {
    captureDebugLog();
    auto kept = record();
    session()->setEmailtranscript(kept);
    // The answer's body is not read: with status 200 even text that is no JSON counts as sent.
    fake->scriptPrefix(transcriptURL(), Answer::respond(200, "not json"));
    EXPECT_TRUE(send("amy+chat@example.com").value);
    // The session's own record takes the address.
    EXPECT_EQ(session()->emailTranscriptEntity()->emailAddress(), "amy+chat@example.com");

    auto request = *fake->lastRequest();
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.body);
    EXPECT_EQ(SentRequests::path(request.url), transcriptURL());
    // Unescaped, the "&" in the name would split the query and the "+" in the address would be
    // read as a space.
    EXPECT_EQ(SentRequests::query(request.url),
              (Query{{"customerID", "CUST-1"}, {"customerName", "Amy Lee & Co"}, {"emailAddress", "amy+chat@example.com"},
                     {"siteID", "SITE-1"}, {"engagementID", "ENG-1"}, {"emailSpecID", "200010"}, {"output", "json"}}));
    // Without a token in the session the record's own goes out.
    EXPECT_EQ(SentRequests::header(request, "Authorization"), "Bearer record-token");
    EXPECT_FALSE(SentRequests::header(request, "Content-Type"));
    // Name and address never reach the log in clear.
    const std::string all = joinedLog();
    // Shows first that the request was logged at all; on an empty log the search for the private
    // values would pass without proving anything. They are looked for both plain and escaped.
    EXPECT_NE(all.find("emailTranscript"), std::string::npos);
    for (const char* secret : {"amy%2Bchat", "amy+chat", "Amy%20Lee", "record-token"}) {
        EXPECT_EQ(all.find(secret), std::string::npos) << secret;
    }

    // With a session token, that one is the bearer.
    session()->setAccessToken("chat-token-1");
    EXPECT_TRUE(send("amy@example.com").value);
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "Authorization"), "Bearer chat-token-1");
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "Content-Type"), "application/x-www-form-urlencoded");

    // An empty record token without a session token leaves "Bearer ".
    session()->setAccessToken("");
    session()->setEmailtranscript(record(""));
    EXPECT_TRUE(send("amy@example.com").value);
    EXPECT_EQ(SentRequests::header(*fake->lastRequest(), "Authorization"), "Bearer ");
}

TEST_F(PostChatTest, FailuresCarryTheServersErrorOrUnknownForABadAddress) {
    session()->setEmailtranscript(record());
    fake->scriptPrefix(transcriptURL(), Answer::respond(401, R"({"errors":[{"code":"TOKEN","message":"Expired"}]})"));
    auto refused = send("amy@example.com");
    ASSERT_TRUE(refused.error);
    EXPECT_EQ(refused.error->code, "TOKEN");

    // A chat-service link that is not a URL: nothing can be sent.
    std::ofstream(resources / "Environments_bad.plist")
        << "<plist version=\"1.0\"><dict><key>environments</key><array><dict><key>id</key><string>bad</string>"
           "<key>key</key><string>ST1</string><key>label</key><string>bad</string><key>apiList</key><array>"
           "<dict><key>apiType</key><string>TouchComm</string><key>baseUrl</key><string>not a link</string></dict>"
           "</array></dict></array></dict></plist>";
    auto environments = veltro::EnvironmentRepository::sharedInstance();
    environments->setEnvironments("Environments_bad.plist");
    // Chosen after the list is loaded, since "bad" exists only in that file.
    environments->setCurrentEnvironment("bad");
    const auto requests = fake->requestCount();
    auto bad = send("amy@example.com");
    // The record is still set, so this is not the silent drop: the failure callback runs once, and
    // no request goes out.
    EXPECT_EQ(bad.calls, 1);
    ASSERT_TRUE(bad.error);
    EXPECT_EQ(bad.error->errorConstant, veltro::ErrorConstants::error_UNKNOWN);
    EXPECT_EQ(fake->requestCount(), requests);
}

} // namespace post_chat_repository_impl_tests
} // namespace rizirara::testing
