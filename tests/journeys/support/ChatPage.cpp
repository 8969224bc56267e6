/*
 * Steps and checks that chat journeys share: signing in, opening a chat, building the texts it
 * should show and waiting for a new line above the bar. Texts are looked up through Journey when
 * called, and start() waits for the very text greeting() builds. start() works from the tabs, so
 * signInAsAlex() or a like sign-in comes before it.
 */
#include "tests/journeys/support/ChatPage.hpp"

namespace journeys {

nlohmann::json ChatPage::engagement(Journey& j, const std::string& id) {
    const auto all = j.sandbox().document("chat-service", "engagements");
    // An absent document or an unknown id gives a null json value.
    return all && all->contains(id) ? (*all)[id] : nlohmann::json();
}

std::string ChatPage::agentSays(const std::string& agent, const std::string& line) {
    return Journey::copy(agent) + ": " + Journey::copy(line);
}

std::string ChatPage::greeting(const std::string& name) {
    std::string line = Journey::copy("Hi %@, thanks for contacting us. An agent will be with you shortly.");
    // The looked-up text must hold "%@": without it find() gives npos and replace() throws
    // std::out_of_range.
    return line.replace(line.find("%@"), 2, name);
}

// Asks only that the line is above the bar; seesTheNewLineWhole() also checks for cutting and
// distance.
void ChatPage::seesTheNewLine(Journey& j, const std::string& line, const std::string& bar) {
    j.waitUntil([&] { return j.shows(line) && j.showsAbove(line, bar); },
                "the new line \"" + line + "\" in sight above \"" + bar + "\"");
}

void ChatPage::seesTheNewLineWhole(Journey& j, const std::string& line, const std::string& first,
                                   const std::string& bar) {
    constexpr int kEdge = 40;  // the bubble's margins and the bar's
    // What the last look saw: read as the wait fails.
    std::string why = "the new line \"" + line + "\" drawn whole right above \"" + bar + "\"";
    // Each look rebuilds why from this copy, so the details do not pile up.
    const std::string wanted = why;
    j.waitUntil(
        [&] {
            const auto drawn = j.shownAt(line);
            const auto whole = j.shownWholeAt(line);
            const auto below = j.shownAt(bar);
            if (!drawn || !below) {
                why = wanted + (drawn ? ": the bar not in sight" : ": the line not in sight");
                return false;
            }
            why = wanted + ": drawn " + std::to_string(drawn->top()) + "-" + std::to_string(drawn->bottom()) +
                  (whole ? "" : " (cut)") + ", the bar from " + std::to_string(below->top());
            // While the conversation is shorter than its room its first line shows, and room is left below.
            const bool filled = !j.shows(first);
            // The gap limit counts only once the first line has scrolled away. With the line's
            // bottom at 560, a bar from 590 passes (30); one from 610 (50) passes only while the
            // first line still shows.
            return whole && drawn->bottom() <= below->top() && (!filled || below->top() - drawn->bottom() <= kEdge);
        },
        why, 10);
}

void ChatPage::signInAsAlex(Journey& j) {
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
}

void ChatPage::start(Journey& j, const std::string& topic, const std::string& name) {
    j.click(Journey::word("Tab.Support")).click(Journey::copy("Chat with us")).waitFor(Journey::word("Chat.Connect.Specialist"));
    j.click(Journey::copy(topic)).type(Journey::word("Chat.Customer.Name"), name);
    j.click(Journey::word("Chat.Start.Title")).waitFor(greeting(name));
}

} // namespace journeys
