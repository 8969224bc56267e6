#include "tests/journeys/support/ChatPage.hpp"

namespace journeys {

nlohmann::json ChatPage::engagement(Journey& j, const std::string& id) {
    const auto all = j.sandbox().document("chat-service", "engagements");
    return all && all->contains(id) ? (*all)[id] : nlohmann::json();
}

std::string ChatPage::agentSays(const std::string& agent, const std::string& line) {
    return Journey::copy(agent) + ": " + Journey::copy(line);
}

std::string ChatPage::greeting(const std::string& name) {
    std::string line = Journey::copy("Hi %@, thanks for contacting us. An agent will be with you shortly.");
    return line.replace(line.find("%@"), 2, name);
}

void ChatPage::seesTheNewLine(Journey& j, const std::string& line, const std::string& bar) {
    j.waitUntil([&] { return j.shows(line) && j.showsAbove(line, bar); },
                "the new line \"" + line + "\" in sight above \"" + bar + "\"");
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
