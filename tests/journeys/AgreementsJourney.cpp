#include "tests/journeys/support/DesktopLanguage.hpp"
#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace agreements_journey {

using journeys::Journey;

constexpr const char* kLoan = "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/loan";

class AgreementsJourney : public journeys::DesktopLanguage {};

std::string word(const char* key) { return Journey::word(key); }

// A term or what is left of it, as the agreements tell it ("24 months").
std::string months(int count) { return std::to_string(count) + " " + word("Account.Summary.Months"); }

bool showsDocument(Journey& j) { return j.screen().find("DocumentPreviewController") != std::string::npos; }

// Alex reads the phone's agreements, signs an installment agreement for the
// leased phone after reading its terms and the lease questions, then cancels
// the pending agreement again. The desktop speaks English or Spanish.
TEST_P(AgreementsJourney, AlexReadsTheAgreementsSignsAnInstallmentAgreementAndCancelsIt) {
    const std::string more = Journey::word("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility");
    const std::string timeRemaining = word("Account.Summary.TimeRemaining");
    const std::string devices = word("Dashboard.Yourdevices");
    const std::string installment = word("Installment.Amount.Title");
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    // The line card's "More" → the agreements; their times agree with their terms.
    j.click(more).click(Journey::copy("View agreements")).waitFor(timeRemaining);
    EXPECT_TRUE(j.showsAbove(months(24), months(14))) << "a 24-month lease with 14 months to run";
    EXPECT_FALSE(j.shows(months(10))) << "the months run so far are no agreement's duration";
    j.clickNth(word("View.Agreement.Contract"), 1);
    j.waitUntil([&] { return showsDocument(j); }, "the agreement's document shows");
    j.click(word("Back")).waitFor(timeRemaining);
    j.click(word("Back")).waitFor(devices);

    // The card's multiple-agreements text opens the same agreements.
    j.click(word("Dashboard.MultipleAgreements")).waitFor(timeRemaining);
    j.click(word("Back")).waitFor(devices);

    // The lease agreements page of the carrier's site.
    const std::string leaseAgreements = Journey::copy("Zuva lease agreements");
    j.click(more).click(leaseAgreements).waitForWebPage(leaseAgreements);
    j.shot("lease-agreements-page");
    EXPECT_FALSE(j.shows(word("App.Update.Now"))) << "this version opens the row";
    j.click(word("Back")).waitFor(devices);

    // The purchase options: 12 monthly installments, their terms and the lease questions.
    j.click(more).click(Journey::copy("Purchase options")).waitFor("Testphone 12");
    j.click("Testphone 12")
        .click(Journey::wordWith("Purchase.Options.Monthly.Installment.Title", {"12"}))
        .click(word("Next"));
    j.waitFor(installment).waitFor("$40.04").waitFor(word("Installment.Agreement.Section.Header")).lookAcrossWidths();
    j.clickContaining(word("Sales.T&C.Title"));
    j.waitUntil([&] { return showsDocument(j); }, "the terms show");
    j.click(word("Back")).waitFor(installment);
    j.click(word("ZuvaLease.FAQs")).waitForWebPage(Journey::copy("Lease questions and answers"));
    j.click(word("Back")).waitFor(installment);
    j.click(word("Agree")).waitFor(word("Success"));
    EXPECT_EQ(j.sandbox().requests("POST", kLoan).size(), 1u) << "the agreement is signed once";
    j.scrollToEnd().click(word("Ok")).waitFor(devices);

    // The pending agreement's Cancel, confirmed.
    j.click(more).click(Journey::copy("View agreements")).waitFor(timeRemaining).lookAcrossWidths();
    j.click(word("Cancel")).waitFor(word("Account.Zuva.Pending.Agreement.Title"));
    j.click(word("Yes")).waitFor(word("Account.Zuva.Pending.Agreement.Cancelled"));
    EXPECT_EQ(j.sandbox().requests("PUT", kLoan).size(), 1u) << "the cancellation reaches the Sandbox";
    j.click(word("OK")).waitGone(word("Account.Zuva.Pending.Agreement.Cancelled"));
}

// Alex, by keys alone, opens the lease agreements page from the line card's
// More, goes into the page with Tab (onto its link), and follows it to the
// lease questions with Return.
TEST_P(AgreementsJourney, AlexFollowsTheLeasePagesLinkByKeys) {
    const std::string more = Journey::word("Accessibility.CardOverflow.Lbl", "LocalizableAccessibility");
    Journey j;
    j.launch();
    j.answerTheFirstRunByKeys();
    j.waitFor(word("Tab.Dashboard"));
    j.signInFromTheMenuByKeys("owner1", Journey::wordWith("Dashboard.AOPersonalizedTitle", {"Alex"}));

    const std::string leaseAgreements = Journey::copy("Zuva lease agreements");
    j.tabTo(more).press("Return").waitFor(leaseAgreements);
    j.tabTo(leaseAgreements).press("Return").waitForWebPage(leaseAgreements);
    // Tab into the page puts the keys on its link, as the engine places them
    // coming in by Tab; Return follows it.
    j.tabIntoWebPage(leaseAgreements).press("Return");
    j.waitForWebPage(Journey::copy("Lease questions and answers"));
    j.shot("lease-questions");
}

INSTANTIATE_TEST_SUITE_P(, AgreementsJourney, ::testing::ValuesIn(journeys::DesktopLanguage::campaignInSpanish()),
                         journeys::DesktopLanguage::name);

} // namespace agreements_journey
