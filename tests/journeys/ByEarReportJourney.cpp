#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <QString>

#include <string>

namespace by_ear_report_journey {

using journeys::Journey;

constexpr const char* kClarkStreet = "3100 N Clark St, Chicago, IL, 60657";

class ByEarReportJourney : public journeys::DesktopLanguage {};

// Alex reports dropped calls by keys alone with a screen reader on: the place
// found by its address, the experience and the problem chosen, a note, and
// the report sent. Each screen is heard by its title as it comes in, each
// answer as an option picked or not, the list of problems by its title.
// Continue, off until the form is whole, is a stop that says what it waits
// for; the places found are told as they come, the one the keys stand on as
// Down reaches it, and the one taken as Tab leaves the search with it; the
// thanks is told as the report is sent. The desktop speaks English or
// Spanish, and so do the reader's words for a state.
TEST_P(ByEarReportJourney, AlexReportsDroppedCallsByKeysAndHearsEachAnswer) {
    const auto word = [](const char* key) { return Journey::word(key); };
    const auto arrives = [](const std::string& title) { return "notification " + title; };
    Journey j;
    j.listenWithScreenReader().launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInFromTheMenuByKeys("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    const auto report = Journey::copy("Report a network issue");
    const auto form = word("ReportIssue.Navigation.Title");
    const auto place = word("ReportIssueSummary.Location.Map");
    j.tabTo(word("Tab.Support")).press("space").waitFor(report);
    j.tabTo(report).press("Return").waitFor(place).heard(arrives(form));
    // Continue is off, and still a stop: it says why.
    j.tabTo(word("Continue")).heard(word("Continue") + " push button");
    j.heard(word("ReportIssue.Continue.NeedsPlaceAndExperience"));
    // The place is one of two options, neither a plain text.
    j.tabTo(place).heard(place).heardExactly(readerSays("not selected radio button", "no seleccionado radio button"));
    const auto search = word("ReportIssue.Search.Placeholder");
    const auto select = word("ReportIssue.Button.Select");
    j.press("Return").waitFor(select).heard(arrives(form));
    // The places found are told once the typing pauses; Down reaches the
    // first, said; Tab goes on with it taken, which is told, to the map's Select.
    j.tabTo(search).typeKeys("3100 N Clark St").waitFor(kClarkStreet).heard(std::string("notification ") + kClarkStreet);
    j.press("Down").heard(kClarkStreet);
    j.shot("place-found");
    // The search gone, the screen beneath is not told again: the place taken is.
    j.press("Tab").heardWithout(std::string("notification ") + kClarkStreet, arrives(form));
    j.tabTo(select).press("Return").waitFor(word("ReportIssue.Comment.Placeholder"));
    // Back on the form, drawn anew as it comes in, the focus is on the place option left from, the place said.
    j.heard(place + ", " + kClarkStreet);

    // The experience is an option; Poor opens the list of problems, heard by its title.
    j.tabTo(Journey::copy("Poor")).heard(Journey::copy("Poor")).heardExactly(readerSays("not selected radio button", "no seleccionado radio button"));
    j.press("space").waitFor(word("ReportIssue.List.Title")).heard(word("ReportIssue.List.Title"));
    j.tabTo(Journey::copy("Dropped calls")).press("Return").waitGone(word("ReportIssue.List.Title"));
    // Back on the form, Poor is the experience picked, with its problem.
    j.tabTo(Journey::copy("Poor")).heard(Journey::copy("Dropped calls")).heardExactly(readerSays("selected radio button", "seleccionado radio button"));
    j.tabTo(word("ReportIssue.Comment.Placeholder")).typeKeys("Calls drop inside the store");
    j.tabTo(word("Continue")).press("Return");
    j.waitFor(QString::fromStdString(word("ReportIssue.Confirmation.Header")).toUpper().toStdString());
    // The report sent: the thanks is told after the page's title.
    j.heard(arrives(word("ReportIssue.Thanks.Title"))).heard("notification " + word("ReportIssue.Thanks.Message"));
    j.shot("confirmation");
    EXPECT_EQ(j.sandbox().requests("POST", "/api/digital/sub/accounts/*/subscriptions/*/issues").size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(, ByEarReportJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInEnglish()),
                         journeys::DesktopLanguage::name);

} // namespace by_ear_report_journey
