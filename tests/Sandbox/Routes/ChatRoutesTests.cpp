#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"
#include "tests/Sandbox/Routes/AccountRoutesFixture.hpp"

namespace sandboxtest {
namespace chat_routes_tests {

using nlohmann::json;

constexpr const char* kTreatment = "/api/digital/treatment/v1/accounts/";
constexpr const char* kMessage = "/engagementAPI/v2/customer/message";

// Account 100000001's device session asks for a chat on the gateway; the
// chat service then answers the engagement's own bearer token.
class ChatRoutes : public AccountRoutesFixture {
protected:
    static httplib::Headers eligibilityHeaders() {
        const auto& settings = veltro::BuildSettings::current();
        return {{"brandcode", settings.chatBrandCode()},
                {"Location", settings.chatLocationInfo()},
                {"SessionId", settings.chatSessionId()},
                {"timezone", "PST"}};
    }
    static json engagementBody() {
        return {{"ptn", "5555550100"},       {"businessRuleID", "70010"},
                {"businessRuleName", "VLT-CR-APPCHAT-R-ContactUs"},
                {"initialMessage", "My bill"}, {"opener", "Hi Pat"},
                {"reasonCode", "BILL"},         {"launchType", "DTSP"}};
    }
    // A new engagement: its id and bearer token.
    std::pair<std::string, std::string> engage() {
        auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, engagementBody().dump());
        return {made.value("engagementID", ""), made.value("nuance_access_token", "")};
    }
    httplib::Result chat(const std::string& method, const std::string& target, const std::string& token,
                         const std::string& body = "") {
        httplib::Headers headers{{"Authorization", "Bearer " + token}};
        if (method == "GET") return client().Get(target.c_str(), headers);
        return client().Post(target.c_str(), headers, body, "application/x-www-form-urlencoded");
    }
    json poll(const std::string& id, const std::string& token) {
        auto res = chat("GET", std::string(kMessage) + "?output=json&engagementID=" + id, token);
        EXPECT_TRUE(res && res->status == 200) << (res ? res->body : "no answer");
        return res ? json::parse(res->body, nullptr, false) : json();
    }
    json kept(const std::string& id) {
        auto all = server().documents().get("chat-service", "engagements");
        return all ? (*all)[id] : json();
    }
};

TEST_F(ChatRoutes, EligibilityNeedsItsHeadersAndTheAccount) {
    const std::string target = std::string(kTreatment) + "100000001/treatment-eligibility?AT=I&ST=R";
    auto eligible = answer("GET", target, 200, "", eligibilityHeaders());
    EXPECT_EQ(eligible["chat_treatment"], true);

    struct Case {
        const char* name;
        const char* header;
        const char* value;
    };
    const Case wrong[] = {
        {"brand", "brandcode", "OTHER"},
        {"location", "Location", "elsewhere"},
        {"session", "SessionId", "S-0"},
        {"time zone", "timezone", "UTC"},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.name);
        auto headers = eligibilityHeaders();
        headers.erase(c.header);
        headers.emplace(c.header, c.value);
        answer("GET", target, 400, "", headers);
    }
    answer("GET", std::string(kTreatment) + "100000001/treatment-eligibility?AT=I", 400, "", eligibilityHeaders());
    EXPECT_EQ(errorCodeOf(answer("GET", std::string(kTreatment) + "100000002/treatment-eligibility?AT=I&ST=R", 403, "",
                                 eligibilityHeaders())),
              "403_FORBIDDEN");
}

TEST_F(ChatRoutes, AnEngagementNeedsTheRuleAndALaunchType) {
    const std::string target = std::string(kTreatment) + "100000001/chat-engagement";
    const auto [id, token] = engage();
    EXPECT_FALSE(id.empty());
    EXPECT_FALSE(token.empty());
    const auto [second, secondToken] = engage();
    EXPECT_NE(second, id);
    EXPECT_NE(secondToken, token);

    auto rule = engagementBody();
    rule["businessRuleID"] = "1";
    EXPECT_EQ(errorCodeOf(answer("POST", target, 422, rule.dump())), "CHAT_RULE_UNKNOWN");
    auto launch = engagementBody();
    launch["launchType"] = "WEB";
    EXPECT_EQ(errorCodeOf(answer("POST", target, 422, launch.dump())), "CHAT_RULE_UNKNOWN");
    auto missing = engagementBody();
    missing.erase("opener");
    answer("POST", target, 400, missing.dump());
    answer("POST", std::string(kTreatment) + "100000002/chat-engagement", 403, engagementBody().dump());
}

// The default script plays one event per poll; a form waits (empty polls)
// until its answer comes, and the script ends open for the customer to end.
TEST_F(ChatRoutes, PollsPlayTheScriptOneEventEachAndEachFormWaitsForItsAnswer) {
    const auto [id, token] = engage();
    const std::string form = "/engagementAPI/v2/customer/dataPass?engagementID=" + id + "&agentID=AGENT-7";
    std::vector<std::string> states;
    int waits = 0;
    for (int i = 0; i < 40; ++i) {
        auto answer = poll(id, token);
        ASSERT_TRUE(answer["messages"].is_array());
        if (answer["messages"].empty()) {
            if (!kept(id).value("awaitingAnswer", false)) break;
            ++waits;
            EXPECT_TRUE(poll(id, token)["messages"].empty()) << "still waiting";
            auto answered = chat("POST", form, token, "Form_ID=1&data=ok");
            ASSERT_TRUE(answered);
            EXPECT_EQ(answered->status, 200);
            continue;
        }
        ASSERT_EQ(answer["messages"].size(), 1u);
        const auto& event = answer["messages"][0];
        EXPECT_FALSE(event.contains("awaitAnswer")) << "the script's own mark stays in the Sandbox";
        states.push_back(event.value("state", "-"));
    }
    const std::vector<std::string> expected{"queued", "assigned", "agentIsTyping", "-", "-", "-", "transfer", "-",
                                            "-",      "-",        "-",             "-", "-", "-", "-",        "-"};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(waits, 8) << "ZIP, Yes/No and the six payment forms";
    EXPECT_EQ(kept(id)["forms"].size(), 8u);
    EXPECT_FALSE(kept(id).value("closed", false));
    EXPECT_EQ(kept(id)["agentId"], "AGENT-7");
}

// The automaton id of a script's form event (a static form's attribute or a
// dynamic form's JSON), 0 for any other event.
int formIdOf(const json& event) {
    const std::string text = event.value("messageText", "");
    const std::string attribute = "data-automaton-id=\"";
    if (auto at = text.find(attribute); at != std::string::npos) return std::stoi(text.substr(at + attribute.size(), 4));
    const json dynamic = json::parse(text, nullptr, false);
    if (dynamic.is_object() && dynamic.contains("data")) return dynamic["data"].value("automatonID", 0);
    return 0;
}

// Each topic of the set-up form plays its own conversation in the customer's
// language: every form waits for its answer (polls stay empty meanwhile, the
// chat stays open), the agent goes on only once it came, and the conversation
// ends on the agent's last line with every form answered. Between them the
// topics use every form the chat can show, and the Spanish conversation of a
// topic asks the same forms in the same order as the English one.
TEST_F(ChatRoutes, EachTopicPlaysItsOwnConversationInTheCustomersLanguageAndWaitsForEveryForm) {
    struct Case {
        const char* reasonCode;
        const char* locale;
        const char* script;
        const char* firstLine;
    };
    const Case cases[] = {
        {"10", "en_us", "chat/engagement-script.json", "Hi, I am Ann. How can I help?"},
        {"10", "es_us", "chat/bill-es.json", "Hola, soy Ana. ¿En qué te puedo ayudar?"},
        {"2", "en_us", "chat/device-en.json", "Hi, I am Dee from device support. Let us get your device working again."},
        {"2", "es_us", "chat/device-es.json",
         "Hola, soy Dora, de soporte de equipos. Hagamos que tu equipo vuelva a funcionar."},
        {"9", "en_us", "chat/other-en.json", "Hi, I am Eve. Tell me what you would like to do and I will take care of it."},
        {"9", "es_us", "chat/other-es.json", "Hola, soy Elena. Dime qué te gustaría hacer y yo me encargo."},
        {"BILL", "es_us", "chat/engagement-script.json", "Hi, I am Ann. How can I help?"},
    };
    std::set<int> formsUsed;
    std::map<std::string, std::vector<int>> formsOfTopic;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.reasonCode) + " " + c.locale);
        json body = engagementBody();
        body["reasonCode"] = c.reasonCode;
        auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, body.dump(),
                           {{"locale", c.locale}});
        const std::string id = made.value("engagementID", "");
        const std::string token = made.value("nuance_access_token", "");
        ASSERT_EQ(kept(id)["script"], c.script);
        std::ifstream file(server().fixturesDir() / c.script);
        const json events = json::parse(file, nullptr, false)["events"];
        ASSERT_TRUE(events.is_array() && !events.empty());

        std::vector<std::string> lines;
        std::vector<int> asked;
        int answered = 0;
        for (int polls = 0; polls < 100; ++polls) {
            auto got = poll(id, token)["messages"];
            ASSERT_TRUE(got.is_array());
            if (got.empty()) {
                if (!kept(id).value("awaitingAnswer", false)) break;
                EXPECT_TRUE(poll(id, token)["messages"].empty()) << "the agent waits for the answer";
                EXPECT_FALSE(kept(id).value("closed", false)) << "a chat with an open form stays open";
                const std::string agent = kept(id).value("agentId", "");
                auto sent = chat("POST", "/engagementAPI/v2/customer/dataPass?engagementID=" + id + "&agentID=" + agent,
                                 token, "Form_ID=" + std::to_string(asked.empty() ? 0 : asked.back()) + "&data=ok");
                ASSERT_TRUE(sent);
                ASSERT_EQ(sent->status, 200) << sent->body;
                ++answered;
                continue;
            }
            const json& event = got[0];
            if (const int form = formIdOf(event)) asked.push_back(form);
            if (event.value("messagetype", "") == "chatLine") lines.push_back(event.value("messageText", ""));
        }
        EXPECT_EQ(kept(id)["step"], events.size()) << "every event was played";
        EXPECT_FALSE(kept(id).value("closed", false)) << "the customer ends the chat";
        EXPECT_EQ(answered, static_cast<int>(asked.size())) << "every form waited for its answer";
        EXPECT_EQ(kept(id)["forms"].size(), asked.size());
        ASSERT_FALSE(lines.empty());
        EXPECT_EQ(lines.front(), c.firstLine);
        EXPECT_EQ(formIdOf(events.back()), 0) << "the agent's last word follows the last answer";
        formsUsed.insert(asked.begin(), asked.end());
        const auto [known, added] = formsOfTopic.emplace(c.reasonCode, asked);
        if (!added) EXPECT_EQ(known->second, asked) << "the same forms in both languages";
    }
    const std::set<int> everyForm{2075, 2087, 2072, 2108, 2115, 2116, 2097, 2112, 2082, 2100, 2047,
                                  2085, 2084, 2098, 2086, 2092, 2048, 2158, 2186, 2202, 2229};
    EXPECT_EQ(formsUsed, everyForm);
}

TEST_F(ChatRoutes, TheChatServiceAnswersOnlyTheEngagementsOwnToken) {
    const auto [id, token] = engage();
    const auto [other, otherToken] = engage();
    auto status = [&](const std::string& target, const std::string& bearer) {
        auto res = chat("GET", target, bearer);
        return res ? res->status : -1;
    };
    const std::string poll = std::string(kMessage) + "?output=json&engagementID=";
    EXPECT_EQ(status(poll + id, token), 200);
    EXPECT_EQ(status(poll + id, "not-a-token"), 401);
    EXPECT_EQ(status(poll + id, ""), 401);
    EXPECT_EQ(status(poll + id, otherToken), 401);
    EXPECT_EQ(status(poll + "ENG-404", token), 404);
    EXPECT_EQ(kept(other)["step"], 0);
}

TEST_F(ChatRoutes, LinesFormAnswersDataPassesAndTranscriptsAreRecorded) {
    const auto [id, token] = engage();
    const std::string query = "?output=json&engagementID=" + id;

    auto line = chat("POST", std::string(kMessage) + query + "&messageText=Hi%20there%2B1", token);
    ASSERT_TRUE(line);
    EXPECT_EQ(line->status, 200);

    // No agent yet: the form answer has no one to go to.
    const std::string form = "/engagementAPI/v2/customer/dataPass?engagementID=" + id + "&agentID=AGENT-7";
    auto early = chat("POST", form, token, "zip=12345");
    ASSERT_TRUE(early);
    EXPECT_EQ(early->status, 409);
    poll(id, token);
    poll(id, token);  // assigned to AGENT-7
    auto answered = chat("POST", form, token, "zip=12345&card%2Bno=a%2Bb");
    ASSERT_TRUE(answered);
    EXPECT_EQ(answered->status, 200);
    auto empty = chat("POST", form, token, "");
    ASSERT_TRUE(empty);
    EXPECT_EQ(empty->status, 400);

    auto pass = answer("POST", "/api/digital/vova/v1/auth/customer-auth-token/", 200,
                       json{{"engagementId", id}, {"agentId", "AGENT-7"}, {"authType", "DEVICE"},
                            {"deviceParameters", json::object()}}
                           .dump(),
                       {{"channelId", "CH-1"}});
    EXPECT_EQ(pass["status"], "SUCCESS");
    answer("POST", "/api/digital/vova/v1/auth/customer-auth-token/", 404,
           json{{"engagementId", "ENG-404"}, {"agentId", ""}, {"authType", "USER"}, {"deviceParameters", json::object()}}
               .dump());
    answer("POST", "/api/digital/vova/v1/auth/customer-auth-token/", 400,
           json{{"engagementId", id}, {"agentId", ""}, {"authType", "GUEST"}, {"deviceParameters", json::object()}}
               .dump());

    const std::string transcript = "/engagementAPI/v2/customer/emailTranscript" + query +
                                   "&customerID=C1&customerName=Pat%20Lee&emailAddress=pat%40example.com"
                                   "&siteID=S1&emailSpecID=200010";
    auto mailed = chat("POST", transcript, token);
    ASSERT_TRUE(mailed);
    EXPECT_EQ(mailed->status, 200);
    auto noAddress = chat("POST", "/engagementAPI/v2/customer/emailTranscript" + query +
                                      "&customerID=C1&customerName=Pat&emailAddress=pat&siteID=S1&emailSpecID=4",
                          token);
    ASSERT_TRUE(noAddress);
    EXPECT_EQ(noAddress->status, 400);

    auto end = chat("POST", std::string(kMessage) + query + "&messageType=stateChange&state=closed", token);
    ASSERT_TRUE(end);
    EXPECT_EQ(end->status, 200);

    auto record = kept(id);
    EXPECT_EQ(record["lines"], json::array({"Hi there+1"}));
    ASSERT_EQ(record["forms"].size(), 1u);
    EXPECT_EQ(record["forms"][0], (json{{"zip", "12345"}, {"card+no", "a+b"}}));
    ASSERT_EQ(record["dataPasses"].size(), 1u);
    EXPECT_EQ(record["dataPasses"][0]["channelId"], "CH-1");
    ASSERT_EQ(record["transcripts"].size(), 1u);
    EXPECT_EQ(record["transcripts"][0]["emailAddress"], "pat@example.com");
    EXPECT_EQ(record["transcripts"][0]["customerName"], "Pat Lee");
    EXPECT_EQ(record["closed"], true);
    EXPECT_TRUE(poll(id, token)["messages"].empty());
}

} // namespace chat_routes_tests
} // namespace sandboxtest
