#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace by_ear_report_journey {

using journeys::Journey;

constexpr const char* kClarkStreet = "3100 N Clark St, Chicago, IL, 60657";

// Alex reports dropped calls by keys alone with a screen reader on: the place
// found by its address, the experience and the problem chosen, a note, and
// the report sent. Each screen is heard by its title as it comes in, each
// answer as an option picked or not, the list of problems by its title.
TEST(ByEarReportJourney, AlexReportsDroppedCallsByKeysAndHearsEachAnswer) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const auto arrives = [](const std::string& title) { return "notification " + title; };
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInByKeysFromTheMenu("owner1", "Hi, Alex");

    const auto report = Journey::copy("Report a network issue");
    const auto form = word("ReportIssue.Navigation.Title");
    j.tabTo(word("Tab.Support")).press("space").waitFor(report);
    j.tabTo(report).press("Return").waitFor(word("ReportIssueSummary.Location.Map")).heard(arrives(form));
    // The place is one of two options, neither a plain text.
    j.tabTo(word("ReportIssueSummary.Location.Map")).heard(word("ReportIssueSummary.Location.Map"));
    j.heardExactly("not selected radio button");
    j.press("Return").waitFor(word("ReportIssue.Button.Select")).heard(arrives(form));
    const auto search = word("ReportIssue.Search.Placeholder");
    const auto select = word("ReportIssue.Button.Select");
    j.tabTo(search).typeKeys("3100 N Clark St").waitFor(kClarkStreet);
    // Tab goes on from the field to the place found, then past the search to
    // the map's controls; Shift+Tab comes back to the field, which searches again.
    j.press("Tab").heard(kClarkStreet);
    j.tabTo(select).heard(select + " push button");
    j.tabTo(search, true).waitFor(kClarkStreet);
    // Return takes the first place found; the focus stays by the search, and the map's Select follows it.
    j.press("Return").heard(arrives(form));
    // Back on the form, drawn anew as it comes in, the focus is on the place option left from, the place said.
    j.tabTo(select).press("Return").waitFor(word("ReportIssue.Comment.Placeholder"));
    j.heard(word("ReportIssueSummary.Location.Map") + ", " + kClarkStreet);

    // The experience is an option; Poor opens the list of problems, heard by its title.
    j.tabTo(Journey::copy("Poor")).heard(Journey::copy("Poor")).heardExactly("not selected radio button");
    j.press("space").waitFor(word("ReportIssue.List.Title")).heard(word("ReportIssue.List.Title"));
    j.tabTo(Journey::copy("Dropped calls")).press("Return").waitGone(word("ReportIssue.List.Title"));
    // Back on the form, Poor is the experience picked, with its problem.
    j.tabTo(Journey::copy("Poor")).heard(Journey::copy("Dropped calls")).heardExactly("selected radio button");
    j.tabTo(word("ReportIssue.Comment.Placeholder")).typeKeys("Calls drop inside the store");
    j.tabTo(word("Continue")).press("Return");
    j.waitFor(QString::fromStdString(word("ReportIssue.Confirmation.Header")).toUpper().toStdString());
    j.shot("confirmation");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/sub/accounts/*/subscriptions/*/issues").size(), 1u);
}

} // namespace by_ear_report_journey
