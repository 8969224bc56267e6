/*
 * Serves three gateway routes built on an account's security document: the list of security
 * questions, a change of question or PIN, and the profile of one line. The question list and the
 * change share one catalogue, so a question can be chosen only if the first route offers it. A
 * change is checked in full against the stored document before a single key of it is written. The
 * profile joins several account documents and answers only when the required ones are there. The
 * handlers keep no state of their own, so a change shows because the documents are read again on
 * the next call.
 */
#include <string>

#include <nlohmann/json.hpp>

#include "Sandbox/Routes/FeatureRoutes.hpp"
#include "Sandbox/Routes/RouteAnswers.hpp"
#include "Sandbox/SandboxServer.hpp"

namespace sandbox {

namespace {

// Every account: security.json {"question": {type, content, answer}, "pin"},
// with the "billingContact" of an account that has no billing document. The
// question catalogue is the carrier's, the same for all.
constexpr const char* kSecurity = "security";

// A PIN has 6 to 10 digits; the gateway refuses a wrong current PIN and a
// new one of another form alike, as a validation failure.
constexpr std::size_t kPinMinDigits = 6;
constexpr std::size_t kPinMaxDigits = 10;
constexpr const char* kRefusedPin = "VALIDATION_EXCEPTION";

// Built once on the first call and returned by reference, so callers iterate it without a copy.
const nlohmann::json& questionCatalogue() {
    static const nlohmann::json questions = nlohmann::json::array({
        {{"questionCode", "FIRST_PET"}, {"questionContent", "What was the name of your first pet?"}},
        {{"questionCode", "BIRTH_CITY"}, {"questionContent", "In what city were you born?"}},
        {{"questionCode", "FIRST_CAR"}, {"questionContent", "What was the make of your first car?"}},
        {{"questionCode", "MOTHER_MAIDEN"}, {"questionContent", "What is your mother's maiden name?"}},
        {{"questionCode", "FIRST_SCHOOL"}, {"questionContent", "What was the name of your first school?"}},
        {{"questionCode", "FAVORITE_TEACHER"}, {"questionContent", "Who was your favorite teacher?"}},
    });
    return questions;
}

// Matches the code exactly, case included: "FIRST_PET" gives its text, "first_pet" gives nothing.
// The change route uses that empty result to refuse a type outside the catalogue.
std::optional<std::string> questionContent(const std::string& code) {
    for (const auto& question : questionCatalogue()) {
        if (question["questionCode"] == code) {
            return question["questionContent"].get<std::string>();
        }
    }
    return std::nullopt;
}

// A JSON number is refused even with enough digits, since a PIN such as "012345" needs its leading
// zero. "12345" fails on length and "12345a" on its last character.
bool isPin(const nlohmann::json& value) {
    if (!value.is_string()) {
        return false;
    }
    const auto pin = value.get<std::string>();
    if (pin.size() < kPinMinDigits || pin.size() > kPinMaxDigits) {
        return false;
    }
    for (char c : pin) {
        if (c < '0' || c > '9') return false;
    }
    return true;
}

// The order of the tests matters: value() throws on anything but an object, and the const
// operator[] needs a key that exists.
bool isQuestion(const nlohmann::json& question) {
    return question.is_object() && question.value("type", nlohmann::json()).is_string() &&
           !question["type"].get<std::string>().empty();
}

bool nonEmptyString(const nlohmann::json& object, const char* key) {
    auto found = object.find(key);
    return found != object.end() && found->is_string() && !found->get<std::string>().empty();
}

SandboxResponse questions(SandboxServer& server, const RouteCall& call) {
    if (!server.documents().get(call.parameters.at("accountId"), kSecurity)) {
        return RouteAnswers::notFound();
    }
    return RouteAnswers::json(questionCatalogue());
}

// A question change {"question": {type, answer[, currentQuestionType,
// currentAnswer]}} or a PIN change {"pin", "currentPin"}, by a person signed
// in. The current values must match what the account holds; the change shows
// in the next profile.
SandboxResponse change(SandboxServer& server, const RouteCall& call) {
    // Comes before the body is parsed, so a caller who isn't signed in gets the refusal whatever
    // was sent.
    if (auto refused = RouteAnswers::refuseUnlessSignedIn(call)) return *refused;
    const auto& accountId = call.parameters.at("accountId");
    const auto parsed = RouteAnswers::jsonObject(call.request.body);
    if (!parsed) {
        return RouteAnswers::badRequest();
    }
    const nlohmann::json& body = *parsed;
    auto current = server.documents().get(accountId, kSecurity);
    if (!current) {
        return RouteAnswers::notFound();
    }
    // The question branch returns in every case, so a body holding both "question" and "pin"
    // changes the question only.
    if (auto question = body.find("question"); question != body.end()) {
        if (!question->is_object() || !nonEmptyString(*question, "type") || !nonEmptyString(*question, "answer")) {
            return RouteAnswers::badRequest();
        }
        auto content = questionContent((*question)["type"].get<std::string>());
        if (!content) {
            return RouteAnswers::error(400, "400_INVALID_QUESTION", "The security question is not offered.");
        }
        // Either key counts as an attempt to prove the current answer. If the other is missing, it
        // reads as null below and can't equal a stored string.
        const bool hasCurrent = question->contains("currentQuestionType") || question->contains("currentAnswer");
        // An account that has a question changes it only with its current answer.
        if (!hasCurrent && isQuestion((*current)["question"])) {
            return RouteAnswers::error(400, "400_CURRENT_ANSWER_REQUIRED",
                                       "The current security question and answer are required.");
        }
        // Compares exactly: with "Rex" stored, "rex" is refused.
        if (hasCurrent && ((*question).value("currentQuestionType", nlohmann::json()) != (*current)["question"]["type"] ||
                           (*question).value("currentAnswer", nlohmann::json()) != (*current)["question"]["answer"])) {
            return RouteAnswers::error(400, "400_INVALID_SECURITY_ANSWER", "The current security answer is wrong.");
        }
        // The text comes from the catalogue, not from the request, so type and content stay in
        // step. The object is built afresh, which keeps the request's current values out of the
        // document.
        nlohmann::json changed = {{"type", (*question)["type"]}, {"content", *content}, {"answer", (*question)["answer"]}};
        server.documents().update(accountId, kSecurity, [&](nlohmann::json& document) { document["question"] = changed; });
        return RouteAnswers::json(nlohmann::json::object());
    }
    // "currentPin" alone also enters here: if it matches, the missing "pin" reads as null, fails
    // isPin and is answered as a validation failure, not as a plain bad request.
    if (body.contains("pin") || body.contains("currentPin")) {
        if (body.value("currentPin", nlohmann::json()) != (*current)["pin"]) {
            return RouteAnswers::error(400, kRefusedPin, "The current PIN is wrong.");
        }
        const nlohmann::json pin = body.value("pin", nlohmann::json());
        if (!isPin(pin)) {
            return RouteAnswers::error(400, kRefusedPin, "The PIN must have 6 to 10 digits.");
        }
        server.documents().update(accountId, kSecurity, [&](nlohmann::json& document) { document["pin"] = pin; });
        return RouteAnswers::json(nlohmann::json::object());
    }
    return RouteAnswers::badRequest();
}

// The profile of one line of the account, for a person signed in: the line,
// the users (never their passwords), the security section, the billing
// contact (the billing document's, as the billing routes change it) and the
// account.
nlohmann::json billingContact(const SandboxServer& server, const std::string& accountId,
                              const nlohmann::json& security) {
    const auto billing = server.documents().get(accountId, "billing");
    // Presence decides, not content: a null contact in the billing document still wins over the
    // one in the security document.
    if (billing && billing->contains("billingContact")) return (*billing)["billingContact"];
    return security.value("billingContact", nlohmann::json());
}

SandboxResponse profile(SandboxServer& server, const RouteCall& call) {
    if (auto refused = RouteAnswers::refuseUnlessSignedIn(call)) return *refused;
    const auto& accountId = call.parameters.at("accountId");
    const auto& subscriptionId = call.parameters.at("subscriptionId");
    auto lines = server.documents().get(accountId, "subscriptions");
    auto users = server.documents().get(accountId, "users");
    auto account = server.documents().get(accountId, "account");
    auto security = server.documents().get(accountId, kSecurity);
    // The first two are iterated below, so they must be arrays; an empty array passes here.
    if (!lines || !lines->is_array() || !users || !users->is_array() || !account || !security) {
        return RouteAnswers::notFound();
    }
    // Points into `lines`, which must stay alive and unchanged until the answer is built.
    const nlohmann::json* line = nullptr;
    for (const auto& candidate : *lines) {
        if (candidate.is_object() && candidate.value("id", std::string()) == subscriptionId) {
            line = &candidate;
        }
    }
    if (!line) {
        return RouteAnswers::error(404, "404_SUBSCRIPTION_NOT_FOUND", "No such subscription on the account.");
    }
    nlohmann::json userList = nlohmann::json::array();
    // Taken by value, so erasing the password and moving the user into the list leave `users`
    // untouched.
    for (auto user : *users) {
        if (user.is_object()) {
            user.erase("password");
        }
        userList.push_back(std::move(user));
    }
    nlohmann::json answer = {{"subscription", *line},
                             {"users", userList},
                             {"security", {{"question", (*security)["question"]}, {"pin", (*security)["pin"]}}},
                             {"billingContact", billingContact(server, accountId, *security)},
                             {"account", *account}};
    return RouteAnswers::json(answer);
}

} // namespace

void installSecurityRoutes(SandboxServer& server) {
    // The handlers copy this pointer and use it on each call, so the server must outlive the
    // routes.
    SandboxServer* self = &server;
    server.addRoute({"GET", "/api/digital/accounts/{accountId}/security/questions", ServerKind::Gateway, true, "",
                     [self](const RouteCall& call) { return questions(*self, call); }});
    server.addRoute({"PUT", "/api/digital/accounts/{accountId}/security", ServerKind::Gateway, true, "",
                     [self](const RouteCall& call) { return change(*self, call); }});
    // The names in braces must match the keys the handler looks up with at().
    server.addRoute({"GET", "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriptionId}/profile",
                     ServerKind::Gateway, true, "", [self](const RouteCall& call) { return profile(*self, call); }});
}

} // namespace sandbox
