#pragma once

#include "tests/journeys/support/Journey.hpp"

#include <nlohmann/json.hpp>

#include <string>

namespace journeys {

// What the support chat shows and what its chat service kept, read as a
// journey reads them, in the desktop's language.
class ChatPage {
public:
    // What the chat service kept of the engagement `id` (nothing when it has none).
    static nlohmann::json engagement(Journey& j, const std::string& id);
    // An agent's line as the chat shows it: "Ann: Hi, I am Ann. How can I help?".
    static std::string agentSays(const std::string& agent, const std::string& line);
    // The greeting the chat opens with, the opening line it sent the chat
    // service: "Hi Alex Tester, thanks for contacting us. …".
    static std::string greeting(const std::string& name);
    // The agent's new line comes into sight by itself, above the bar under the
    // lines (the message bar's Send, or the button of the form the line
    // brings), however long the conversation has grown: the journey does not scroll to it.
    static void seesTheNewLine(Journey& j, const std::string& line, const std::string& bar = send());
    // The new line, one shorter than the room, is drawn whole at once at the
    // end of the lines without the journey scrolling: no part of it cut, and
    // once the conversation no longer fits (its `first` line scrolled away)
    // right above what is under the lines (the message field, or the button
    // of the form the line brings), with no blank band below it.
    static void seesTheNewLineWhole(Journey& j, const std::string& line, const std::string& first,
                                    const std::string& bar = Journey::word("Message"));
    // The program launched, its first run answered and Alex (owner1) signed in, on the Dashboard.
    static void signInAsAlex(Journey& j);
    // From the Support tab: the set-up form filled in with the topic and the
    // name, started, up to the greeting.
    static void start(Journey& j, const std::string& topic, const std::string& name);
    // The message bar's Send; a form's button that opens its sheet, and the sheet's Continue.
    static std::string send() { return Journey::word("Chat.Send"); }
    static std::string select() { return Journey::word("ChatVirtualAgent.DynamicForms.ActionsButton"); }
    static std::string proceed() { return Journey::word("ChatVirtualAgent.DynamicForms.ContinueButton"); }
};

} // namespace journeys
