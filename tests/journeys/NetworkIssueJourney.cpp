#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace network_issue_journey {

using journeys::Journey;

constexpr const char* kIssues = "/api/digital/sub/accounts/*/subscriptions/*/issues";
constexpr const char* kIssuesRoute = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/issues";
constexpr const char* kClarkStreet = "3100 N Clark St, Chicago, IL, 60657";

std::string word(const char* key) { return Journey::word(key); }

// The words of a title as it shows: without the line break the table ends it with.
std::string titleWords(const char* key) { return QString::fromStdString(word(key)).trimmed().toStdString(); }

class NetworkIssueJourney : public journeys::DesktopLanguage {};

// Alex signed in, on the report's form.
void openTheReport(Journey& j) {
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));
    const auto report = Journey::copy("Report a network issue");
    j.click(word("Tab.Support")).waitFor(report);
    j.click(report).waitFor(word("ReportIssueSummary.Location.Map"));
}

// The text each places search the Sandbox trickled asked for (its query's
// "text"), with how its answer went out.
std::vector<std::pair<std::string, std::string>> trickledSearches(Journey& j) {
    std::vector<std::pair<std::string, std::string>> found;
    for (const auto& asked : j.sandbox().requests("GET", "/geocoding/v1/places")) {
        if (!asked.contains("delivery")) continue;
        const std::string query = asked.value("query", "");
        const auto start = query.find("text=");
        const auto text = start == std::string::npos ? std::string() : query.substr(start + 5, query.find('&', start) - start - 5);
        found.emplace_back(text, asked.value("delivery", ""));
    }
    return found;
}

// The map's search for 3100 N Clark St, its result clicked and selected
// (the results list shot first when named).
void chooseClarkStreet(Journey& j, const char* shot = nullptr) {
    j.click(word("ReportIssueSummary.Location.Map")).waitFor(word("ReportIssue.Button.Select"));
    j.type(word("ReportIssue.Search.Placeholder"), "3100 N Clark St").waitFor(kClarkStreet);
    if (shot) j.shot(shot);
    j.click(kClarkStreet).waitFor(word("ReportIssue.CurrentLocation"));
    j.click(word("ReportIssue.Button.Select")).waitFor(kClarkStreet);
}

// Alex reports dropped calls at a place found on the map: by the address
// search, chosen once from the results by a click, once by Return, with a
// search left by Escape in between (its keys' searches, while the places
// service trickles its answers, each ended as the next one goes out: the
// Sandbox sees their connections closed), and last by a click on the map itself;
// a note, the disclaimer's details, then the report is sent and its
// self-help rows show; with the desktop in English and in Spanish.
TEST_P(NetworkIssueJourney, AlexReportsDroppedCallsAtAPlaceFoundOnTheMap) {
    Journey j;
    openTheReport(j);

    // The results list over the map; a click on a result pins it, Select takes it.
    chooseClarkStreet(j, "results");
    EXPECT_TRUE(j.showsAbove(word("ReportIssueSummary.Location.Map"), kClarkStreet));

    // Every place a search finds is in sight to be read and picked: the six ZIP codes beginning 606.
    j.click(word("ReportIssueSummary.Location.Map")).waitFor(word("ReportIssue.Button.Select"));
    j.type(word("ReportIssue.Search.Placeholder"), "606").waitUntil(
        [&j] { return j.shows("Chicago, IL, 60657") && j.shows("Chicago, IL, 60615"); },
        "the first and the last of the six results in sight at once");
    j.shot("six-results");
    j.click("Chicago, IL, 60615").waitFor(word("ReportIssue.CurrentLocation"));
    j.click(word("ReportIssue.Button.Select")).waitFor("Chicago, IL, 60615");

    // Escape leaves a search as it was; Return takes the first result.
    const auto search = word("ReportIssue.Search.Placeholder");
    j.click(word("ReportIssueSummary.Location.Map")).waitFor(word("ReportIssue.Button.Select"));
    // The searches of "L" to "Lakevie" trickle, a piece every 0.3 s (the last
    // one's answer would take longer than its 15 s).
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "GET"}, {"path", "/geocoding/v1/places"}, {"trickleMs", 300}, {"times", 7}}));
    j.type(search, "Lakeview").waitFor("Chicago, IL, 60657");
    j.waitUntil(
        [&j] {
            const auto trickled = trickledSearches(j);
            std::size_t overtaken = 0;
            for (const auto& [text, delivery] : trickled) {
                if (text == "Lakeview") continue;
                if (delivery != "closed") return false;
                ++overtaken;
            }
            return overtaken >= 6;
        },
        "the Sandbox sees each search typed over closed", 6);
    j.press("Escape").waitGone("Chicago, IL, 60657");
    j.type(search, "60613").waitFor("Chicago, IL, 60613");
    j.press("Return").waitGone("60613");
    j.click(word("ReportIssue.Button.Select")).waitFor("Chicago, IL, 60613");

    // A search whose answer the places service garbles (each of the four
    // keys of "6061") says so in the person's words, and shows no places of
    // the text before it; the next text that answers shows its own.
    const auto searchFailed = word("APPLE_ADDRESS_SEARCH_FAILURE");
    j.click(word("ReportIssueSummary.Location.Map")).waitFor(word("ReportIssue.Button.Select"));
    j.type(search, "606").waitFor("Chicago, IL, 60657");
    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "GET"}, {"path", "/geocoding/v1/places"}, {"malformed", true}, {"times", 4}}));
    j.type(search, "6061").waitUntil([&j, &searchFailed] { return j.shows(searchFailed) && !j.shows("Chicago, IL, 60657"); },
                                     "the search's failure, without the places of 606");
    j.shot("search-refused");
    j.type(search, "60613").waitFor("Chicago, IL, 60613").waitGone(searchFailed);
    j.click("Chicago, IL, 60613").waitFor(word("ReportIssue.CurrentLocation"));
    j.click(word("ReportIssue.Button.Select")).waitFor("Chicago, IL, 60613");

    // A click on the map beside the street's pin, about half a kilometre west
    // of it, pins the place there: no street address is that near, so it is
    // named by its neighbourhood, and Select takes it.
    const auto map = Journey::word("Accessibility.ReportIssue.Map.Lbl", "LocalizableAccessibility");
    j.click(word("ReportIssueSummary.Location.Map")).waitFor(word("ReportIssue.Button.Select"));
    j.type(search, "3100 N Clark St").waitFor(kClarkStreet);
    j.click(kClarkStreet).waitFor(word("ReportIssue.CurrentLocation"));
    j.clickAside(map, -60, 0).waitFor("Chicago, IL, 60657");
    j.shot("place-clicked-on-the-map");
    j.click(word("ReportIssue.Button.Select")).waitFor("Chicago, IL, 60657");

    // A poor experience and its kind; the note keeps every letter typed.
    const auto droppedCalls = Journey::copy("Dropped calls");
    j.click(Journey::copy("Poor")).waitFor(word("ReportIssue.List.Title"));
    j.click(droppedCalls).waitFor(droppedCalls);
    j.type(word("ReportIssue.Comment.Placeholder"), "Calls drop inside the store").waitFor("Calls drop inside the store");
    j.shot("form");

    // The disclaimer's details close by Escape and by their OK.
    const auto readMore = word("Zidizade.Disclaimer.Readmore");
    const auto about = titleWords("ReportIssue.Disclaimer.Title");
    j.clickContaining(readMore).waitForContaining(about);
    j.press("Escape").waitGone(about);
    j.clickContaining(readMore).waitForContaining(about);
    j.shot("disclaimer");
    j.click(word("OK")).waitGone(about);

    j.click(word("Continue")).waitFor(QString::fromStdString(word("ReportIssue.Confirmation.Header")).toUpper().toStdString());
    // Under the thanks, the three support pages on connectivity, the device
    // and travel abroad.
    for (const char* page : {"Support.Connectivity", "Support.Device", "Support.International"}) {
        j.waitFor(word(page));
    }
    j.shot("confirmation");
    const auto sent = j.sandbox().requests("POST", kIssues);
    ASSERT_EQ(sent.size(), 1u);
    const std::string body = sent[0]["body"].get<std::string>();
    EXPECT_NE(body.find("Calls drop inside the store"), std::string::npos) << body;
    EXPECT_NE(body.find("60657"), std::string::npos) << "the place clicked on the map, chosen last: " << body;
    EXPECT_EQ(body.find("60613"), std::string::npos) << "the place chosen before it: " << body;
}

// Alex reports a street address: the report carries its house number. The
// first send is refused at the day's limit, which closes the form with
// nothing stored; Alex fills it in again, and that send is stored but its
// answer is lost, which the form says instead of inviting a second send, and
// the Sandbox holds the report once; in either language of the desktop.
TEST_P(NetworkIssueJourney, ARefusedAndALostReportLeaveOneReport) {
    Journey j;
    openTheReport(j);
    chooseClarkStreet(j);
    j.click(Journey::copy("Fair"))
        .type(word("ReportIssue.Comment.Placeholder"), "No signal near the park")
        .waitFor("No signal near the park");

    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"},
                   {"path", kIssuesRoute},
                   {"status", 400},
                   {"body", R"({"errors":[{"code":"UNABLE_TO_POST_ISSUES","message":"Unable to post issues."}]})"},
                   {"times", 1}}));
    const auto limitReached = word("ReportIssue.LimitReached.Message");
    j.click(word("Continue")).waitFor(limitReached);
    j.click(word("OK")).waitFor(Journey::copy("Report a network issue"));
    EXPECT_EQ(j.sandbox().requests("POST", kIssues).size(), 1u);
    const auto refused = j.sandbox().document("100000001", "issue-reports");
    EXPECT_TRUE(!refused || (refused->is_array() && refused->empty())) << refused->dump();

    j.click(Journey::copy("Report a network issue")).waitFor(word("ReportIssueSummary.Location.Map"));
    chooseClarkStreet(j);
    // This time the comment holds every character a keyboard types.
    const std::string typed = Journey::everyPrintableCharacter();
    j.click(Journey::copy("Fair")).type(word("ReportIssue.Comment.Placeholder"), typed);
    EXPECT_EQ(j.focusedFieldText(), typed);

    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"}, {"path", kIssuesRoute}, {"dropConnection", true}, {"times", 1}}));
    j.click(word("Continue")).waitForContaining(word("ReportIssue.OutcomeUnknown.Message"));
    j.shot("outcome-unknown");
    j.click(word("OK")).waitFor(Journey::copy("Report a network issue"));
    const auto kept = j.sandbox().document("100000001", "issue-reports");
    ASSERT_TRUE(kept && kept->is_array());
    ASSERT_EQ(kept->size(), 1u) << kept->dump();
    EXPECT_EQ((*kept)[0]["report"]["comments"], typed) << "the comment goes as typed";
    EXPECT_EQ((*kept)[0]["report"]["address"]["address1"], "N Clark St");
}

INSTANTIATE_TEST_SUITE_P(, NetworkIssueJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace network_issue_journey
