#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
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
// What the window says of itself meanwhile (the chat hidden and shown again,
// how a sign-in ended) is kept apart and answers no form: it took the ZIP
// code's place and the conversation skipped to the end of the bill.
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
            if (waits == 1) {
                for (const char* status : {"ChatWindowStatus=minimized", "ChatWindowStatus=restored", "loginStatus=success"}) {
                    auto told = chat("POST", form, token, status);
                    ASSERT_TRUE(told);
                    EXPECT_EQ(told->status, 200);
                }
                EXPECT_TRUE(poll(id, token)["messages"].empty()) << "the form still waits for its answer";
                EXPECT_TRUE(kept(id).value("awaitingAnswer", false));
            }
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
                                            "-",      "-",        "-",             "-", "-", "-", "-"};
    EXPECT_EQ(states, expected);
    EXPECT_EQ(waits, 7) << "ZIP, Yes/No and the five payment forms of a card given (no checking account)";
    EXPECT_EQ(kept(id)["forms"].size(), 7u);
    EXPECT_EQ(kept(id)["statuses"].size(), 3u);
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

// One way through a conversation: the answer given at each question in turn
// (an index into the question's ways on, see waysOn), and what it met.
struct Walk {
    std::vector<std::size_t> choices;
    std::vector<std::string> lines;  // the agent's chat lines
    std::vector<int> forms;          // the forms asked, in order
    std::set<int> played;            // the events played
    std::vector<std::pair<int, std::size_t>> asked;  // (event asked, way taken)
    bool ended = false;              // the agent's last word came, nothing left open
    bool listening = false;          // a listening agent heard a line that leads nowhere
};

// What a customer can answer to the script's event `at`: each way on its
// answers name (an answer holding the value, a line holding the first word),
// then any other answer (a form filled in as asked, a line of other words).
std::vector<std::pair<std::string, std::string>> waysOn(const json& script, int at) {
    const json& event = script["events"][static_cast<std::size_t>(at)];
    std::vector<std::pair<std::string, std::string>> ways;  // (kind "form" or "line", what is sent)
    const bool line = event.value("awaitLine", false);
    json answers = event.value("answers", json::array());
    for (const auto& answer : script.value("answers", json::array())) answers.push_back(answer);
    // Only the account check and the PIN form offer the forgotten-PIN link.
    const int form = formIdOf(event);
    for (const auto& answer : answers) {
        if (line && answer.contains("words")) ways.emplace_back("line", "I would like " + answer["words"][0].get<std::string>());
        if (line || !answer.contains("value")) continue;
        const std::string value = answer["value"].get<std::string>();
        if (value == "Customer forgot pin and security question answer" && form != 2048 && form != 2158) continue;
        ways.emplace_back("form", "Answer=" + value);
    }
    ways.emplace_back(line ? "line" : "form", line ? "Just telling you about my day" : "Answer=as+asked");
    return ways;
}

// Each topic's conversation, and the chat service's other scripts, walked by
// every way on from every question: each answer leads to an event of the
// script, every event is met on some way, every way ends on the agent's last
// word with nothing left open (or leaves a listening agent listening), and
// the Spanish conversation of a topic asks the same forms on the same ways as
// the English one. Between them the topics use every form the chat can show.
TEST_F(ChatRoutes, EveryWayThroughEveryScriptLeadsToAnEventAndEnds) {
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
        {"7", "en_us", "chat/forms-script.json", "Hi, I am Cy. Let us set up your payment."},
    };
    std::set<std::string> walked;
    for (const auto& entry : std::filesystem::directory_iterator(server().fixturesDir() / "chat")) {
        std::ifstream file(entry.path());
        if (json::parse(file, nullptr, false).contains("events")) walked.insert("chat/" + entry.path().filename().string());
    }
    std::set<int> formsUsed;
    std::map<std::string, std::vector<std::vector<int>>> formsOfTopic;
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.script) + " " + c.locale);
        walked.erase(c.script);
        std::ifstream file(server().fixturesDir() / c.script);
        const json script = json::parse(file, nullptr, false);
        const json& events = script["events"];
        ASSERT_TRUE(events.is_array() && !events.empty());
        std::set<std::string> ids;
        for (const auto& event : events) {
            if (event.contains("id")) {
                EXPECT_TRUE(ids.insert(event["id"].get<std::string>()).second) << "one event of a name";
            }
        }
        const auto named = [&ids](const json& event) {
            for (const auto& answer : event.value("answers", json::array())) {
                EXPECT_TRUE(ids.contains(answer.value("next", ""))) << "an answer leads to an event: " << answer.dump();
            }
            if (event.contains("next")) {
                EXPECT_TRUE(ids.contains(event.value("next", ""))) << event.dump();
            }
        };
        named(script);
        for (const auto& event : events) named(event);

        // Plays the conversation, taking at each question the way `choices`
        // names (the last way beyond them): the walk it made.
        const auto play = [&](const std::vector<std::size_t>& choices) {
            Walk walk;
            walk.choices = choices;
            // Each walk a chat service of its own: the engagements walked before are not read again.
            server().documents().put("chat-service", "engagements", json::object());
            json body = engagementBody();
            body["reasonCode"] = c.reasonCode;
            if (std::string(c.reasonCode) == "7") {
                server().documents().put("100000001", "chat-service", {{"script", c.script}});
            }
            auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, body.dump(),
                               {{"locale", c.locale}});
            server().documents().put("100000001", "chat-service", json::object());
            const std::string id = made.value("engagementID", "");
            const std::string token = made.value("nuance_access_token", "");
            EXPECT_EQ(kept(id)["script"], c.script);
            for (int polls = 0; polls < 200; ++polls) {
                const int step = kept(id).value("step", 0);
                auto got = poll(id, token)["messages"];
                if (step < static_cast<int>(events.size()) && kept(id).value("step", 0) != step) walk.played.insert(step);
                if (!got.empty()) {
                    const json& event = got[0];
                    if (const int form = formIdOf(event)) walk.forms.push_back(form);
                    if (event.value("messagetype", "") == "chatLine") walk.lines.push_back(event.value("messageText", ""));
                    continue;
                }
                const json now = kept(id);
                const bool form = now.value("awaitingAnswer", false);
                const bool line = now.value("awaitingLine", false);
                if (!form && !line) {
                    walk.ended = true;
                    break;
                }
                const int at = now.value("asked", -1);
                const auto ways = waysOn(script, at);
                const std::size_t taken = std::min(walk.asked.size() < choices.size() ? choices[walk.asked.size()] : ways.size() - 1,
                                                   ways.size() - 1);
                walk.asked.emplace_back(at, taken);
                const auto& [kind, sent] = ways[taken];
                if (kind == "line") {
                    auto res = chat("POST", std::string(kMessage) + "?output=json&engagementID=" + id + "&messageText=" +
                                                httplib::detail::encode_query_param(sent),
                                    token);
                    EXPECT_TRUE(res && res->status == 200);
                    if (kept(id).value("awaitingLine", false)) {
                        EXPECT_TRUE(poll(id, token)["messages"].empty()) << "the agent listens on";
                        walk.listening = true;
                        break;
                    }
                } else {
                    const std::string agent = now.value("agentId", "");
                    auto res = chat("POST", "/engagementAPI/v2/customer/dataPass?engagementID=" + id + "&agentID=" + agent,
                                    token, "Form_ID=" + std::to_string(walk.forms.empty() ? 0 : walk.forms.back()) + "&" + sent);
                    EXPECT_TRUE(res && res->status == 200);
                }
            }
            EXPECT_TRUE(walk.ended || walk.listening) << "the walk ended";
            return walk;
        };

        // Every way on from every question met: a way to each question is
        // known from the walk that first met it, and each of its other ways is walked.
        std::vector<Walk> walks;
        std::set<std::pair<int, std::size_t>> done;
        std::vector<std::vector<std::size_t>> todo{{}};
        while (!todo.empty() && walks.size() < 200) {
            Walk walk = play(todo.back());
            todo.pop_back();
            for (std::size_t i = 0; i < walk.asked.size(); ++i) {
                const auto [at, taken] = walk.asked[i];
                done.insert({at, taken});
                for (std::size_t way = 0; way < waysOn(script, at).size(); ++way) {
                    if (!done.insert({at, way}).second) continue;
                    std::vector<std::size_t> route;
                    for (std::size_t k = 0; k < i; ++k) route.push_back(walk.asked[k].second);
                    route.push_back(way);
                    todo.push_back(route);
                }
            }
            walks.push_back(std::move(walk));
        }
        std::set<int> played;
        std::vector<std::vector<int>> formsOfWalks;
        for (const auto& walk : walks) {
            played.insert(walk.played.begin(), walk.played.end());
            formsUsed.insert(walk.forms.begin(), walk.forms.end());
            formsOfWalks.push_back(walk.forms);
        }
        for (int i = 0; i < static_cast<int>(events.size()); ++i) {
            EXPECT_TRUE(played.contains(i)) << "event " << i << " is met on some way: " << events[i].dump();
        }
        ASSERT_FALSE(walks.front().lines.empty());
        EXPECT_EQ(walks.front().lines.front(), c.firstLine);
        const auto [known, added] = formsOfTopic.emplace(c.reasonCode, formsOfWalks);
        if (!added) {
            EXPECT_EQ(known->second, formsOfWalks) << "the same forms on the same ways in both languages";
        }
    }
    EXPECT_EQ(walked, std::set<std::string>{}) << "every script is walked";
    // A topic without a conversation of its own plays the default one.
    json other = engagementBody();
    other["reasonCode"] = "BILL";
    auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, other.dump(), {{"locale", "es_us"}});
    EXPECT_EQ(kept(made.value("engagementID", ""))["script"], "chat/engagement-script.json");
    const std::set<int> everyForm{2075, 2087, 2072, 2108, 2115, 2116, 2097, 2112, 2082, 2100, 2047,
                                  2085, 2084, 2098, 2086, 2092, 2048, 2158, 2186, 2202, 2229};
    EXPECT_EQ(formsUsed, everyForm);
}

// What the agent says in an event: a chat line's text, a form's question (a
// static form's text, a dynamic form's title); nothing for any other event.
std::string agentSaysIn(const json& event) {
    const std::string text = event.value("messageText", "");
    if (event.value("messagetype", "") == "chatLine") return text;
    if (!formIdOf(event)) return "";
    if (const auto open = text.find('>'); text.rfind("<form", 0) == 0 && open != std::string::npos) {
        return text.substr(open + 1, text.rfind("</form>") - open - 1);
    }
    return json::parse(text, nullptr, false)["data"]["datapass"].value("title", "");
}

// Each answer leads where its words say, in both languages: what the agent
// says or asks next to the answers that used to be followed by what another
// answer calls for.
TEST_F(ChatRoutes, EachAnswerLeadsWhereItsWordsSay) {
    const std::string card = "Form_ID=2100&Card_Number=%28%28masked%7B%5B4111111111111111%5D%7Dmasked%29%29"
                             "&Exp_Date=%28%28masked%7B%5B11%2F30%5D%7Dmasked%29%29"
                             "&Security_Code=%28%28masked%7B%5B123%5D%7Dmasked%29%29&Zip_Code=10001";
    const std::string cancelled = "Automaton-Datapass=User+cancelled+form";
    struct Case {
        const char* name;
        const char* reasonCode;
        const char* locale;
        // The answers given to the forms of these ids, in turn; every other form is answered as asked.
        std::vector<std::pair<int, std::string>> answers;
        const char* next;   // what the agent says or asks after the last of them
        const char* never;  // what that answer must not bring
    };
    const Case cases[] = {
        {"yes, it works now", "2", "en_us", {{2072, "data=Yes"}},
         "Great, I am glad it works again! Is there anything else I can help with?",
         "Sorry it still does not work. Let us book a repair at a store."},
        {"sí, funciona ahora", "2", "es_us", {{2072, "data=Yes"}},
         "¡Qué bien, me alegra que vuelva a funcionar! ¿Hay algo más en lo que te pueda ayudar?",
         "Lamentamos que siga sin funcionar. Reservemos una reparación en una tienda."},
        {"no leave to look at the devices", "2", "es_us", {{2087, cancelled}},
         "Está bien, no veré tu cuenta. Sin ella no puedo reservar una reparación aquí, pero cualquiera de nuestras tiendas te puede ayudar en persona. ¿Hay algo más en lo que te pueda ayudar?",
         ""},
        {"restarted already", "2", "en_us", {{2075, "data=User+clicked+Yes"}}, "A restart did not help, so let us book a repair at a store.", ""},
        {"not about the last bill", "10", "es_us", {{31, "Submit_Button=no"}},
         "Entonces tu última factura está bien. Las facturas anteriores las revisa nuestro equipo de facturación, que te llamará en un día hábil. ¿Hay algo más en lo que te pueda ayudar?",
         "Gracias, tu factura ya está corregida."},
        {"not about the last bill", "10", "en_us", {{31, "Submit_Button=no"}},
         "Then your last bill is fine. Older bills are checked by our billing team, who will call you within one business day. Is there anything else I can help with?",
         "Thanks, your bill is fixed."},
        {"a card given", "10", "en_us", {{2100, card}}, "Please verify the account.", "Or give us your checking account."},
        {"una tarjeta dada", "10", "es_us", {{2100, card}}, "Verifica la cuenta, por favor.", "O danos tu cuenta corriente."},
        {"no card", "10", "en_us", {{2100, cancelled}}, "Or give us your checking account.", "Please verify the account."},
        {"ni tarjeta ni cuenta corriente", "10", "es_us", {{2100, cancelled}, {2047, cancelled}},
         "No hay problema, tu próximo pago no quedó preparado. ¿Hay algo más en lo que te pueda ayudar?",
         "Verifica la cuenta, por favor."},
        {"edit the autopay change", "9", "en_us", {{2108, "Authorize_Edit=Edit"}}, "All right, let us go over it again.",
         "Autopay is on from your next bill. Is there anything else I can help with?"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " " + c.locale);
        json body = engagementBody();
        body["reasonCode"] = c.reasonCode;
        auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, body.dump(),
                           {{"locale", c.locale}});
        const std::string id = made.value("engagementID", "");
        const std::string token = made.value("nuance_access_token", "");
        std::size_t given = 0;  // of the case's answers
        std::vector<std::string> after;
        int lastForm = 0;
        for (int polls = 0; polls < 100 && after.empty(); ++polls) {
            auto got = poll(id, token)["messages"];
            if (!got.empty()) {
                if (const int form = formIdOf(got[0])) {
                    lastForm = form;
                    const json pass = json::parse(got[0].value("messageText", ""), nullptr, false);
                    if (pass.is_object() && pass.contains("data")) lastForm = pass["data"]["datapass"].value("Form_ID", form);
                }
                const std::string said = agentSaysIn(got[0]);
                if (given == c.answers.size() && !said.empty()) after.push_back(said);
                continue;
            }
            const json now = kept(id);
            if (now.value("awaitingLine", false)) {
                chat("POST", std::string(kMessage) + "?output=json&engagementID=" + id + "&messageText=autopay", token);
                continue;
            }
            if (!now.value("awaitingAnswer", false)) break;
            const bool theOne = given < c.answers.size() && lastForm == c.answers[given].first;
            chat("POST", "/engagementAPI/v2/customer/dataPass?engagementID=" + id + "&agentID=" + now.value("agentId", ""),
                 token, theOne ? c.answers[given].second : "Form_ID=1&Answer=as+asked");
            if (theOne) ++given;
        }
        ASSERT_EQ(given, c.answers.size()) << "each form was asked";
        ASSERT_FALSE(after.empty());
        EXPECT_EQ(after.front(), c.next);
        if (*c.never) {
            EXPECT_EQ(std::find(after.begin(), after.end(), c.never), after.end());
        }
    }

    // Asked for autopay as soon as the agent has joined, before she listens:
    // she hears it once she does, and goes on to the account check.
    json body = engagementBody();
    body["reasonCode"] = "9";
    auto made = answer("POST", std::string(kTreatment) + "100000001/chat-engagement", 200, body.dump());
    const std::string id = made.value("engagementID", "");
    const std::string token = made.value("nuance_access_token", "");
    poll(id, token);
    poll(id, token);  // joined
    chat("POST", std::string(kMessage) + "?output=json&engagementID=" + id + "&messageText=Set%20up%20autopay", token);
    int form = 0;
    for (int polls = 0; polls < 10 && !form; ++polls) {
        auto got = poll(id, token)["messages"];
        if (!got.empty()) form = formIdOf(got[0]);
    }
    EXPECT_EQ(form, 2048);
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
