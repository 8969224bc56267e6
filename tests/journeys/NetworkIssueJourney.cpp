#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace network_issue_journey {

using journeys::Journey;

constexpr const char* kIssues = "/api/digital/sub/accounts/*/subscriptions/*/issues";
constexpr const char* kIssuesRoute = "/api/digital/sub/accounts/{accountId}/subscriptions/{subscriberId}/issues";
constexpr const char* kNotePlaceholder = "Tell us more (optional, up to 200 characters)";
constexpr const char* kLimitReached =
    "You have reached the number of reports you can send today. Please try again tomorrow.";
constexpr const char* kOutcomeUnknown = "We could not confirm whether your report reached us.";

// Alex signed in, on the report's form.
void openTheReport(Journey& j) {
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");
    j.click("Support").waitFor("Report a network issue");
    j.click("Report a network issue").waitFor("Choose a place on the map");
}

// The map's search for 3100 N Clark St, its result clicked and selected
// (the results list shot first when named).
void chooseClarkStreet(Journey& j, const char* shot = nullptr) {
    j.click("Choose a place on the map").waitFor("Select");
    j.type("Search for an address", "3100 N Clark St").waitFor("3100 N Clark St, Chicago, IL, 60657");
    if (shot) j.shot(shot);
    j.click("3100 N Clark St, Chicago, IL, 60657").waitFor("Current location");
    j.click("Select").waitFor("3100 N Clark St, Chicago, IL, 60657");
}

// Alex reports dropped calls at a place found by the map's address search:
// chosen once from the results by a click, once by Return, with a search
// left by Escape in between; a note, the disclaimer's details, then the
// report is sent and its self-help rows show.
TEST(NetworkIssueJourney, AlexReportsDroppedCallsAtAPlaceFoundOnTheMap) {
    Journey j;
    openTheReport(j);

    // The results list over the map; a click on a result pins it, Select takes it.
    chooseClarkStreet(j, "results");
    EXPECT_TRUE(j.showsAbove("Choose a place on the map", "3100 N Clark St, Chicago, IL, 60657"));

    // Every place a search finds is in sight to be read and picked: the six ZIP codes beginning 606.
    j.click("Choose a place on the map").waitFor("Select");
    j.type("Search for an address", "606").waitUntil(
        [&j] { return j.shows("Chicago, IL, 60657") && j.shows("Chicago, IL, 60615"); },
        "the first and the last of the six results in sight at once");
    j.shot("six-results");
    j.click("Chicago, IL, 60615").waitFor("Current location");
    j.click("Select").waitFor("Chicago, IL, 60615");

    // Escape leaves a search as it was; Return takes the first result.
    j.click("Choose a place on the map").waitFor("Select");
    j.type("Search for an address", "Lakeview").waitFor("Chicago, IL, 60657");
    j.press("Escape").waitGone("Chicago, IL, 60657");
    j.type("Search for an address", "60613").waitFor("Chicago, IL, 60613");
    j.press("Return").waitGone("60613");
    j.click("Select").waitFor("Chicago, IL, 60613");

    // A poor experience and its kind; the note keeps every letter typed.
    j.click("Poor").waitFor("What is the problem?");
    j.click("Dropped calls").waitFor("Dropped calls");
    j.type(kNotePlaceholder, "Calls drop inside the store").waitFor("Calls drop inside the store");
    j.shot("form");

    // The disclaimer's details close by Escape and by their OK.
    j.clickContaining("Read more").waitForContaining("About your report");
    j.press("Escape").waitGone("About your report");
    j.clickContaining("Read more").waitForContaining("About your report");
    j.click("OK").waitGone("About your report");

    j.click("Continue").waitFor("MORE HELP");
    j.shot("confirmation");
    const auto sent = j.sandbox().requests("POST", kIssues);
    ASSERT_EQ(sent.size(), 1u);
    const std::string body = sent[0]["body"].get<std::string>();
    EXPECT_NE(body.find("Calls drop inside the store"), std::string::npos) << body;
    EXPECT_NE(body.find("60613"), std::string::npos) << "the place chosen last: " << body;
}

// Alex reports a street address: the report carries its house number. The
// first send is refused at the day's limit and the form stays as it was; the
// next one is stored but its answer is lost, which the form says instead of
// inviting a second send, and the Sandbox holds the report once.
TEST(NetworkIssueJourney, ARefusedAndALostReportLeaveOneReport) {
    Journey j;
    openTheReport(j);
    chooseClarkStreet(j);
    j.click("Fair").type(kNotePlaceholder, "No signal near the park").waitFor("No signal near the park");

    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"},
                   {"path", kIssuesRoute},
                   {"status", 400},
                   {"body", R"({"errors":[{"code":"UNABLE_TO_POST_ISSUES","message":"Unable to post issues."}]})"},
                   {"times", 1}}));
    j.click("Continue").waitFor(kLimitReached);
    j.click("OK").waitGone(kLimitReached);
    j.waitFor("No signal near the park").waitFor("3100 N Clark St, Chicago, IL, 60657");
    EXPECT_EQ(j.sandbox().requests("POST", kIssues).size(), 1u);

    ASSERT_TRUE(j.sandbox().control(
        "faults", {{"method", "POST"}, {"path", kIssuesRoute}, {"dropConnection", true}, {"times", 1}}));
    j.click("Continue").waitForContaining(kOutcomeUnknown);
    j.shot("outcome-unknown");
    j.click("OK").waitFor("Report a network issue");
    const auto kept = j.sandbox().document("100000001", "issue-reports");
    ASSERT_TRUE(kept && kept->is_array());
    ASSERT_EQ(kept->size(), 1u) << kept->dump();
    EXPECT_EQ((*kept)[0]["report"]["comments"], "No signal near the park");
    EXPECT_EQ((*kept)[0]["report"]["address"]["address1"], "3100 N Clark St");
}

} // namespace network_issue_journey
