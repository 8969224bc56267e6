#include <algorithm>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/System/Crypto.hpp"
#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"
#include "Sandbox/SandboxText.hpp"
#include "VeltroCommon/Shared/Settings/BuildSettings.hpp"

// The live chat: treatment eligibility, engagement and the data pass on the
// gateway; the chat service's polls, lines, end of chat, form answers and
// transcript requests with the engagement's own bearer token. Each engagement
// plays the conversation of its topic (chat/topics.json: the reason code and
// the language of the request's locale name the script; an unknown topic
// plays chat/engagement-script.json), one event per poll, and keeps what the
// customer sent in the document "engagements" of the pseudo-account
// "chat-service" (kept for the run).
//
// A script's events play in order. An event may name itself ("id") and
// where the conversation goes after it ("next": an id; "end": nothing more).
// One that asks ("awaitAnswer": a form, "awaitLine": a line of the
// customer's, an event without a text to show) waits for its answer, which
// leads on by the event's "answers" and then the script's own: the first
// whose "value" is one of the answer's values (a list's values one by one),
// or for a line the first of whose "words" the line holds, sends the
// conversation to its "next"; any other answer goes on as the event does.
// A line that answers no "awaitLine" of its words and whose event has no
// "next" keeps the agent listening; one written before the agent came to
// listen is heard once it does. A data pass of the window's news of itself
// (a "ChatWindowStatus", a "loginStatus") is kept apart and answers no form.
namespace sandbox {

namespace {

using nlohmann::json;

constexpr const char* kChatStore = "chat-service";
constexpr const char* kEngagements = "engagements";
constexpr const char* kMessagePath = "/engagementAPI/v2/customer/message";
constexpr const char* kDefaultScript = "chat/engagement-script.json";
constexpr const char* kTopicScripts = "chat/topics.json";
constexpr const char* kChatServiceDocument = "chat-service";

// Every read-change-write of the engagements runs under this lock.
std::mutex& engagementsMutex() {
    static std::mutex mutex;
    return mutex;
}

json engagements(SandboxServer& server) {
    auto all = server.documents().get(kChatStore, kEngagements);
    return all && all->is_object() ? *all : json::object();
}

void keep(SandboxServer& server, const json& all) { server.documents().put(kChatStore, kEngagements, all); }

std::string field(const std::map<std::string, std::string>& items, const char* name) {
    auto it = items.find(name);
    return it == items.end() ? std::string() : it->second;
}

// The account's choice of script and availability; an empty object when it has none.
json chatServiceSettings(SandboxServer& server, const std::string& accountId) {
    auto settings = server.documents().get(accountId, kChatServiceDocument);
    return settings && settings->is_object() ? *settings : json::object();
}

// The script an engagement plays: the account's own choice, else the one of
// its topic in the customer's language ("es…" locales: Spanish), else the default.
std::string scriptFor(SandboxServer& server, const json& settings, const SandboxRequest& request, const json& body) {
    if (settings.contains("script") && settings["script"].is_string()) return settings["script"];
    const std::string locale = request.header("locale").value_or("");
    const char* language = locale.rfind("es", 0) == 0 ? "es" : "en";
    const json topics = RouteAnswers::fixtureObject(server, kTopicScripts);
    const json topic = topics.value(body.value("reasonCode", ""), json::object());
    const json script = topic.is_object() ? topic.value(language, json()) : json();
    return script.is_string() ? script.get<std::string>() : kDefaultScript;
}

// ---- Gateway

SandboxResponse eligibility(SandboxServer& server, const RouteCall& call) {
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    const auto& settings = veltro::BuildSettings::current();
    const auto& request = call.request;
    const std::string zone = request.header("timezone").value_or("");
    const auto query = RouteAnswers::query(request);
    if (request.header("brandcode") != settings.chatBrandCode() ||
        request.header("Location") != settings.chatLocationInfo() ||
        request.header("SessionId") != settings.chatSessionId() ||
        !(zone == "CST" || zone == "PST" || zone == "MST" || zone == "EST") || !query.count("AT") ||
        !query.count("ST")) {
        return RouteAnswers::badRequest();
    }
    if (auto document = server.documents().get(accountId, "chat-eligibility")) {
        return RouteAnswers::json(*document);
    }
    return RouteAnswers::json({{"chat_treatment", true}, {"outbound_call_agent", false},
                               {"inbound_callback_treatment", true}});
}

SandboxResponse engagement(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(engagementsMutex());
    const std::string accountId = call.parameters.at("accountId");
    if (auto refused = RouteAnswers::forbidUnlessAllowed(server, call, accountId)) {
        return *refused;
    }
    const auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body) {
        return RouteAnswers::badRequest();
    }
    for (const char* key : {"ptn", "businessRuleID", "businessRuleName", "initialMessage", "opener", "reasonCode",
                            "launchType"}) {
        if (!body->contains(key) || !(*body)[key].is_string()) {
            return RouteAnswers::badRequest();
        }
    }
    const std::string launch = (*body)["launchType"];
    if ((*body)["businessRuleID"] != "70010" || (*body)["businessRuleName"] != "VLT-CR-APPCHAT-R-ContactUs" ||
        (launch != "DTSP" && launch != "DTT")) {
        return RouteAnswers::error(422, "CHAT_RULE_UNKNOWN", "The chat routing rule is not known.");
    }
    const json settings = chatServiceSettings(server, accountId);
    const std::string status = settings.value("chat_status", "online");
    const bool available = settings.value("chat_available", status == "online");
    const std::string token = platform::hex(platform::randomBytes(16));
    // A service without an agent to give answers no engagement.
    if (status != "online" && !(status == "busy" && available)) {
        return RouteAnswers::json({{"customerID", "CUST-" + accountId}, {"agentGroupID", "VLT-CARE"},
                                   {"chat_status", status}, {"chat_available", available},
                                   {"nuance_access_token", token}});
    }
    json all = engagements(server);
    const std::string id = "ENG-" + std::to_string(all.size() + 1);
    const std::string scriptName = scriptFor(server, settings, call.request, *body);
    const json script = RouteAnswers::fixtureObject(server, scriptName);
    all[id] = {{"accountId", accountId}, {"token", token}, {"request", *body}, {"step", 0},
               {"agentId", nullptr}, {"closed", false}, {"lines", json::array()}, {"unread", json::array()},
               {"forms", json::array()},
               {"statuses", json::array()}, {"dataPasses", json::array()}, {"transcripts", json::array()}, {"script", scriptName}};
    keep(server, all);
    return RouteAnswers::json({{"customerID", "CUST-" + accountId}, {"engagementID", id}, {"status", "queued"},
                               {"agentGroupID", "VLT-CARE"}, {"businessUnitID", "VLT"}, {"chat_status", status},
                               {"chat_available", available}, {"nuance_access_token", token},
                               {"siteID", script.value("site", "SITE")}});
}

SandboxResponse dataPass(SandboxServer& server, const RouteCall& call) {
    std::lock_guard lock(engagementsMutex());
    const auto body = RouteAnswers::jsonObject(call.request.body);
    if (!body || !body->contains("engagementId") || !(*body)["engagementId"].is_string() ||
        !body->contains("agentId") || !body->contains("deviceParameters")) {
        return RouteAnswers::badRequest();
    }
    const std::string auth = body->value("authType", "");
    if (auth != "DEVICE" && auth != "USER") {
        return RouteAnswers::badRequest();
    }
    json all = engagements(server);
    const std::string id = (*body)["engagementId"];
    if (!all.contains(id)) {
        return RouteAnswers::notFound();
    }
    json pass = *body;
    if (auto channel = call.request.header("channelId")) {
        pass["channelId"] = *channel;
    }
    all[id]["dataPasses"].push_back(pass);
    keep(server, all);
    return RouteAnswers::json({{"status", "SUCCESS"}});
}

// ---- Chat service

// The engagement named by `id` when the request's bearer token is its own:
// 401 for a missing or unknown token, 404 for an unknown engagement.
std::optional<SandboxResponse> refuseChatCall(const json& all, const SandboxRequest& request, const std::string& id) {
    const std::string authorization = request.header("Authorization").value_or("");
    const std::string prefix = "Bearer ";
    const std::string token = authorization.rfind(prefix, 0) == 0 ? authorization.substr(prefix.size()) : "";
    bool known = false;
    for (const auto& [key, entry] : all.items()) {
        known = known || (!token.empty() && entry.value("token", "") == token);
    }
    if (!known) {
        return RouteAnswers::error(401, "401_INVALID_TOKEN", "The chat token is not valid.");
    }
    if (!all.contains(id)) {
        return RouteAnswers::notFound();
    }
    if (all[id].value("token", "") != token) {
        return RouteAnswers::error(401, "401_INVALID_TOKEN", "The chat token is not valid.");
    }
    return std::nullopt;
}

// What a chat-service handler is given: the decoded query, the engagement the
// caller's token owns, and the whole store to change.
struct ChatCall {
    const RouteCall& call;
    std::map<std::string, std::string> query;
    json& all;
    json& entry;
};

// Runs `body` for the engagement named by the query's "engagementID" under the
// store's lock once the caller's bearer token is that engagement's own, and
// keeps the store when `body` answers 200.
template <typename Body>
SandboxResponse chatCall(SandboxServer& server, const RouteCall& call, Body body) {
    std::lock_guard lock(engagementsMutex());
    auto query = RouteAnswers::query(call.request);
    json all = engagements(server);
    const std::string id = field(query, "engagementID");
    if (auto refused = refuseChatCall(all, call.request, id)) {
        return *refused;
    }
    ChatCall chat{call, std::move(query), all, all[id]};
    SandboxResponse response = body(chat);
    if (response.status == 200) {
        keep(server, all);
    }
    return response;
}

// The script an engagement plays.
json scriptOf(SandboxServer& server, const json& entry) {
    return RouteAnswers::fixtureObject(server, entry.value("script", kDefaultScript));
}

// The index of the event named `id`; past the last event for an unknown one.
int eventNamed(const json& events, const std::string& id) {
    for (std::size_t i = 0; i < events.size(); ++i) {
        if (events[i].value("id", "") == id) return static_cast<int>(i);
    }
    return static_cast<int>(events.size());
}

// Where the conversation goes after the event at `step`, unless an answer leads elsewhere.
int after(const json& events, int step) {
    const json& event = events[static_cast<std::size_t>(step)];
    if (event.value("end", false)) return static_cast<int>(events.size());
    if (event.contains("next")) return eventNamed(events, event.value("next", ""));
    return step + 1;
}

// The answers that lead on from the event at `step`: its own, then the script's.
json answersAt(const json& script, int step) {
    json answers = json::array();
    const json& events = script["events"];
    for (const auto& answer : events[static_cast<std::size_t>(step)].value("answers", json::array())) {
        answers.push_back(answer);
    }
    for (const auto& answer : script.value("answers", json::array())) answers.push_back(answer);
    return answers;
}

// The answer's values, a list's values one by one ("a,b" is "a" and "b").
std::vector<std::string> valuesOf(const json& answer) {
    std::vector<std::string> values;
    for (const auto& [name, value] : answer.items()) {
        if (name == "Form_ID" || !value.is_string()) continue;
        const std::string text = value.get<std::string>();
        values.push_back(text);
        if (text.find(',') == std::string::npos) continue;
        for (auto& piece : SandboxText::split(text, ',')) values.push_back(std::move(piece));
    }
    return values;
}

// The event the answer to the event asked leads to, when one of its answers takes it.
std::optional<int> ledTo(const json& script, int asked, const std::function<bool(const json&)>& takes) {
    const json& events = script["events"];
    if (asked < 0 || asked >= static_cast<int>(events.size())) return std::nullopt;
    for (const auto& answer : answersAt(script, asked)) {
        if (takes(answer)) return eventNamed(events, answer.value("next", ""));
    }
    return std::nullopt;
}

// A line of the customer's to the agent listening at the event asked: the
// first answer holding one of its words leads on; a line that leads nowhere
// keeps a listening agent listening, unless the event goes on by itself.
void hear(const json& script, json& entry, const std::string& text) {
    const int asked = entry.value("asked", -1);
    const auto words = SandboxText::asciiLower(text);
    const auto led = ledTo(script, asked, [&words](const json& answer) {
        for (const auto& word : answer.value("words", json::array())) {
            if (word.is_string() && words.find(SandboxText::asciiLower(word.get<std::string>())) != std::string::npos) {
                return true;
            }
        }
        return false;
    });
    const json& asking = script["events"][static_cast<std::size_t>(asked)];
    if (led || asking.contains("next")) {
        if (led) entry["step"] = *led;
        entry["awaitingLine"] = false;
    }
}

SandboxResponse poll(SandboxServer& server, ChatCall& chat) {
    json& entry = chat.entry;
    const json script = scriptOf(server, entry);
    const json events = script.value("events", json::array());
    const int step = entry.value("step", 0);
    if (entry.value("closed", false) || entry.value("awaitingAnswer", false) || entry.value("awaitingLine", false) ||
        step >= static_cast<int>(events.size())) {
        return RouteAnswers::json({{"messages", json::array()}});
    }
    json event = events[static_cast<std::size_t>(step)];
    entry["step"] = after(events, step);
    if (event.value("awaitAnswer", false)) {
        entry["awaitingAnswer"] = true;
        entry["asked"] = step;
    }
    if (event.value("awaitLine", false)) {
        entry["awaitingLine"] = true;
        entry["asked"] = step;
        // What the customer wrote before the agent came to listen is heard now.
        const json unread = entry.value("unread", json::array());
        entry["unread"] = json::array();
        for (const auto& line : unread) {
            if (entry.value("awaitingLine", false) && line.is_string()) hear(script, entry, line.get<std::string>());
        }
    }
    for (const char* mark : {"awaitAnswer", "awaitLine", "id", "next", "end", "answers"}) event.erase(mark);
    if (event.value("state", "") == "assigned" && entry["agentId"].is_null()) {
        entry["agentId"] = event.value("agentID", "");
    }
    if (event.value("state", "") == "closed") {
        entry["closed"] = true;
    }
    // An event with nothing to show (a silent wait) answers an empty poll.
    if (!event.contains("messageText") && !event.contains("state")) {
        return RouteAnswers::json({{"messages", json::array()}});
    }
    return RouteAnswers::json({{"messages", json::array({event})}});
}

SandboxResponse line(SandboxServer& server, ChatCall& chat) {
    const auto& query = chat.query;
    if (field(query, "output") != "json") {
        return RouteAnswers::badRequest();
    }
    if (query.count("messageType")) {
        if (field(query, "messageType") != "stateChange" || field(query, "state") != "closed") {
            return RouteAnswers::badRequest();
        }
        chat.entry["closed"] = true;
        chat.entry["endedByCustomer"] = true;
    } else if (query.count("messageText")) {
        const std::string text = field(query, "messageText");
        json& entry = chat.entry;
        entry["lines"].push_back(text);
        if (entry.value("awaitingLine", false)) {
            hear(scriptOf(server, entry), entry, text);
        } else {
            entry["unread"].push_back(text);
        }
    } else {
        return RouteAnswers::badRequest();
    }
    return RouteAnswers::json({{"status", "ok"}});
}

// A data pass that only tells the agent of the customer's window.
bool isWindowStatus(const json& pass) {
    for (const auto& [name, value] : pass.items()) {
        if (name != "ChatWindowStatus" && name != "loginStatus") return false;
    }
    return !pass.empty();
}

SandboxResponse formAnswer(SandboxServer& server, ChatCall& chat) {
    json& entry = chat.entry;
    if (entry["agentId"].is_null() || entry["agentId"] != field(chat.query, "agentID")) {
        return RouteAnswers::error(409, "CHAT_NO_AGENT", "No agent has this chat.");
    }
    json answer = json::object();
    for (const auto& [name, value] : RouteAnswers::formFields(chat.call.request.body)) {
        answer[name] = value;
    }
    if (answer.empty()) {
        return RouteAnswers::badRequest();
    }
    // The window tells the agent of itself the same way (the chat hidden and
    // opened again, how a sign-in ended): that is kept and answers no form;
    // only what the customer sends from a form does.
    if (isWindowStatus(answer)) {
        entry["statuses"].push_back(answer);
        return RouteAnswers::json({{"status", "ok"}});
    }
    entry["forms"].push_back(answer);
    if (entry.value("awaitingAnswer", false)) {
        const auto values = valuesOf(answer);
        const auto led = ledTo(scriptOf(server, entry), entry.value("asked", -1), [&values](const json& branch) {
            const std::string wanted = branch.value("value", "");
            return branch.contains("value") && std::find(values.begin(), values.end(), wanted) != values.end();
        });
        if (led) entry["step"] = *led;
    }
    entry["awaitingAnswer"] = false;
    return RouteAnswers::json({{"status", "ok"}});
}

SandboxResponse transcript(ChatCall& chat) {
    const auto& query = chat.query;
    for (const char* key : {"customerID", "customerName", "emailAddress", "siteID", "emailSpecID"}) {
        if (!query.count(key)) {
            return RouteAnswers::badRequest();
        }
    }
    if (field(query, "emailAddress").find('@') == std::string::npos || field(query, "output") != "json") {
        return RouteAnswers::badRequest();
    }
    json request = json::object();
    for (const auto& [name, value] : query) {
        request[name] = value;
    }
    chat.entry["transcripts"].push_back(request);
    return RouteAnswers::json({{"status", "ok"}});
}

} // namespace

void installChatRoutes(SandboxServer& server) {
    SandboxServer* s = &server;
    const std::string accounts = "/api/digital/treatment/v1/accounts/{accountId}";
    server.addRoute({"GET", accounts + "/treatment-eligibility", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return eligibility(*s, call); }});
    server.addRoute({"POST", accounts + "/chat-engagement", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return engagement(*s, call); }});
    server.addRoute({"POST", "/api/digital/vova/v1/auth/customer-auth-token/", ServerKind::Gateway, true, "",
                     [s](const RouteCall& call) { return dataPass(*s, call); }});
    auto chat = [s](SandboxResponse (*handler)(ChatCall&)) {
        return [s, handler](const RouteCall& call) { return chatCall(*s, call, handler); };
    };
    server.addRoute({"GET", kMessagePath, ServerKind::ChatService, false, "", [s](const RouteCall& call) {
                         return chatCall(*s, call, [s](ChatCall& chat) { return poll(*s, chat); });
                     }});
    server.addRoute({"POST", kMessagePath, ServerKind::ChatService, false, "", [s](const RouteCall& call) {
                         return chatCall(*s, call, [s](ChatCall& chat) { return line(*s, chat); });
                     }});
    server.addRoute({"POST", "/engagementAPI/v2/customer/dataPass", ServerKind::ChatService, false, "",
                     [s](const RouteCall& call) {
                         return chatCall(*s, call, [s](ChatCall& chat) { return formAnswer(*s, chat); });
                     }});
    server.addRoute({"POST", "/engagementAPI/v2/customer/emailTranscript", ServerKind::ChatService, false, "",
                     chat(&transcript)});
    // {"accountId", and any of "script", "chat_status", "chat_available"}: the account's chat service from now on.
    server.addControl(kChatServiceDocument, [s](const json& body) {
        auto account = body.find("accountId");
        if (account == body.end() || !account->is_string()) return RouteAnswers::badRequest();
        json settings = chatServiceSettings(*s, account->get<std::string>());
        for (const char* key : {"script", "chat_status"}) {
            if (body.contains(key) && !body[key].is_string()) return RouteAnswers::badRequest();
            if (body.contains(key)) settings[key] = body[key];
        }
        if (body.contains("chat_available")) {
            if (!body["chat_available"].is_boolean()) return RouteAnswers::badRequest();
            settings["chat_available"] = body["chat_available"];
        }
        s->documents().put(account->get<std::string>(), kChatServiceDocument, settings);
        return RouteAnswers::json(settings);
    });
}

} // namespace sandbox
