#include "tests/journeys/support/Journey.hpp"

#include <gtest/gtest.h>

#include <string>

namespace agreements_journey {

using journeys::Journey;

constexpr const char* kLoan = "/api/digital/mobile/v1/contract/accounts/100000001/subscriptions/SUB-100000001-01/loan";

bool showsDocument(Journey& j) { return j.screen().find("DocumentPreviewController") != std::string::npos; }

// Alex reads the phone's agreements, signs an installment agreement for the
// leased phone after reading its terms and the lease questions, then cancels
// the pending agreement again.
TEST(AgreementsJourney, AlexReadsTheAgreementsSignsAnInstallmentAgreementAndCancelsIt) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    // The line card's "More" → the agreements; their times agree with their terms.
    j.click("More").click("View agreements").waitFor("Time remaining");
    EXPECT_TRUE(j.showsAbove("24 months", "14 months")) << "a 24-month lease with 14 months to run";
    EXPECT_FALSE(j.shows("10 months")) << "the months run so far are no agreement's duration";
    j.clickNth("View agreement", 1);
    j.waitUntil([&] { return showsDocument(j); }, "the agreement's document shows");
    j.click("Back").waitFor("Time remaining");
    j.click("Back").waitFor("Your devices");

    // The lease agreements page of the carrier's site.
    j.click("More").click("Zuva lease agreements").waitForWebPage("Zuva lease agreements");
    j.shot("lease-agreements-page");
    EXPECT_FALSE(j.shows("Update now")) << "this version opens the row";
    j.click("Back").waitFor("Your devices");

    // The purchase options: 12 monthly installments, their terms and the lease questions.
    j.click("More").click("Purchase options").waitFor("Testphone 12");
    j.click("Testphone 12").click("Pay in 12 monthly installments").click("Next");
    j.waitFor("Monthly installment").waitFor("$40.04");
    j.clickContaining("Terms & Conditions");
    j.waitUntil([&] { return showsDocument(j); }, "the terms show");
    j.click("Back").waitFor("Monthly installment");
    j.click("Lease questions and answers").waitForWebPage("Lease questions and answers");
    j.click("Back").waitFor("Monthly installment");
    j.click("Agree").waitFor("Success");
    EXPECT_EQ(j.sandbox().requests("POST", kLoan).size(), 1u) << "the agreement is signed once";
    j.scrollToEnd().click("OK").waitFor("Your devices");

    // The pending agreement's Cancel, confirmed.
    j.click("More").click("View agreements").waitFor("Time remaining");
    j.click("Cancel").waitFor("Cancel pending agreement");
    j.click("Yes").waitFor("Agreement cancelled");
    EXPECT_EQ(j.sandbox().requests("PUT", kLoan).size(), 1u) << "the cancellation reaches the Sandbox";
    j.click("OK").waitGone("Agreement cancelled");
}

} // namespace agreements_journey
