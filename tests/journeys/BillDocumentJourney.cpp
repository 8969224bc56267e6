#include "tests/journeys/support/Journey.hpp"

#include "tests/PlatformQt/PdfDocuments.hpp"

#include <gtest/gtest.h>

#include <string>

namespace bill_document_journey {

using journeys::Journey;

constexpr const char* kBill =
    "/api/digital/mobile/v1/invoice/accounts/{accountId}/subscriptions/{subscriptionId}/view-bill-pdf";
constexpr const char* kWentWrong = "Something went wrong. Please try again later.";
constexpr const char* kFailed = "We couldn't download your bill. Please try again later.";

bool showsDocument(Journey& j) { return j.screen().find("DocumentPreviewController") != std::string::npos; }

// The next bill the Sandbox sends is this one.
bool nextBillIs(Journey& j, const std::string& body) {
    return j.sandbox().control("faults", {{"method", "GET"}, {"path", kBill}, {"status", 200}, {"body", body}, {"times", 1}});
}

// Alex opens the bill from the Billing tab; then the bill that arrives is
// larger than the preview takes (16 MiB), and then one whose reading never
// ends (one page under 2,000 nested page-tree nodes). Each of those is the
// bill screen's error, and Alex goes back to the Billing tab.
TEST(BillDocumentJourney, AlexOpensTheBillAndBillsBeyondThePreviewAreTheScreensError) {
    Journey j;
    j.launch().answerTheFirstRun();
    j.signInFromTheMenu("owner1", "Hi, Alex");

    j.click("Billing").waitFor("Your total due");
    j.click("View your bill");
    j.waitForDocumentPage().shot("the-bill");
    j.click("Back").waitFor("Your total due");

    ASSERT_TRUE(nextBillIs(j, "%PDF-1.4\n" + std::string(16 * 1024 * 1024, ' ')));
    j.click("View your bill").waitFor(kWentWrong).shot("a-bill-over-16-mib");
    j.click("OK").waitFor(kFailed);
    EXPECT_FALSE(showsDocument(j));
    j.click("Back").waitFor("Your total due");

    ASSERT_TRUE(nextBillIs(j, qttest::pdfDeepPageTree(2000)));
    j.click("View your bill").waitFor(kWentWrong).shot("a-bill-read-for-ever");
    // Downloaded, but more than the preview may spend to show it: the screen says so.
    j.click("OK").waitFor(Journey::word("Download.PDF.TooCostly"));
    EXPECT_FALSE(showsDocument(j));
    j.click("Back").waitFor("Your total due");
    EXPECT_EQ(j.sandbox().requests("GET", "/api/digital/mobile/v1/invoice/accounts/*/subscriptions/*/view-bill-pdf").size(), 3u);
}

} // namespace bill_document_journey
